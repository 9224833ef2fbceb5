#pragma once
// UI elements: a rectangle of `Size()` canvas units centred on the object's position. A
// top-level element (a direct child of its canvas) may be anchored to a point of the screen:
// anchor (-0.5, 0.5) is the top-left corner, (0, 0) the centre.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/render/font.h"
#include "engine/render/sprite.h"
#include "engine/render/text_content.h"
#include "engine/render/text_label.h"

namespace engine {

class Canvas;
class DrawContext;

class UIElement : public Component {
 public:
  Vec2 Size() const { return size_; }
  void SetSize(Vec2 s) { size_ = s; }
  Vec2 Anchor() const { return anchor_; }
  void SetAnchor(Vec2 a) { anchor_ = a; }
  bool RaycastTarget() const { return raycastTarget_; }
  void SetRaycastTarget(bool r) { raycastTarget_ = r; }

  Canvas* GetCanvas() const;
  // Element local space -> canvas space (anchors included).
  Affine CanvasMatrix() const;
  // Element local space -> world (through a world canvas, or the canvas plane for overlays).
  Affine WorldMatrix() const;
  // Whether a point in canvas space falls on the element's rectangle.
  bool ContainsCanvasPoint(Vec2 p) const;

  virtual void DrawElement(DrawContext& /*ctx*/, const Affine& /*toTarget*/, float /*pixelsPerUnit*/) {}

 protected:
  void CopyElementFieldsTo(UIElement& other) const {
    other.size_ = size_;
    other.anchor_ = anchor_;
    other.raycastTarget_ = raycastTarget_;
  }

 private:
  Vec2 size_{100, 100};
  Vec2 anchor_{0, 0};
  bool raycastTarget_ = true;
};

// A coloured rectangle, or a sprite stretched over the rectangle.
class UIImage : public UIElement {
 public:
  UIImage() = default;
  explicit UIImage(SpritePtr sprite) : sprite_(std::move(sprite)) {}
  const SpritePtr& GetSprite() const { return sprite_; }
  void SetSprite(SpritePtr s) { sprite_ = std::move(s); }
  Color GetColor() const { return color_; }
  void SetColor(Color c) { color_ = c; }
  void SetAlpha(float a) { color_.a = a; }
  // Keep the sprite's proportions inside the rectangle.
  bool PreserveAspect() const { return preserveAspect_; }
  void SetPreserveAspect(bool p) { preserveAspect_ = p; }
  // Resize the rectangle to the sprite's pixel size (1 pixel = 1 canvas unit).
  void SetNativeSize();

  void DrawElement(DrawContext& ctx, const Affine& toTarget, float pixelsPerUnit) override;
  std::unique_ptr<Component> Clone() const override;
  void HashState(StateHash& hash) const override;

 private:
  SpritePtr sprite_;
  Color color_ = Color::White();
  bool preserveAspect_ = false;
};

// Text inside the rectangle; font size in canvas units.
class UIText : public UIElement, public TextContent {
 public:
  UIText() = default;
  explicit UIText(std::string text, float fontSize = 36) : TextContent(std::move(text), fontSize) {}
  TextAnchor Alignment() const { return alignment_; }
  void SetAlignment(TextAnchor a) { alignment_ = a; }
  bool Wrap() const { return wrap_; }
  void SetWrap(bool w) { wrap_ = w; }

  void DrawElement(DrawContext& ctx, const Affine& toTarget, float pixelsPerUnit) override;
  std::unique_ptr<Component> Clone() const override;
  void HashState(StateHash& hash) const override;

 private:
  TextAnchor alignment_ = TextAnchor::Center;
  bool wrap_ = true;
};

// Calls its listeners when a touch or click starts and ends on its rectangle.
class UIButton : public UIElement {
 public:
  void AddListener(std::function<void()> listener) { listeners_.push_back(std::move(listener)); }
  void RemoveAllListeners() { listeners_.clear(); }
  bool Interactable() const { return interactable_; }
  void SetInteractable(bool i) { interactable_ = i; }
  bool Pressed() const { return pressed_; }
  // Darkens the sibling UIImage while pressed.
  float PressedTint() const { return pressedTint_; }
  void SetPressedTint(float t) { pressedTint_ = t; }
  // Runs the listeners as a click would.
  void Click();

  void SetPressed(bool p) { pressed_ = p; }
  std::unique_ptr<Component> Clone() const override;
  void HashState(StateHash& hash) const override;

 private:
  std::vector<std::function<void()>> listeners_;
  bool interactable_ = true;
  bool pressed_ = false;
  float pressedTint_ = 0.8f;
};

// Lays its active child elements out in a grid: left to right, then top to bottom, centred.
class GridLayout : public UIElement {
 public:
  Vec2 cellSize{100, 100};
  Vec2 spacing{10, 10};
  int columns = 3;
  void Arrange();
  std::unique_ptr<Component> Clone() const override;
};

}  // namespace engine
