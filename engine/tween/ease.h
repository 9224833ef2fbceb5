#pragma once
// Easing curves: progress 0..1 in, eased progress out (the back eases overshoot past 0 or 1).
namespace engine {

enum class Ease {
  Linear,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InSine,
  OutSine,
  InOutSine,
  InCirc,
  OutCirc,
  InOutCirc,
  InBack,
  OutBack,
  InOutBack,
};

// What a tween that names no ease uses, everywhere in the game.
constexpr Ease kDefaultEase = Ease::OutQuad;

// Eased progress for t in [0, 1]; t outside is clamped. Every curve gives 0 at 0 and 1 at 1.
float EaseValue(Ease ease, float t);
const char* EaseName(Ease ease);

}  // namespace engine
