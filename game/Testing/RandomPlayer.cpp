#include "game/Testing/RandomPlayer.h"

#include "engine/render/camera.h"

namespace game::testkit {

void RandomPlayer::Act() {
  engine::Camera* cam = engine::Camera::Main();
  float halfH = cam ? cam->OrthographicSize() : 5, halfW = cam ? cam->HalfWidth() : 8.9f;
  engine::Vec3 centre = cam ? cam->transform().Position() : engine::Vec3{};
  auto anywhere = [&] {
    return engine::Vec3{centre.x + input_.Range(-halfW, halfW), centre.y + input_.Range(-halfH, halfH), 0};
  };
  if (frame_ % 9 == 0) {
    engine::Vec3 p = anywhere();
    if (down_) {
      h_.TouchUpWorld(finger_, p);
      down_ = false;
    } else if (!h_.NearMenuButton(p)) {
      h_.TouchDownWorld(++finger_, p);
      down_ = true;
    }
  } else if (down_ && frame_ % 3 == 0) {
    engine::Vec3 p = anywhere();
    if (!h_.NearMenuButton(p)) h_.TouchMoveWorld(finger_, p);
  }
  if (frame_ % 30 == 0)
    h_.Tilt({input_.Range(-0.7f, 0.7f), input_.Range(-0.7f, 0.7f), -0.7f}, {input_.Range(-2, 2), input_.Range(-2, 2), 0});
  ++frame_;
}

}  // namespace game::testkit
