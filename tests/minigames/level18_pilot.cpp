// Remember the animals' winner: looks at the cards while they show, then taps the remembered
// twin of the card turned up.
#include "level18_fixture.h"
#include "pilots.h"

namespace {

const pilots::Registration kWinner("Level18", [] {
  return pilots::Pilot([memory = l18::Memory{}, tapped = false](engine::HeadlessApp& app) mutable {
    auto* level = engine::FindObjectOfType<game::Level18Controller>();
    if (!level || tapped) return;
    memory.Look(level);
    engine::SceneObject* question = level->_selectedDice.Get();
    if (!question || l18::Showing(question) < 0.5f) return;
    std::optional<engine::Vec3> twin = memory.Twin(question->transform().Position(), question->Tag());
    if (!twin) return;
    app.TapWorld(*twin);
    tapped = true;
  });
});

}  // namespace
