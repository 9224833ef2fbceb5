#include "game/Levels/Level44/TurnHint44.h"

#include "game/Levels/Level44/Platform44Controller.h"

namespace game {

std::optional<float> TurnHint44::Angle() const {
  if (!Platform) return std::nullopt;
  return Platform->OrbitDegrees();
}

TurnHintMotion TurnHint44::Motion() const {
  TurnHintMotion m{kRockDegrees, kRockSeconds, kTurnedDegrees, kMostSeconds, kAppearSeconds, kFadeSeconds};
  m.followStartAngle = -90;  // the arrow's middle points at the platform
  return m;
}

}  // namespace game
