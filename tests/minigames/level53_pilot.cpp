// The memorizer: counts each kind while the animals walk, as a person would, then taps the
// number of the kind the picture asks for once its button has come up.
#include <map>
#include <string>

#include "engine/core/world.h"
#include "game/Levels/Level53/Level53Controller.h"
#include "game/Levels/Level53/Walk53Controller.h"
#include "pilots.h"

namespace {

const pilots::Registration kWinner("Level53", [] {
  return pilots::Pilot([counts = std::map<std::string, int>(), tapped = false](engine::HeadlessApp& app) mutable {
    auto* level = engine::FindObjectOfType<game::Level53Controller>();
    if (!level || tapped || level->_isFinish) return;
    auto walkers = engine::FindObjectsOfType<game::Walk53Controller>();
    if (!walkers.empty()) {
      counts.clear();
      for (auto* w : walkers) counts[w->sceneObject().Name()]++;
      return;
    }
    auto kindOf = [&](const engine::Ref<engine::SceneObject>& picture, const char* kind) -> int {
      if (!picture || !picture->ActiveInHierarchy()) return -1;
      for (const auto& [name, n] : counts)
        if (name.rfind(kind, 0) == 0) return n;
      return 0;
    };
    int answer = -1;
    for (int n : {kindOf(level->CatResult, "Cat"), kindOf(level->DogResult, "Dog"),
                  kindOf(level->ElephantResult, "Elephant")})
      if (n >= 0) answer = n;
    if (answer < 0) return;
    for (const auto& button : level->Buttons) {
      if (!button || button->Name() != std::to_string(answer) || !button->ActiveInHierarchy()) continue;
      app.TapWorld(button->transform().Position());
      tapped = true;
    }
  });
});

}  // namespace
