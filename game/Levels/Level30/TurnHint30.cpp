/*
 * Feeds the shared turn hint the car's current angle and this level's timings.
 */
#include "game/Levels/Level30/TurnHint30.h"

#include "game/Levels/Level30/Car30Controller.h"

namespace game {

std::optional<float> TurnHint30::Angle() const {
  // Without a car there is no reading, which differs from zero.
  if (!Car) return std::nullopt;
  return Car->_currentAngle;
}

TurnHintMotion TurnHint30::Motion() const {
  TurnHintMotion m{kRockDegrees, kRockSeconds, kTurnedDegrees, kMostSeconds, kAppearSeconds, kFadeSeconds};
  m.fromStart = false;
  return m;
}

}  // namespace game
