#pragma once
#include <memory>

#include "game/Values/TimeResult.h"

namespace game {

// 2^31 s: what a declaration without a time limit stores; it never elapses in practice.
inline constexpr float kNoTimeLimit = 2147483648.0f;

// A declared time result. Times under a millisecond either way mean "no limit".
class TimeResultAttribute {
 public:
  TimeResultAttribute(float allowedTime, bool isSuccess);

  // Never null; shared with the ActionManagement built from this declaration.
  std::shared_ptr<const game::TimeResult> TimeResult;
};

}  // namespace game
