/*
 * Keeps a registry of attached canvases, converts between screen pixels and canvas units, and
 * gathers and draws the UI elements below a canvas. The overlay conversions share one scale and
 * put canvas (0, 0) at the screen centre. Drawing and hit testing both start from Elements(), so
 * the order of that list decides what is on top. World canvases are drawn through Draw(), while
 * overlays need a direct call to DrawElements().
 */
#include "engine/ui/canvas.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/core/scene_object.h"
#include "engine/render/draw_context.h"
#include "engine/ui/ui_element.h"

namespace engine {
namespace {
// Holds raw pointers without owning them, so OnDetach must remove a canvas before it dies.
std::vector<Canvas*>& Registry() {
  static std::vector<Canvas*> all;
  return all;
}

Vec2 ScreenSize() {
  if (Engine* e = Engine::Current())
    return {static_cast<float>(e->ScreenWidth()), static_cast<float>(e->ScreenHeight())};
  return {Canvas::kReferenceWidth, Canvas::kReferenceHeight};
}

// Walks depth first, adding an object's elements before those of its children. An inactive object
// hides its whole subtree.
void Collect(const SceneObject& o, std::vector<UIElement*>& out) {
  for (Transform* child : o.transform().Children()) {
    SceneObject& c = child->sceneObject();
    if (!c.ActiveInHierarchy() || c.DestroyRequested()) continue;
    if (c.GetComponent<Canvas>()) continue;  // a nested canvas draws itself
    for (UIElement* e : c.GetComponents<UIElement>())
      if (e->IsActiveAndEnabled()) out.push_back(e);
    Collect(c, out);
  }
}
}  // namespace

void Canvas::OnAttach() {
  Renderable::OnAttach();
  // The flag keeps a canvas from being listed twice, which would draw and hit-test it twice.
  if (!listed_) Registry().push_back(this);
  listed_ = true;
}

void Canvas::OnDetach() {
  Renderable::OnDetach();
  if (!listed_) return;
  auto& r = Registry();
  r.erase(std::remove(r.begin(), r.end(), this), r.end());
  listed_ = false;
}

std::vector<Canvas*> Canvas::AllCanvases() {
  std::vector<Canvas*> out;
  for (Canvas* c : Registry())
    if (c->IsActiveAndEnabled()) out.push_back(c);
  return out;
}

float Canvas::OverlayScale() const {
  Vec2 s = ScreenSize();
  // The smaller ratio keeps the whole reference area visible: 1920 x 1080 gives 1.5, and 1280 x
  // 960 gives min(1, 1.33) = 1.
  return std::min(s.x / kReferenceWidth, s.y / kReferenceHeight);
}

Vec2 Canvas::OverlaySize() const {
  Vec2 s = ScreenSize();
  float k = OverlayScale();
  return {s.x / k, s.y / k};
}

Vec2 Canvas::CanvasToPixel(Vec2 p) const {
  Vec2 s = ScreenSize();
  float k = OverlayScale();
  // SDL's y grows downwards, hence the minus: at 1920 x 1080, canvas (100, 100) becomes pixel
  // (1110, 390).
  return {s.x / 2 + p.x * k, s.y / 2 - p.y * k};
}

Vec2 Canvas::ScreenToCanvas(Vec2 screen) const {
  Vec2 s = ScreenSize();
  float k = OverlayScale();
  return {(screen.x - s.x / 2) / k, (screen.y - s.y / 2) / k};
}

std::vector<UIElement*> Canvas::Elements() const {
  std::vector<UIElement*> out;
  Collect(sceneObject(), out);
  return out;
}

void Canvas::DrawElements(DrawContext& ctx) {
  for (UIElement* e : Elements()) {
    if (mode_ == CanvasMode::ScreenOverlay) {
      Affine m = e->CanvasMatrix();
      // The determinant is the area factor, so its root is the mean length scale: doubling both
      // axes gives 4, then 2. The absolute value keeps mirrored elements from yielding a negative
      // root.
      float det = std::abs(m.m[0][0] * m.m[1][1] - m.m[1][0] * m.m[0][1]);
      e->DrawElement(ctx, m, ctx.Scale() * std::sqrt(det));
    } else {
      Affine m = e->WorldMatrix();
      float det = std::abs(m.m[0][0] * m.m[1][1] - m.m[1][0] * m.m[0][1]);
      e->DrawElement(ctx, m, ctx.Scale() * std::sqrt(det));
    }
  }
}

void Canvas::Draw(DrawContext& ctx) {
  // Cameras only draw world canvases; overlays are drawn over everything by the renderer.
  if (mode_ == CanvasMode::World) DrawElements(ctx);
}

Bounds Canvas::WorldBounds() const { return {transform().Position(), {1e6f, 1e6f, 0}}; }

Camera* Canvas::CameraForTouch(Vec2 screen) const {
  if (mode_ != CanvasMode::World) return nullptr;
  const int layer = sceneObject().Layer();
  Camera* own = worldCamera_.Get();
  if (!own) return Camera::AtScreenPoint(screen, layer);
  // An assigned camera is the only candidate; when it fails a test, no other camera is tried.
  if (!own->IsActiveAndEnabled() || !own->ContainsScreenPoint(screen) || !own->Draws(layer)) return nullptr;
  // A view painted over this one there hides it.
  std::vector<Camera*> cameras = Camera::AllCameras();
  auto it = std::find(cameras.begin(), cameras.end(), own);
  for (++it; it < cameras.end(); ++it)
    if ((*it)->ClearsBackground() && (*it)->ContainsScreenPoint(screen)) return nullptr;
  return own;
}

std::unique_ptr<Component> Canvas::Clone() const {
  // listed_ is not copied, so the clone registers itself when it is attached.
  auto c = std::make_unique<Canvas>();
  c->mode_ = mode_;
  c->worldCamera_ = worldCamera_;
  CopyRenderableFieldsTo(*c);
  return c;
}

}  // namespace engine
