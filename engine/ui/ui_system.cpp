/*
 * Finds the button under a screen point and turns touches or the mouse into press and click pairs.
 * BeginFrame remembers one pressed button and the finger that holds it, and a click needs the same
 * finger to end on the same button. ButtonAt runs on both press and release, so a button that
 * moves or gets covered in between is judged where it is at release. Grids are arranged later in
 * the frame, after late updates.
 */
#include "engine/ui/ui_system.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/core/scene_object.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"

namespace engine {
namespace {

// A button's touch area is its picture when it has one.
bool Hit(UIButton& b, Vec2 canvasPoint, bool overlay, Vec3 worldPoint) {
  UIElement* area = b.sceneObject().GetComponent<UIImage>();
  if (!area) area = &b;
  Vec2 size = area->Size();
  Vec3 local;
  // The inverse matrix brings the point into the element's own space, so rotation and scale need
  // no special case: a 100 x 40 area accepts x within 50 and y within 20 of its centre.
  if (overlay) local = area->CanvasMatrix().Inverse().Apply({canvasPoint.x, canvasPoint.y, 0});
  else local = area->WorldMatrix().Inverse().Apply(worldPoint);
  return std::abs(local.x) <= size.x / 2 && std::abs(local.y) <= size.y / 2;
}

}  // namespace

UIButton* UISystem::ButtonAt(Vec2 screen) {
  auto canvases = Canvas::AllCanvases();
  // Overlays are on top of the world; among them the highest sorting order wins.
  std::stable_sort(canvases.begin(), canvases.end(), [](Canvas* a, Canvas* b) {
    bool ao = a->Mode() == CanvasMode::ScreenOverlay, bo = b->Mode() == CanvasMode::ScreenOverlay;
    if (ao != bo) return ao;
    return a->SortingOrder() > b->SortingOrder();
  });
  for (Canvas* c : canvases) {
    bool overlay = c->Mode() == CanvasMode::ScreenOverlay;
    // A world canvas is touched through the view that shows it under the finger.
    Camera* cam = overlay ? nullptr : c->CameraForTouch(screen);
    if (!overlay && !cam) continue;
    Vec3 world = cam ? cam->ScreenToWorldPoint({screen.x, screen.y, 0}) : Vec3{};
    Vec2 cp = overlay ? c->ScreenToCanvas(screen) : Vec2{};
    auto elements = c->Elements();
    // Elements are listed in drawing order, so walking backwards meets the topmost button first.
    for (auto it = elements.rbegin(); it != elements.rend(); ++it) {
      auto* b = dynamic_cast<UIButton*>(*it);
      if (!b || !b->Interactable() || !b->RaycastTarget()) continue;
      if (Hit(*b, cp, overlay, world)) return b;
    }
  }
  return nullptr;
}

void UISystem::BeginFrame() {
  InputState& in = Engine::Get().input();
  auto press = [&](Vec2 p, int finger) {
    if (UIButton* b = ButtonAt(p)) {
      // A new press takes over from the old one, whose finger then no longer matches and releases
      // nothing.
      if (pressed_) pressed_->SetPressed(false);
      pressed_ = b;
      pressedFinger_ = finger;
      b->SetPressed(true);
    }
  };
  auto release = [&](Vec2 p, int finger) {
    if (!pressed_ || finger != pressedFinger_) return;
    Ref<UIButton> b = pressed_;
    b->SetPressed(false);
    // Cleared before Click, because a listener may unload the scene or press state may change
    // under it.
    pressed_.Reset();
    if (ButtonAt(p) == b.Get() && b->Interactable()) b->Click();
  };
  if (!in.Touches().empty()) {
    for (const Touch& t : in.Touches()) {
      if (t.phase == TouchPhase::Began) press(t.position, t.fingerId);
      else if (t.phase == TouchPhase::Ended) release(t.position, t.fingerId);
      else if (t.phase == TouchPhase::Canceled && t.fingerId == pressedFinger_ && pressed_) {
        pressed_->SetPressed(false);
        pressed_.Reset();
      }
    }
    // The mouse is ignored in a frame that has touches, so one tap cannot count twice.
    return;
  }
  if (in.MouseDown(0)) press(in.MousePosition(), -10);
  if (in.MouseUp(0)) release(in.MousePosition(), -10);
}

void UISystem::AfterLateUpdate() {
  for (Canvas* c : Canvas::AllCanvases())
    for (UIElement* e : c->Elements())
      if (auto* g = dynamic_cast<GridLayout*>(e)) g->Arrange();
}

}  // namespace engine
