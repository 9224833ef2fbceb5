#pragma once
// A player who plays at random, the same way for the same seed: a gesture at a time, each a
// tap, a still hold or a drag, with pauses between them, and the device tilted every half
// second. Touches keep off the menu button, whose pause menu would take it out of the
// mini-game. The soak tool, the contract suite and the mini-game benchmark all play with it.
#include <cstdint>
#include <optional>

#include "engine/core/math.h"
#include "engine/core/random.h"
#include "game/Testing/MiniGameHarness.h"

namespace game::testkit {

class RandomPlayer {
 public:
  RandomPlayer(MiniGameHarness& harness, uint64_t seed) : h_(harness), random_(seed) {}

  // Queues this frame's input; call once before each step.
  void Act();

 private:
  engine::Vec3 RandomPoint();
  std::optional<engine::Vec3> PointAwayFromMenu();

  MiniGameHarness& h_;
  engine::RandomSource random_;
  long frame_ = 0;
  int finger_ = 0, left_ = 0, wait_ = 0;
  bool drag_ = false;
  engine::Vec3 at_{}, step_{};
};

}  // namespace game::testkit
