/*
 * Turns accumulated seconds into a frame index held by the caller. An animator calls RandomStart
 * once, then Advance and CanShow as it updates, and indexes its sprites only when CanShow answers
 * true.
 */
#include "game/Controllers/FrameStepper.h"

#include <cmath>

#include "engine/core/random.h"
#include "game/Helpers/LoggerHelper.h"

namespace game::animation {

bool Advance(int& frame, float& deltaTime, float frameSeconds, int frameCount, bool loop) {
  // Zero would make the loop below endless; the negated test also stops NaN.
  if (frameCount <= 0 || !(frameSeconds > 0) || !std::isfinite(frameSeconds)) return false;
  // Whole cycles of a loop change nothing; dropping them keeps a huge time from spinning here.
  float cycle = frameSeconds * static_cast<float>(frameCount);
  // With 4 frames of 0.5 s, 9 s becomes 1 + 2 = 3 s: six steps instead of eighteen, ending on the
  // same frame.
  if (loop && deltaTime >= 2 * cycle) deltaTime = std::fmod(deltaTime, cycle) + cycle;
  while (deltaTime >= frameSeconds) {
    deltaTime -= frameSeconds;
    ++frame;
    if (frame >= frameCount) {
      if (loop) {
        frame = 0;
      } else {
        frame = frameCount - 1;
        // The unused time stays in deltaTime, so a replay must clear it too.
        return true;
      }
    }
  }
  return false;
}

void RandomStart(int& frame, float& deltaTime, int frameCount, bool randomSprite, bool randomDeltaTime) {
  if (randomSprite) frame = engine::Random().RangeInt(0, frameCount);
  if (randomDeltaTime) deltaTime += engine::Random().Range(0.0f, 0.2f);
}

bool CanShow(int frame, int frameCount, float frameSeconds, bool hasRenderer, const std::string& owner,
             bool& warned) {
  const char* why = nullptr;
  bool show = false;
  if (frameCount == 0) why = "no frames";
  else if (frame < 0 || frame >= frameCount) why = "a frame index out of range";
  else if (!hasRenderer) why = "no sprite renderer";
  else if (!(frameSeconds > 0) || !std::isfinite(frameSeconds)) why = "a frame time that is not positive", show = true;
  else return true;
  if (!warned) LoggerHelper::Log(owner + ": animation has " + why + "; it does not play");
  warned = true;
  return show;
}

}  // namespace game::animation
