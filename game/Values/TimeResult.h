#pragma once

namespace game {

// When a mini-game ends by itself, and how: after AllowedTime seconds from scene load, with
// success or failure.
struct TimeResult {
  float AllowedTime = 0;
  bool IsSuccessAfterTimeElapsed = false;
};

}  // namespace game
