/*
 * Hands the turn hint the shield's current angle, or nullopt while Player is empty, together with
 * this level's motion values.
 */
#include "game/Levels/Level45/TurnHint45.h"

#include "game/Levels/Level45/Player45Controller.h"

namespace game {

std::optional<float> TurnHint45::Angle() const {
  if (!Player) return std::nullopt;
  return Player->_currentAngle;
}

TurnHintMotion TurnHint45::Motion() const {
  TurnHintMotion m{kRockDegrees, kRockSeconds, kTurnedDegrees, kMostSeconds, kAppearSeconds, kFadeSeconds};
  return m;
}

}  // namespace game
