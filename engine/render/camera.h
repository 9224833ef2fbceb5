#pragma once
// An orthographic camera looking along +z. It shows `OrthographicSize()` world units above
// and below its position; its viewport is a normalised rectangle of the screen.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/layers.h"
#include "engine/core/math.h"

namespace engine {

class Camera : public Component {
 public:
  ~Camera() override;
  float OrthographicSize() const { return orthographicSize_; }
  void SetOrthographicSize(float halfHeight) {
    if (halfHeight > 1e-4f) orthographicSize_ = halfHeight;
  }
  // Normalised viewport, origin bottom-left: {0, 0, 1, 1} is the whole screen.
  Rect Viewport() const { return viewport_; }
  void SetViewport(Rect r) { viewport_ = r; }
  unsigned CullingMask() const { return cullingMask_; }
  void SetCullingMask(unsigned mask) { cullingMask_ = mask; }
  float Depth() const { return depth_; }
  void SetDepth(float d) { depth_ = d; }
  Color BackgroundColor() const { return background_; }
  void SetBackgroundColor(Color c) { background_ = c; }
  bool ClearsBackground() const { return clear_; }
  void SetClearsBackground(bool clear) { clear_ = clear; }

  // Viewport in screen pixels, origin bottom-left.
  Rect PixelRect() const;
  float Aspect() const;
  float HalfWidth() const { return orthographicSize_ * Aspect(); }
  // Screen pixels (origin bottom-left) to world; z of the result = camera z + screen.z.
  Vec3 ScreenToWorldPoint(Vec3 screen) const;
  Vec3 WorldToScreenPoint(Vec3 world) const;
  // World units to screen pixels.
  float PixelsPerUnit() const;

  // The camera tagged "MainCamera" (the first enabled one), else the first enabled camera.
  static Camera* Main();
  static std::vector<Camera*> AllCameras();
  // Whether a screen point (pixels, origin bottom-left) falls in this camera's viewport, and
  // whether it draws objects of `layer`.
  bool ContainsScreenPoint(Vec2 screen) const;
  bool Draws(int layer) const { return (cullingMask_ & Layers::Mask(layer)) != 0; }
  // The camera that shows what is under a screen point: the last drawn (highest depth) of the
  // enabled cameras whose viewport holds it and that draw `layer` (any layer when negative).
  static Camera* AtScreenPoint(Vec2 screen, int layer = -1);

  std::unique_ptr<Component> Clone() const override;
  void HashState(StateHash& hash) const override;

 protected:
  void OnAttach() override;
  void OnDetach() override;

 private:
  float orthographicSize_ = 5.0f;
  Rect viewport_{0, 0, 1, 1};
  unsigned cullingMask_ = Layers::All;
  float depth_ = 0;
  Color background_ = Color::Hex(0x8FD3F4);
  bool clear_ = true;
  bool registered_ = false;
};

}  // namespace engine
