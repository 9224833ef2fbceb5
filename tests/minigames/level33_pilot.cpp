// Jump's winner: after each bounce it slides the next platform up under the cat's feet, by the
// shorter way round, tilting the phone (gentler when close) and holding it level once there.
#include "level33_fixture.h"
#include "pilots.h"

namespace {

const pilots::Registration kWinner("Level33", [] {
  return pilots::Pilot([](engine::HeadlessApp& app) {
    game::Level33Controller* level = l33::LevelOf();
    if (!level) return;
    l33::Give(app, steering::Steer::Accelerometer, l33::AimFor(*level));
  });
});

}  // namespace
