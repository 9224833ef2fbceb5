/*
 * Keeps a registry of attached cameras and converts between screen pixels and world units.
 * PixelRect scales the normalised viewport to pixels; Aspect, PixelsPerUnit and both conversions
 * build on it. Main, AllCameras and AtScreenPoint search the registry, passing over cameras that
 * are not active and enabled.
 */
#include "engine/render/camera.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/core/scene_object.h"

namespace engine {
namespace {
std::vector<Camera*>& Registry() {
  static std::vector<Camera*> all;
  return all;
}
}  // namespace

// Leaves no dangling pointer in the registry; after an earlier detach, registered_ makes this a
// no-op.
Camera::~Camera() { OnDetach(); }

void Camera::OnAttach() {
  if (!registered_) Registry().push_back(this);
  registered_ = true;
}

void Camera::OnDetach() {
  if (!registered_) return;
  auto& r = Registry();
  r.erase(std::remove(r.begin(), r.end(), this), r.end());
  registered_ = false;
}

Rect Camera::PixelRect() const {
  float sw = 1280, sh = 720;
  if (Engine* e = Engine::Current()) {
    sw = static_cast<float>(e->ScreenWidth());
    sh = static_cast<float>(e->ScreenHeight());
  }
  return {viewport_.x * sw, viewport_.y * sh, viewport_.w * sw, viewport_.h * sh};
}

float Camera::Aspect() const {
  Rect r = PixelRect();
  return r.h > 0 ? r.w / r.h : 1.0f;
}

// A 720-pixel viewport with size 5 shows 10 units, so 72 pixels each.
float Camera::PixelsPerUnit() const { return PixelRect().h / (2 * orthographicSize_); }

Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const {
  Rect r = PixelRect();
  Vec3 c = transform().Position();
  float ppu = PixelsPerUnit();
  return {c.x + (screen.x - (r.x + r.w / 2)) / ppu, c.y + (screen.y - (r.y + r.h / 2)) / ppu, c.z + screen.z};
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
  Rect r = PixelRect();
  Vec3 c = transform().Position();
  float ppu = PixelsPerUnit();
  return {r.x + r.w / 2 + (world.x - c.x) * ppu, r.y + r.h / 2 + (world.y - c.y) * ppu, world.z - c.z};
}

Camera* Camera::Main() {
  Camera* first = nullptr;
  for (Camera* c : Registry()) {
    if (!c->IsActiveAndEnabled()) continue;
    if (c->sceneObject().CompareTag("MainCamera")) return c;
    // Remembered as the fallback; the loop goes on in case a tagged camera comes later.
    if (!first) first = c;
  }
  return first;
}

std::vector<Camera*> Camera::AllCameras() {
  std::vector<Camera*> out;
  for (Camera* c : Registry())
    if (c->IsActiveAndEnabled()) out.push_back(c);
  // Stable, so cameras of equal depth keep the order they were attached in.
  std::stable_sort(out.begin(), out.end(), [](Camera* a, Camera* b) { return a->Depth() < b->Depth(); });
  return out;
}

bool Camera::ContainsScreenPoint(Vec2 screen) const {
  Rect r = PixelRect();
  // The right and top edges are excluded, so a point on the border of two adjoining viewports
  // belongs to one.
  return screen.x >= r.x && screen.x < r.x + r.w && screen.y >= r.y && screen.y < r.y + r.h;
}

Camera* Camera::AtScreenPoint(Vec2 screen, int layer) {
  std::vector<Camera*> cameras = AllCameras();  // drawing order
  for (auto it = cameras.rbegin(); it != cameras.rend(); ++it)
    if ((*it)->ContainsScreenPoint(screen) && (layer < 0 || (*it)->Draws(layer))) return *it;
  return nullptr;
}

// registered_ is not copied: a clone that started with it true would never be added by OnAttach.
std::unique_ptr<Component> Camera::Clone() const {
  auto c = std::make_unique<Camera>();
  c->orthographicSize_ = orthographicSize_;
  c->viewport_ = viewport_;
  c->cullingMask_ = cullingMask_;
  c->depth_ = depth_;
  c->background_ = background_;
  c->clear_ = clear_;
  return c;
}

}  // namespace engine
