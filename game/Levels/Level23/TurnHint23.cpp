/*
 * Feeds the shared turn hint with the cannon's live angle, or with none while no cannon is set,
 * and this level's timings.
 */
#include "game/Levels/Level23/TurnHint23.h"

#include "game/Levels/Level23/Pivot23Controller.h"

namespace game {

std::optional<float> TurnHint23::Angle() const {
  if (!Cannon) return std::nullopt;
  return Cannon->currentAngle;
}

TurnHintMotion TurnHint23::Motion() const {
  TurnHintMotion m{kRockDegrees, kRockSeconds, kTurnedDegrees, kMostSeconds, kAppearSeconds, kFadeSeconds};
  return m;
}

}  // namespace game
