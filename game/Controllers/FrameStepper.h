#pragma once
// The frame clock shared by the two flip-book animators: accumulated time turns into frames,
// wrapping when looping, stopping on the last frame otherwise.
#include <string>
#include <vector>

#include "engine/render/sprite.h"

namespace game::animation {

// Advances `frame` by the whole frames in `deltaTime` (which keeps the remainder). Answers true
// when a non-looping animation passed its last frame now: `frame` is then the last index.
bool Advance(int& frame, float& deltaTime, float frameSeconds, int frameCount, bool loop);

// The start: a random frame and a random phase of up to 0.2 s, when asked.
void RandomStart(int& frame, float& deltaTime, int frameCount, bool randomSprite, bool randomDeltaTime);

// Logs once (through `warned`) what keeps the animation from playing: no frames, a frame index
// out of range, no renderer (answers false: nothing to show), or a frame time that is not
// positive (answers true: the frame shows but never advances).
bool CanShow(int frame, int frameCount, float frameSeconds, bool hasRenderer, const std::string& owner,
             bool& warned);

}  // namespace game::animation
