/*
 * Act is a small state machine advanced once per frame: left_ counts down a touch in progress,
 * then wait_ counts down the pause, and with both at zero a new gesture starts. A tap with left_ 2
 * goes down on call 1 and up on call 3.
 */
#include "game/Testing/RandomPlayer.h"

#include "engine/render/camera.h"

namespace game::testkit {

void RandomPlayer::Act() {
  if (frame_ % 30 == 0)
    h_.Tilt({random_.Range(-0.7f, 0.7f), random_.Range(-0.7f, 0.7f), -0.7f},
            {random_.Range(-2, 2), random_.Range(-2, 2), 0});
  ++frame_;
  if (left_ > 0) {
    --left_;
    if (left_ == 0) {
      h_.TouchUpWorld(finger_, at_);
      wait_ = random_.RangeInt(2, 20);
    } else if (drag_) {
      engine::Vec3 next = at_ + step_;
      // A refused step leaves at_ unchanged, so the following frames try the same step again and
      // the finger rests there.
      if (!h_.NearMenuButton(next)) {
        at_ = next;
        h_.TouchMoveWorld(finger_, at_);
      }
    }
    return;
  }
  if (wait_ > 0) {
    --wait_;
    return;
  }
  std::optional<engine::Vec3> p = PointAwayFromMenu();
  // Both counters are still zero, so the next call tries again.
  if (!p) return;
  at_ = *p;
  int kind = random_.RangeInt(0, 3);
  drag_ = kind == 2;
  left_ = kind == 0 ? random_.RangeInt(1, 4) : random_.RangeInt(10, 50);
  if (drag_) {
    engine::Vec3 to = RandomPoint();
    // The last countdown lifts the finger instead of moving it: with left_ 10 a drag makes at most
    // 9 of its 10 steps.
    step_ = (to - at_) * (1.0f / static_cast<float>(left_));
  }
  h_.TouchDownWorld(++finger_, at_);
}

engine::Vec3 RandomPlayer::RandomPoint() {
  engine::Camera* cam = engine::Camera::Main();
  float halfH = cam ? cam->OrthographicSize() : 5, halfW = cam ? cam->HalfWidth() : 8.9f;
  engine::Vec3 centre = cam ? cam->transform().Position() : engine::Vec3{};
  return {centre.x + random_.Range(-halfW, halfW), centre.y + random_.Range(-halfH, halfH), 0};
}

std::optional<engine::Vec3> RandomPlayer::PointAwayFromMenu() {
  for (int tries = 0; tries < 8; ++tries) {
    engine::Vec3 p = RandomPoint();
    if (!h_.NearMenuButton(p)) return p;
  }
  return std::nullopt;
}

}  // namespace game::testkit
