#pragma once
// What every scene of the game starts with: the main camera with its screen fit, and
// "HardBorder" with its four children, which the fit puts on the visible edges.
//
//   SceneFrame frame = MakeSceneFrame({.background = engine::Color::Hex(0x141638)});
#include "engine/core/math.h"
#include "engine/core/scene_object.h"

namespace engine {
class Camera;
}

namespace game {

struct CameraDef {
  engine::Vec3 position{0, 0, -10};
  engine::Color background = engine::Color::Hex(0x8FD3F4);
  // The area that stays visible on every screen shape, centred on the camera.
  engine::Vec2 design{16.0f / 9.0f * 10.0f, 10.0f};
};

struct SceneFrame {
  engine::SceneObject* cameraObject = nullptr;
  engine::Camera* camera = nullptr;
  engine::SceneObject* hardBorder = nullptr;
  engine::SceneObject* left = nullptr;
  engine::SceneObject* right = nullptr;
  engine::SceneObject* top = nullptr;
  engine::SceneObject* bottom = nullptr;
};

// The camera comes first, so the borders are on the screen edges before any controller starts;
// until the fit runs they stand where it puts them on a 16:9 screen.
SceneFrame MakeSceneFrame(const CameraDef& camera = {});

}  // namespace game
