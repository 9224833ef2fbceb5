#pragma once
// A player who taps, holds, drags and tilts at random, the same way for the same seed: the
// soak tool, the contract suite and the benchmark all play mini-games with it. It keeps off
// the menu button, whose pause menu would take it out of the mini-game.
#include <cstdint>

#include "engine/core/random.h"
#include "game/Testing/MiniGameHarness.h"

namespace game::testkit {

class RandomPlayer {
 public:
  RandomPlayer(MiniGameHarness& harness, uint64_t seed) : h_(harness), input_(seed * 7919 + 13) {}

  // Queues this frame's input; call once before each step.
  void Act();

 private:
  MiniGameHarness& h_;
  engine::RandomSource input_;
  long frame_ = 0;
  int finger_ = 0;
  bool down_ = false;
};

}  // namespace game::testkit
