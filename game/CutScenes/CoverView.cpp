/*
 * Enlarges and centres a backdrop on the main camera, and fits it again when the view's aspect
 * changes.
 */
#include "game/CutScenes/CoverView.h"

#include <algorithm>
#include <cmath>

#include "engine/core/scene_object.h"
#include "engine/render/camera.h"

namespace game {

void CoverView::LateUpdate() {
  engine::Camera* cam = engine::Camera::Main();
  if (cam && std::abs(cam->Aspect() - seenAspect_) > 1e-4f) Fit();
}

void CoverView::Fit() {
  engine::Camera* cam = engine::Camera::Main();
  if (!cam || size.x <= 0 || size.y <= 0) return;
  // Remembered at the first fit only, so later fits compare with the scene's own scale and can
  // shrink back to it.
  if (baseScale_ <= 0) baseScale_ = std::abs(transform().LocalScale().x);
  seenAspect_ = cam->Aspect();
  // A hair over the view, so that no edge pixel is left to rounding.
  float scale = std::max({baseScale_, (2 * cam->HalfWidth() + 0.1f) / size.x,
                          (2 * cam->OrthographicSize() + 0.1f) / size.y});
  engine::Vec3 c = cam->transform().Position();
  engine::Vec3 p = transform().Position();
  transform().SetLocalScale({scale, scale, 1});
  // Keeps the backdrop's own z, and so its depth.
  transform().SetPosition({c.x, c.y, p.z});
}

std::unique_ptr<engine::Component> CoverView::Clone() const {
  auto c = std::make_unique<CoverView>();
  // The base scale is not copied: the clone takes it from its own transform.
  c->size = size;
  return c;
}

}  // namespace game
