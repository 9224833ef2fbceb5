/*
 * Stores the declared limit in an immutable shared record; 0.0005 becomes kNoTimeLimit, while
 * 0.001 is kept as given.
 */
#include "game/Attributes/TimeResultAttribute.h"

#include <cmath>

namespace game {

TimeResultAttribute::TimeResultAttribute(float allowedTime, bool isSuccess)
    : TimeResult(std::make_shared<const game::TimeResult>(game::TimeResult{
          std::fabs(allowedTime) < 0.001f ? kNoTimeLimit : allowedTime, isSuccess})) {}

}  // namespace game
