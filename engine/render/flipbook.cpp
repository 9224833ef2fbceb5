/*
 * Advances a playback clock and shows the matching frame on the object's SpriteRenderer. Start and
 * Seek set the clock, Update moves it on by scaled frame time, and both routes end in Show.
 * Without looping, reaching the end latches a finished flag that stops Update until the next Seek.
 */
#include "engine/render/flipbook.h"

#include <cmath>

#include "engine/core/engine.h"
#include "engine/core/scene_object.h"
#include "engine/render/sprite_renderer.h"

namespace engine {

void FlipbookAnimation::Start() { Seek(startTime); }

void FlipbookAnimation::Seek(float seconds) {
  time_ = std::max(0.0f, seconds);
  finished_ = false;
  Show();
}

void FlipbookAnimation::Update() {
  if (finished_ || frames.empty() || frameSeconds <= 0) return;
  time_ += Time::DeltaTime() * speed;
  Show();
}

void FlipbookAnimation::Show() {
  if (frames.empty() || frameSeconds <= 0) return;
  int n = static_cast<int>(frames.size());
  // At 0.25 s per frame, a time of 0.6 s gives index 2. When looping over 4 frames, index 5 wraps
  // to frame 1.
  int index = static_cast<int>(std::floor(time_ / frameSeconds));
  if (loop) {
    frame_ = index % n;
  } else if (index >= n) {
    frame_ = n - 1;
    if (!finished_) {
      finished_ = true;
      if (auto* r = GetComponent<SpriteRenderer>()) r->SetSprite(frames[static_cast<size_t>(frame_)]);
      // The callback may destroy this component, so the reference is checked before any member is
      // read again.
      Ref<FlipbookAnimation> self = this;
      if (onFinished) onFinished();
      if (self && destroyOnEnd) Engine::Get().Destroy(&sceneObject());
      return;
    }
  } else {
    frame_ = index;
  }
  if (auto* r = GetComponent<SpriteRenderer>()) r->SetSprite(frames[static_cast<size_t>(frame_)]);
}

// Playback position is not copied; the clone begins at its own start time.
std::unique_ptr<Component> FlipbookAnimation::Clone() const {
  auto f = std::make_unique<FlipbookAnimation>();
  f->frames = frames;
  f->frameSeconds = frameSeconds;
  f->speed = speed;
  f->startTime = startTime;
  f->loop = loop;
  f->destroyOnEnd = destroyOnEnd;
  f->onFinished = onFinished;
  return f;
}

}  // namespace engine
