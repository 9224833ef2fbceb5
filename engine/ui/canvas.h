#pragma once
// A UI canvas. Its UI elements are scene objects below it, positioned by their transforms in
// canvas units. An overlay canvas covers the screen: a 1280 x 720 reference area scaled to fit
// and centred, with anchors that pin elements to the real screen edges. A world canvas maps one
// canvas unit to one unit of its object's local space (scale the object to size it) and is
// drawn by the cameras like a sprite.
#include <vector>

#include "engine/core/object.h"
#include "engine/render/camera.h"
#include "engine/render/renderable.h"

namespace engine {

class UIElement;

enum class CanvasMode { ScreenOverlay, World };

class Canvas : public Renderable {
 public:
  static constexpr float kReferenceWidth = 1280;
  static constexpr float kReferenceHeight = 720;

  CanvasMode Mode() const { return mode_; }
  void SetMode(CanvasMode m) { mode_ = m; }

  // A world canvas seen through one view only: its buttons take touches that land in that
  // camera's viewport. Without one, whichever camera shows the touched point and draws the
  // canvas's layer.
  Camera* WorldCamera() const { return worldCamera_.Get(); }
  void SetWorldCamera(Camera* camera) { worldCamera_ = camera; }
  // The camera through which a touch at `screen` reaches this world canvas, or null.
  Camera* CameraForTouch(Vec2 screen) const;

  // Overlay: screen pixels per canvas unit, and the canvas size in canvas units (the reference
  // area grown to the screen's aspect ratio).
  float OverlayScale() const;
  Vec2 OverlaySize() const;

  // Canvas space -> SDL pixels (overlay only).
  Vec2 CanvasToPixel(Vec2 p) const;
  // Screen pixels (origin bottom-left) -> canvas space (overlay only).
  Vec2 ScreenToCanvas(Vec2 screen) const;

  // Draws the elements of this canvas. World canvases are drawn by cameras through Draw().
  void DrawElements(DrawContext& ctx);
  void Draw(DrawContext& ctx) override;
  Bounds WorldBounds() const override;
  bool DrawnByCameras() const override { return mode_ == CanvasMode::World; }
  std::unique_ptr<Component> Clone() const override;

  // The UI elements below this canvas in drawing order (parents before children).
  std::vector<UIElement*> Elements() const;

  static std::vector<Canvas*> AllCanvases();

 protected:
  void OnAttach() override;
  void OnDetach() override;

 private:
  CanvasMode mode_ = CanvasMode::ScreenOverlay;
  Ref<Camera> worldCamera_;
  bool listed_ = false;
};

}  // namespace engine
