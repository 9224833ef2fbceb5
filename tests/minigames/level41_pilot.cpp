// Barrel cannon's winner: taps when the swinging barrel points at the next one and the bird,
// if any, is out of the way.
#include "level41_fixture.h"
#include "pilots.h"

namespace {

const pilots::Registration kWinner("Level41", [] {
  return pilots::Pilot([aimer = l41::Aimer()](engine::HeadlessApp& app) mutable {
    auto* level = engine::FindObjectOfType<game::Level41Controller>();
    if (!level || !aimer.ShouldFire(*level)) return;
    app.TapWorld(l41::TapPoint());
  });
});

}  // namespace
