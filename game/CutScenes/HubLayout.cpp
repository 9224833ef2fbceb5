/*
 * Scales the hub map to the camera and holds objects by the borders, both in LateUpdate; the map
 * is refitted only when the camera's aspect has changed.
 */
#include "game/CutScenes/HubLayout.h"

#include <algorithm>
#include <cmath>

#include "engine/core/scene_object.h"
#include "engine/render/camera.h"

namespace game {

void FitMapToView::LateUpdate() {
  engine::Camera* cam = engine::Camera::Main();
  if (cam && std::abs(cam->Aspect() - seenAspect_) > 1e-4f) Fit();
}

void FitMapToView::Fit() {
  engine::Camera* cam = engine::Camera::Main();
  if (!cam) return;
  seenAspect_ = cam->Aspect();
  float halfHeight = cam->OrthographicSize();
  float halfWidth = cam->HalfWidth();
  float scale = std::max(2 * halfWidth / mapSize.x, 1.0f);
  engine::Vec3 c = cam->transform().Position();
  transform().SetLocalScale({scale, scale, 1});
  // Puts the map's bottom on the view's bottom: half height 5, scale 1.2 and a map 10 high give a
  // centre 1 above the camera's.
  transform().SetPosition({c.x, c.y - halfHeight + scale * mapSize.y / 2, 0});
}

void PinToCorner::LateUpdate() {
  if (!horizontal || !vertical) return;
  engine::Vec3 p = transform().Position();
  transform().SetPosition({horizontal->transform().Position().x + offset.x,
                           vertical->transform().Position().y + offset.y, p.z});
}

}  // namespace game
