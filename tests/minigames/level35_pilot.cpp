// The balance's winner: counts the chicks on each side of the path, as a person would, and taps
// the sign that compares them once the signs are in.
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "game/Levels/Level35/Level35Controller.h"
#include "game/Levels/Level35/Unit35Controller.h"
#include "pilots.h"

namespace {

const pilots::Registration kWinner("Level35", [] {
  return pilots::Pilot([tapped = false](engine::HeadlessApp& app) mutable {
    auto* level = engine::FindObjectOfType<game::Level35Controller>();
    if (!level || tapped || level->_hasClick || engine::Time::TimeSinceLevelLoad() < 2.6f) return;
    int left = 0, right = 0;
    for (auto* unit : engine::FindObjectsOfType<game::Unit35Controller>())
      (unit->transform().Position().x < 0 ? left : right)++;
    engine::TextLabel* sign = left < right ? level->Inferior.Get() : left > right ? level->Superior.Get() : level->Equal.Get();
    if (!sign) return;
    app.TapWorld(game::Level35Controller::Holder(sign)->transform().Position());
    tapped = true;
  });
});

}  // namespace
