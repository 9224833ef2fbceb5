// Take altitude's winner: keeps the flyer on the tunnel's middle, passes obstacles on their far
// side and aims at the star once it is close.
#include "engine/core/world.h"
#include "level51_fixture.h"
#include "pilots.h"

namespace {

const pilots::Registration kWinner("Level51", [] {
  return pilots::Pilot([holding = false](engine::HeadlessApp& app) mutable {
    auto* level = engine::FindObjectOfType<game::Level51Controller>();
    if (!level || !level->Player) return;
    bool up = holding;
    if (level->IsFinish()) {
      up = false;  // no finger stays down into the next scene
    } else {
      const float aim = l51::AimFor(*level), y = level->Player->transform().Position().y;
      if (y < aim - 0.15f) up = true;
      else if (y > aim + 0.15f) up = false;
    }
    if (up == holding) return;
    holding = up;
    if (up)
      app.TouchDownWorld(1, l51::kTouch);
    else
      app.TouchUpWorld(1, l51::kTouch);
  });
});

}  // namespace
