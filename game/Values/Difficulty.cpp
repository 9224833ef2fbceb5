/*
 * Maps each difficulty to a fixed name; without a default label, a cast value such as 7 reaches
 * the final return.
 */
#include "game/Values/Difficulty.h"

namespace game {

std::string ToString(Difficulty difficulty) {
  switch (difficulty) {
    case Difficulty::Tutorial: return "Tutorial";
    case Difficulty::Easy: return "Easy";
    case Difficulty::Medium: return "Medium";
    case Difficulty::Hard: return "Hard";
    case Difficulty::Special: return "Special";
  }
  return std::to_string(static_cast<int>(difficulty));
}

}  // namespace game
