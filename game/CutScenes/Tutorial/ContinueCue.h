#pragma once
// How a finished help scene or the ending says "touch to go on": the back arrow turned round,
// pulsing in the bottom-right corner. On a desktop Return and Space go on as a click does.
namespace engine {
class SpriteRenderer;
}

namespace game {

// The cue, hidden until ShowContinueCue.
engine::SpriteRenderer* MakeContinueCue(int sortingOrder);
// Fades it in and keeps it pulsing.
void ShowContinueCue(engine::SpriteRenderer* cue);
// Return, the keypad's Enter or Space went down this frame.
bool ContinueKeyPressed();

}  // namespace game
