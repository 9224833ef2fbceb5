#pragma once
// Tweens and sequences. A tween animates one value of one target over time; a sequence lays
// tweens, intervals, callbacks and other sequences on a timeline. Both are reached through
// small value handles that stay safe to use after the tween has ended: they just do nothing.
//
//   auto seq = Tween::Sequence();
//   seq.Append(Tween::Move(obj, {1, 2, 0}, 0.5f))
//       .Join(Tween::Fade(sprite, 0, 0.5f))
//       .AppendCallback([] { LoadScene("Menu"); })
//       .SetUpdate(UpdateTime::Real);
//
// Timing rules (append/join/insert, loops, leftover time, callback order, kill and complete,
// frame point) are written down in docs/TWEENS.md.
#include <cstdint>
#include <functional>
#include <memory>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/tween/ease.h"

namespace engine {

class SceneObject;
class SpriteRenderer;
class UIImage;
class UIText;
class TextLabel;
class Camera;
class AudioSource;
class Tween;
class Sequence;
struct TweenAccess;

// Game time stops with the global time scale; real time does not.
enum class UpdateTime { Game, Real };
// Restart jumps back to the start for every loop; Yoyo plays every other loop backwards.
enum class LoopType { Restart, Yoyo };
// Fast turns each axis the shortest way; FastBeyond360 takes the angles literally, so that
// rotating from 0 to 360 spins a whole turn.
enum class RotateMode { Fast, FastBeyond360 };

// `co_await tween.WaitForCompletion()` inside a routine (engine/routine/routine.h).
struct TweenCompletion {
  uint32_t slot = 0;
  uint64_t id = 0;
};

// Controls shared by tweens and sequences. Every setter returns the handle for chaining.
// Settings are meant for before the first update; a tween inside a sequence is driven by
// its sequence, so only the outermost sequence can be paused, killed or completed.
template <class Self>
class TweenControls {
 public:
  // Not yet completed or killed.
  bool IsActive() const;
  // Active and not paused.
  bool IsPlaying() const;
  // Length of one loop, or of all loops (start delay not included); -1 when infinite.
  float Duration(bool includeLoops = true) const;

  // Seconds before the tween starts (and reads its start value).
  Self& SetDelay(float seconds);
  // -1 loops for ever.
  Self& SetLoops(int loops, LoopType type = LoopType::Restart);
  Self& SetUpdate(UpdateTime update);
  // Groups it under `target` for Tween::KillTarget and kills it when `target` is destroyed.
  Self& SetTarget(const Object* target);
  Self& OnStart(std::function<void()> callback);
  // Called when it reaches its end (played or completed; in every loop of a looping sequence
  // around it), not when killed.
  Self& OnComplete(std::function<void()> callback);
  // Called once when it stops for any reason (after OnComplete when it completed).
  Self& OnKill(std::function<void()> callback);
  Self& Pause();
  Self& Play();

  // Stops it where it is; with `complete` it first jumps to its end.
  void Kill(bool complete = false);
  // Jumps to the end: the end values are set and every callback not yet fired fires once,
  // in timeline order; then OnComplete, then it is killed. An infinite loop ends its current
  // loop. Safe from inside any callback, its own included.
  void Complete();
  TweenCompletion WaitForCompletion() const { return {slot_, id_}; }

 protected:
  uint32_t slot_ = 0;
  uint64_t id_ = 0;
  friend class Sequence;
  friend class Tween;
  friend struct TweenAccess;
};

class Tween : public TweenControls<Tween> {
 public:
  // An empty handle; does nothing.
  Tween() = default;

  Tween& SetEase(Ease ease);
  // The end value is an offset from the start value.
  Tween& SetRelative(bool relative = true);

  // ---- transforms (world position, local position) ----
  static Tween Move(SceneObject* target, Vec3 to, float duration);
  static Tween MoveX(SceneObject* target, float to, float duration);
  static Tween MoveY(SceneObject* target, float to, float duration);
  static Tween MoveZ(SceneObject* target, float to, float duration);
  static Tween LocalMove(SceneObject* target, Vec3 to, float duration);
  static Tween LocalMoveX(SceneObject* target, float to, float duration);
  static Tween LocalMoveY(SceneObject* target, float to, float duration);
  static Tween LocalMoveZ(SceneObject* target, float to, float duration);
  // Euler target in degrees.
  static Tween Rotate(SceneObject* target, Vec3 to, float duration, RotateMode mode = RotateMode::Fast);
  static Tween LocalRotate(SceneObject* target, Vec3 to, float duration, RotateMode mode = RotateMode::Fast);
  static Tween Scale(SceneObject* target, Vec3 to, float duration);
  static Tween Scale(SceneObject* target, float to, float duration);
  static Tween ScaleX(SceneObject* target, float to, float duration);
  static Tween ScaleY(SceneObject* target, float to, float duration);
  static Tween ScaleZ(SceneObject* target, float to, float duration);
  // To `to` (world) in `jumps` hops of `height` above the straight path (negative: below).
  static Tween Jump(SceneObject* target, Vec3 to, float height, int jumps, float duration);
  // Shakes the local position and comes back to it. `vibrato` is direction changes per
  // second; each change turns by 180 degrees plus a random deviation of up to `randomness`
  // degrees; `fadeOut` lets the strength decay to nothing. Draws from engine::Random().
  static Tween ShakePosition(SceneObject* target, float duration, float strength = 1, int vibrato = 10,
                             float randomness = 90, bool fadeOut = true);
  static Tween ShakePosition(SceneObject* target, float duration, Vec3 strength, int vibrato = 10,
                             float randomness = 90, bool fadeOut = true);

  // ---- colours, alphas, font sizes ----
  static Tween Color(SpriteRenderer* target, engine::Color to, float duration);
  static Tween Color(UIImage* target, engine::Color to, float duration);
  static Tween Color(UIText* target, engine::Color to, float duration);
  static Tween Color(TextLabel* target, engine::Color to, float duration);
  static Tween Color(Camera* target, engine::Color to, float duration);  // background colour
  // Alpha only: red, green and blue stay free for other tweens.
  static Tween Fade(SpriteRenderer* target, float to, float duration);
  static Tween Fade(UIImage* target, float to, float duration);
  static Tween Fade(UIText* target, float to, float duration);
  static Tween Fade(TextLabel* target, float to, float duration);
  static Tween FontSize(TextLabel* target, float to, float duration);
  static Tween FontSize(UIText* target, float to, float duration);
  static Tween Volume(AudioSource* target, float to, float duration);

  // ---- any value through a getter and a setter ----
  // `life` (may be null) stops the tween once the thing behind the getter and setter is gone.
  static Tween To(std::function<float()> getter, std::function<void(float)> setter, float to, float duration,
                  std::shared_ptr<LifeToken> life = nullptr);
  static Tween To(const Object* owner, std::function<float()> getter, std::function<void(float)> setter,
                  float to, float duration);
  // Rounded to the nearest integer at every step.
  static Tween ToInt(std::function<int()> getter, std::function<void(int)> setter, int to, float duration,
                     std::shared_ptr<LifeToken> life = nullptr);

  // ---- sequences and calls ----
  static ::engine::Sequence Sequence();
  // A sequence bound to `owner` from the start (as SetTarget(owner)): it dies with its owner.
  static ::engine::Sequence Sequence(const Object* owner);
  // Calls `callback` after `delay` seconds (a sequence holding one interval and one callback).
  static ::engine::Sequence DelayedCall(float delay, std::function<void()> callback);

  // ---- everything at once ----
  // Kills every running tween and sequence (completing them first when asked); returns how many.
  static int KillAll(bool complete = false);
  // Tweens and sequences (outermost only) whose target is `target`.
  static int KillTarget(const void* target, bool complete = false);
  static bool IsTweening(const void* target);
  // Running tweens and sequences, outermost only.
  static int ActiveCount();
};

class Sequence : public TweenControls<Sequence> {
 public:
  // An empty handle; use Tween::Sequence() for a new sequence.
  Sequence() = default;

  // At the end of the sequence so far.
  Sequence& Append(const Tween& tween);
  Sequence& Append(const Sequence& sequence);
  // Where the previously added element started (0 for the first).
  Sequence& Join(const Tween& tween);
  Sequence& Join(const Sequence& sequence);
  // At `atTime` seconds from the sequence's start.
  Sequence& Insert(float atTime, const Tween& tween);
  Sequence& Insert(float atTime, const Sequence& sequence);
  Sequence& AppendInterval(float seconds);
  Sequence& AppendCallback(std::function<void()> callback);
  Sequence& InsertCallback(float atTime, std::function<void()> callback);
};

}  // namespace engine
