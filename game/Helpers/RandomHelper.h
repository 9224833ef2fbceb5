#pragma once

namespace game {

// Biased coin flips on the game-wide random source, named after the chance of `false`:
// GetRandomQuarter() is false one time in four.
class RandomHelper {
 public:
  static bool GetRandomBool();       // true with probability 0.5
  static int GetRandomBoolAsInt();   // 1 or -1
  static bool GetRandomQuarter();    // 0.75
  static bool GetRandomFifth();      // 0.8
  static bool GetRandomThird();      // 0.67
  static bool GetRandom10();         // 0.9
};

}  // namespace game
