/*
 * Places UI elements in their canvas, draws images and text, runs button listeners and arranges
 * grids. The canvas passes the result of CanvasMatrix or WorldMatrix to DrawElement, and hit tests
 * invert the same matrices, so what is drawn and what is touched line up. The Clone methods copy
 * their own fields and leave the shared rectangle fields to CopyElementFieldsTo.
 */
#include "engine/ui/ui_element.h"

#include <algorithm>
#include <cmath>

#include "engine/core/scene_object.h"
#include "engine/render/draw_context.h"
#include "engine/ui/canvas.h"

namespace engine {

// Ancestors are searched first, nearest first; a canvas on the element's own object counts only
// when no ancestor has one.
Canvas* UIElement::GetCanvas() const {
  for (Transform* t = transform().Parent(); t; t = t->Parent())
    if (Canvas* c = t->sceneObject().GetComponent<Canvas>()) return c;
  return sceneObject().GetComponent<Canvas>();
}

Affine UIElement::CanvasMatrix() const {
  Canvas* canvas = GetCanvas();
  if (!canvas) return transform().LocalToWorld();
  // Applied right to left: element space to world, then world to canvas space. This cancels the
  // canvas object's own transform.
  Affine m = canvas->transform().WorldToLocal() * transform().LocalToWorld();
  if (canvas->Mode() == CanvasMode::ScreenOverlay) {
    // The anchor of the top-level element moves it and everything below it.
    const Transform* top = &transform();
    while (top->Parent() && &top->Parent()->sceneObject() != &canvas->sceneObject()) top = top->Parent();
    if (UIElement* e = top->sceneObject().GetComponent<UIElement>()) {
      Vec2 size = canvas->OverlaySize();
      // Added to the finished translation, so the element's own rotation and scale do not affect
      // it. With an overlay of 1600 x 720 units, anchor (-0.5, 0.5) shifts by (-800, 360).
      m.t = m.t + Vec3{e->Anchor().x * size.x, e->Anchor().y * size.y, 0};
    }
  }
  return m;
}

Affine UIElement::WorldMatrix() const { return transform().LocalToWorld(); }

bool UIElement::ContainsCanvasPoint(Vec2 p) const {
  // Going back to local space turns a rotated or scaled element into a plain centred rectangle, so
  // half sizes suffice. Points on the edge count as inside.
  Vec3 local = CanvasMatrix().Inverse().Apply({p.x, p.y, 0});
  return std::abs(local.x) <= size_.x / 2 && std::abs(local.y) <= size_.y / 2;
}

// ---------------------------------------------------------------- image

void UIImage::SetNativeSize() {
  if (sprite_) SetSize({static_cast<float>(sprite_->w), static_cast<float>(sprite_->h)});
}

void UIImage::DrawElement(DrawContext& ctx, const Affine& m, float /*pixelsPerUnit*/) {
  Vec2 s = Size();
  float w = s.x, h = s.y;
  if (preserveAspect_ && sprite_ && sprite_->w > 0 && sprite_->h > 0) {
    float aspect = static_cast<float>(sprite_->w) / static_cast<float>(sprite_->h);
    // Shrinks the side that is too long: a square sprite in a 200 x 100 rectangle has aspect 1,
    // and 2 > 1, so the width becomes 100.
    if (w / h > aspect) w = h * aspect;
    else h = w / aspect;
  }
  // Corners run bottom-left, bottom-right, top-right, top-left, with y up.
  Vec3 c[4] = {m.Apply({-w / 2, -h / 2, 0}), m.Apply({w / 2, -h / 2, 0}), m.Apply({w / 2, h / 2, 0}),
               m.Apply({-w / 2, h / 2, 0})};
  Color tint = color_;
  if (auto* b = sceneObject().GetComponent<UIButton>(); b && b->Pressed())
    tint = {tint.r * b->PressedTint(), tint.g * b->PressedTint(), tint.b * b->PressedTint(), tint.a};
  if (sprite_ && sprite_->image) {
    SDL_Rect src{sprite_->x, sprite_->y, sprite_->w, sprite_->h};
    ctx.DrawImageQuad(*sprite_->image, src, c, tint);
  } else {
    auto white = Images::White();
    SDL_Rect src{0, 0, white->Width(), white->Height()};
    ctx.DrawImageQuad(*white, src, c, tint);
  }
}

std::unique_ptr<Component> UIImage::Clone() const {
  auto i = std::make_unique<UIImage>(sprite_);
  i->color_ = color_;
  i->preserveAspect_ = preserveAspect_;
  CopyElementFieldsTo(*i);
  return i;
}

// ---------------------------------------------------------------- text

void UIText::DrawElement(DrawContext& ctx, const Affine& m, float pixelsPerUnit) {
  if (text_.empty() || fontSize_ <= 0 || pixelsPerUnit <= 1e-4f) return;
  TextStyle style;
  // Glyphs are sized for the real screen pixels and scaled back by unitsPerPixel below. Font size
  // 36 at 1.5 pixels per unit gives 54 pixels and 36 / 54 units per pixel. When the minimum of 4
  // applies, the same division keeps the text at its intended size.
  style.pixelSize = std::max(4, static_cast<int>(std::lround(fontSize_ * pixelsPerUnit)));
  style.bold = bold_;
  Vec2 s = Size();
  style.wrapWidth = wrap_ ? static_cast<int>(s.x * pixelsPerUnit) : 0;
  Vec2 off = AnchorOffset(alignment_);  // -1..0 of the text box
  style.align = off.x == 0 ? TextAlign::Left : off.x == -1 ? TextAlign::Right : TextAlign::Center;
  // The matching point of the rectangle: TopLeft text sits in the rectangle's top-left corner.
  Vec3 point{(-off.x - 0.5f) * s.x, (-off.y - 0.5f) * s.y, 0};
  Affine at = m;
  at.t = m.Apply(point);
  float unitsPerPixel = fontSize_ / static_cast<float>(style.pixelSize);
  if (shadow_.a > 0) {
    // Drawn before the text so the text covers it. The offset is in local units and turns with the
    // element, and multiplying the alphas makes the shadow fade along with the text.
    Affine sh = at;
    sh.t = m.Apply(point + Vec3(shadowOffset_));
    DrawTextBox(ctx, sh, text_, style, unitsPerPixel, alignment_, shadow_.WithAlpha(shadow_.a * color_.a));
  }
  DrawTextBox(ctx, at, text_, style, unitsPerPixel, alignment_, color_);
}

std::unique_ptr<Component> UIText::Clone() const {
  auto t = std::make_unique<UIText>();
  // Assigns just the TextContent base; the fields of UIText and UIElement follow separately.
  static_cast<TextContent&>(*t) = *this;
  t->alignment_ = alignment_;
  t->wrap_ = wrap_;
  CopyElementFieldsTo(*t);
  return t;
}

// ---------------------------------------------------------------- button

void UIButton::Click() {
  auto listeners = listeners_;  // a listener may add or clear listeners
  // A listener may also destroy this button. The reference then turns null and the loop stops,
  // while the local copy keeps the running function alive. Listeners added during a click first
  // run on the next one.
  Ref<UIButton> self = this;
  for (auto& l : listeners) {
    if (!self) return;
    if (l) l();
  }
}

std::unique_ptr<Component> UIButton::Clone() const {
  // pressed_ is left out, so a clone made during a press starts released.
  auto b = std::make_unique<UIButton>();
  b->listeners_ = listeners_;
  b->interactable_ = interactable_;
  b->pressedTint_ = pressedTint_;
  CopyElementFieldsTo(*b);
  return b;
}

// ---------------------------------------------------------------- grid

void GridLayout::Arrange() {
  std::vector<SceneObject*> items;
  for (Transform* child : transform().Children())
    if (child->sceneObject().ActiveSelf() && child->sceneObject().GetComponent<UIElement>())
      items.push_back(&child->sceneObject());
  if (items.empty() || columns <= 0) return;
  int n = static_cast<int>(items.size());
  // With fewer items than columns the width covers just the items, so a short single row is still
  // centred. Rows round up: 7 items in 3 columns give (7 + 2) / 3 = 3, and the last row fills from
  // the left.
  int cols = std::min(columns, n);
  int rows = (n + columns - 1) / columns;
  float totalW = cols * cellSize.x + (cols - 1) * spacing.x;
  float totalH = rows * cellSize.y + (rows - 1) * spacing.y;
  for (int i = 0; i < n; ++i) {
    int row = i / columns, col = i % columns;
    // Cell centres: 3 columns of 100 with spacing 10 are 320 wide, so x is -110, 0 and 110. Row 0
    // is at the top, since y falls as the row grows.
    float x = -totalW / 2 + cellSize.x / 2 + col * (cellSize.x + spacing.x);
    float y = totalH / 2 - cellSize.y / 2 - row * (cellSize.y + spacing.y);
    Vec3 lp = items[static_cast<size_t>(i)]->transform().LocalPosition();
    items[static_cast<size_t>(i)]->transform().SetLocalPosition({x, y, lp.z});
    for (UIElement* e : items[static_cast<size_t>(i)]->GetComponents<UIElement>()) e->SetSize(cellSize);
  }
}

std::unique_ptr<Component> GridLayout::Clone() const {
  auto g = std::make_unique<GridLayout>();
  g->cellSize = cellSize;
  g->spacing = spacing;
  g->columns = columns;
  CopyElementFieldsTo(*g);
  return g;
}

}  // namespace engine
