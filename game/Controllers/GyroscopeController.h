#pragma once
// Tilt steering by the speed of turning: the device turning left faster than MinimumChanges
// steers left, by one step per MinimumChanges of rotation rate. Holding the device still, tilted
// or not, steers nowhere. On the desktop's simulated device its keys and stick steer instead,
// as strongly as A and D when held all the way.
#include "game/Levels/BasePlayerController.h"

namespace game {

class GyroscopeController : public BasePlayerController {
 public:
  void SetupAwake() override;
  void SetupUpdate() override;
};

}  // namespace game
