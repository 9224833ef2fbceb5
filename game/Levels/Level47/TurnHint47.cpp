/*
 * Supplies the shared turn hint with its ring's current angle, or no angle while the ring is
 * unset, and this level's timings.
 */
#include "game/Levels/Level47/TurnHint47.h"

#include "game/Levels/Level47/Circle47Controller.h"

namespace game {

std::optional<float> TurnHint47::Angle() const {
  if (!Ring) return std::nullopt;
  return Ring->_currentAngle;
}

TurnHintMotion TurnHint47::Motion() const {
  TurnHintMotion m{kRockDegrees, kRockSeconds, kTurnedDegrees, kMostSeconds, kAppearSeconds, kFadeSeconds};
  return m;
}

}  // namespace game
