#pragma once
#include "game/Attributes/TimeResultAttribute.h"
#include "game/Values/Difficulty.h"

namespace game {

// Declared on each variant of a mini-game: its difficulty and its own time result. A variant
// that gives only the difficulty runs without a time limit.
class DifficultyAttribute : public TimeResultAttribute {
 public:
  explicit DifficultyAttribute(Difficulty difficulty, float allowedTime = 0,
                               bool isSuccessAfterTimeElapsed = true)
      : TimeResultAttribute(allowedTime, isSuccessAfterTimeElapsed), LevelDifficulty(difficulty) {}

  Difficulty LevelDifficulty;
};

}  // namespace game
