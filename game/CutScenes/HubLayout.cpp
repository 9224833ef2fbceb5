#include "game/CutScenes/HubLayout.h"

#include <algorithm>
#include <cmath>

#include "engine/core/scene_object.h"
#include "engine/render/camera.h"

namespace game {

namespace {

// Where the clouds of the upper sky float: across, as a share of the half width, and up,
// in units above the map. Spaced so that a tall phone shows a cloud every few fingers.
constexpr float kCloudAcross[] = {-0.45f, 0.5f, -0.1f, 0.55f, -0.5f, 0.2f, -0.35f, 0.45f};
constexpr float kFirstCloudUp = 2.2f;
constexpr float kCloudSpacing = 4.0f;
constexpr float kCloudHalfHeight = 0.8f;
// The upper sky reaches a little behind the map, so no hairline shows between them.
constexpr float kSkyTuck = 0.1f;
constexpr float kBelowScreen = 0.02f;

}  // namespace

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
  float scale = std::max(2 * halfWidth / (mapSize.x + 2 * sideWidth), 1.0f);
  engine::Vec3 c = cam->transform().Position();
  // A hair below the screen, so that rounding never leaves the bottom row of pixels bare.
  float bottom = c.y - halfHeight - kBelowScreen;
  transform().SetLocalScale({scale, scale, 1});
  transform().SetPosition({c.x, bottom + scale * mapSize.y / 2, 0});
  FitSky(c, halfWidth, bottom + scale * mapSize.y, c.y + halfHeight);
}

void FitMapToView::FitSky(engine::Vec3 camera, float halfWidth, float mapTop, float skyTop) {
  float height = skyTop - mapTop;
  if (skyAbove) {
    bool shown = height > 1e-3f;
    skyAbove->SetActive(shown);
    if (shown) {
      // Never squeezed below its own height: the sky deepens at the same pace on every
      // screen, and a sliver above the map shows only the map's own sky colour.
      float drawn = std::max(height + 2 * kSkyTuck, skySize.y);
      float z = skyAbove->transform().Position().z;
      skyAbove->transform().SetLocalScale({(2 * halfWidth + 1) / skySize.x, drawn / skySize.y, 1});
      skyAbove->transform().SetPosition({camera.x, mapTop - kSkyTuck + drawn / 2, z});
    }
  }
  constexpr size_t kSlots = sizeof(kCloudAcross) / sizeof(kCloudAcross[0]);
  for (size_t k = 0; k < skyClouds.size(); ++k) {
    engine::SceneObject* cloud = skyClouds[k].Get();
    if (!cloud) continue;
    float up = kFirstCloudUp + kCloudSpacing * static_cast<float>(k);
    bool shown = up + kCloudHalfHeight <= height;
    cloud->SetActive(shown);
    if (!shown) continue;
    float z = cloud->transform().Position().z;
    cloud->transform().SetPosition({camera.x + kCloudAcross[k % kSlots] * halfWidth, mapTop + up, z});
  }
}

void PinToCorner::LateUpdate() {
  if (!vertical) return;
  engine::Vec3 p = transform().Position();
  float x = horizontal ? horizontal->transform().Position().x + offset.x : p.x;
  transform().SetPosition({x, vertical->transform().Position().y + offset.y, p.z});
}

}  // namespace game
