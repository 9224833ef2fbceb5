/*
 * Feeds the hint the penguin's current angle, or no angle without a penguin, and hands over this
 * level's sizes and timings.
 */
#include "game/Levels/Level46/TurnHint46.h"

#include "game/Levels/Level46/Player46Controller.h"

namespace game {

std::optional<float> TurnHint46::Angle() const {
  if (!Player) return std::nullopt;
  return Player->_currentAngle;
}

TurnHintMotion TurnHint46::Motion() const {
  TurnHintMotion m{kRockDegrees, kRockSeconds, kTurnedDegrees, kMostSeconds, kAppearSeconds, kFadeSeconds};
  m.fromStart = false;
  return m;
}

}  // namespace game
