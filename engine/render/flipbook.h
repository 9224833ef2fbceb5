#pragma once
// Plays a sequence of sprites on the object's SpriteRenderer: the engine's stand-in for a
// skeletal animation runtime (explosions, animated enemies). Speed scales playback; the start
// time skips into the animation; at the end it stops, loops, or removes its object.
#include <functional>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/render/sprite.h"

namespace engine {

class FlipbookAnimation : public Behaviour {
 public:
  std::vector<SpritePtr> frames;
  float frameSeconds = 1.0f / 12;
  float speed = 1.0f;
  float startTime = 0;
  bool loop = false;
  bool destroyOnEnd = false;
  std::function<void()> onFinished;

  void Start() override;
  void Update() override;
  // Jumps to `seconds` into the animation (before speed).
  void Seek(float seconds);
  int Frame() const { return frame_; }
  bool Finished() const { return finished_; }
  float Duration() const { return frameSeconds * static_cast<float>(frames.size()); }
  std::unique_ptr<Component> Clone() const override;
  void HashState(StateHash& hash) const override;

 private:
  void Show();
  float time_ = 0;
  int frame_ = 0;
  bool finished_ = false;
};

}  // namespace engine
