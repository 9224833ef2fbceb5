#pragma once
#include <functional>
#include <memory>
#include <utility>

#include "game/Values/TimeResult.h"

namespace game {

// One playable variant: its set-up, bound to the controller instance, and its time result.
// The time result is the declaration's own object, shared rather than copied; it is const
// because declarations never change. A null one means "none declared": the level-wide result
// applies then.
struct ActionManagement {
  ActionManagement() = default;
  ActionManagement(std::function<void()> action, std::shared_ptr<const game::TimeResult> timeResult)
      : Action(std::move(action)), TimeResult(std::move(timeResult)) {}

  std::function<void()> Action;
  std::shared_ptr<const game::TimeResult> TimeResult;
};

}  // namespace game
