// Mental Calculation's winner: works out the focused problem and taps the key showing it.
#include "level21_fixture.h"
#include "pilots.h"

namespace {

const pilots::Registration kWinner("Level21", [] {
  return pilots::Pilot([wait = 0](engine::HeadlessApp& app) mutable {
    if (wait > 0 && --wait > 0) return;
    auto* level = engine::FindObjectOfType<game::Level21Controller>();
    game::Monster21Controller* focus = level ? level->_monsterFocus.Get() : nullptr;
    if (!focus || focus->IsInvincible() || !focus->_header) return;
    std::optional<int> answer = l21::Work(focus->_header->text);
    if (!answer) return;
    for (auto& b : level->Buttons)
      if (b && b->GetComponent<game::SimpleTextMesh>()->text == std::to_string(*answer)) {
        app.TapWorld(b->transform().Position());
        wait = 20;  // the next UFO takes the focus meanwhile
        return;
      }
  });
});

}  // namespace
