/*
 * Draws text as a picture on a quad and measures the box it fills. Draw derives the font's pixel
 * size from the on-screen scale, then converts the picture back to world units, so resolution
 * changes sharpness but not size. LocalSize and WorldBounds measure at one pixel per art pixel
 * instead and need no draw context. AnchorOffset places the box for both drawing and bounds.
 */
#include "engine/render/text_label.h"

#include <algorithm>
#include <cmath>

#include "engine/core/scene_object.h"
#include "engine/render/draw_context.h"

namespace engine {

Vec2 AnchorOffset(TextAnchor anchor) {
  switch (anchor) {
    case TextAnchor::TopLeft: return {0, -1};
    case TextAnchor::Top: return {-0.5f, -1};
    case TextAnchor::TopRight: return {-1, -1};
    case TextAnchor::Left: return {0, -0.5f};
    case TextAnchor::Center: return {-0.5f, -0.5f};
    case TextAnchor::Right: return {-1, -0.5f};
    case TextAnchor::BottomLeft: return {0, 0};
    case TextAnchor::Bottom: return {-0.5f, 0};
    case TextAnchor::BottomRight: return {-1, 0};
  }
  return {-0.5f, -0.5f};
}

void DrawTextBox(DrawContext& ctx, const Affine& toWorld, const std::string& text, const TextStyle& style,
                 float unitsPerPixel, TextAnchor anchor, Color color) {
  if (text.empty() || color.a <= 0.002f) return;
  auto image = Fonts::Render(text, style);
  if (!image) return;
  float w = image->Width() * unitsPerPixel, h = image->Height() * unitsPerPixel;
  Vec2 off = AnchorOffset(anchor);
  float l = off.x * w, b = off.y * h;
  Vec3 corners[4] = {toWorld.Apply({l, b, 0}), toWorld.Apply({l + w, b, 0}), toWorld.Apply({l + w, b + h, 0}),
                     toWorld.Apply({l, b + h, 0})};
  SDL_Rect src{0, 0, image->Width(), image->Height()};
  ctx.DrawImageQuad(*image, src, corners, color);
}

TextStyle TextLabel::StyleAt(float pixelsPerArtPixel) const {
  TextStyle s;
  // Font size 48 at a scale of 0.5 gives 24 pixels; tiny text stays at 4.
  s.pixelSize = std::max(4, static_cast<int>(std::lround(fontSize_ * pixelsPerArtPixel)));
  s.bold = bold_;
  s.align = align_;
  // The wrap width follows the same scale as the font: 2 units at 0.5 wrap at 100 pixels.
  s.wrapWidth = maxWidth_ > 0 ? static_cast<int>(maxWidth_ * 100 * pixelsPerArtPixel) : 0;
  return s;
}

Vec2 TextLabel::LocalSize() const {
  int w = 0, h = 0;
  Fonts::Measure(text_, StyleAt(1.0f), &w, &h);
  return {w / 100.0f, h / 100.0f};
}

void TextLabel::Draw(DrawContext& ctx) {
  // Render at the size the text has on screen, so it stays crisp at any resolution.
  const Affine& m = transform().LocalToWorld();
  // The root of the determinant is the mean scale of the two axes and ignores rotation: scales 2
  // and 8 give 4.
  float worldScale = std::sqrt(std::abs(m.m[0][0] * m.m[1][1] - m.m[1][0] * m.m[0][1]));
  float pixelsPerArtPixel = ctx.Scale() * worldScale / 100.0f;
  if (pixelsPerArtPixel <= 1e-4f || fontSize_ <= 0) return;
  TextStyle style = StyleAt(pixelsPerArtPixel);
  // Divides by the rounded pixel size, not the exact one, so rounding and the minimum of 4 leave
  // the world size alone. Size 48 drawn at 24 pixels gives 0.02 units per pixel.
  float unitsPerPixel = fontSize_ / 100.0f / static_cast<float>(style.pixelSize);
  if (shadow_.a > 0) {
    Affine shifted = m;
    // Added after the matrix, so the object's rotation and scale don't affect the shadow's offset.
    shifted.t = shifted.t + Vec3(shadowOffset_);
    // Multiplying the alphas makes the shadow fade out with the text.
    DrawTextBox(ctx, shifted, text_, style, unitsPerPixel, anchor_, shadow_.WithAlpha(shadow_.a * color_.a));
  }
  DrawTextBox(ctx, m, text_, style, unitsPerPixel, anchor_, color_);
}

Bounds TextLabel::WorldBounds() const {
  Vec2 size = LocalSize();
  Vec2 off = AnchorOffset(anchor_);
  Vec3 centre = transform().TransformPoint({off.x * size.x + size.x / 2, off.y * size.y + size.y / 2, 0});
  Vec3 s = transform().LossyScale();
  return {centre, {std::abs(size.x * s.x) / 2, std::abs(size.y * s.y) / 2, 0}};
}

std::unique_ptr<Component> TextLabel::Clone() const {
  auto t = std::make_unique<TextLabel>();
  // Copies the whole text part through its base class, leaving only the label's own fields to list
  // below.
  static_cast<TextContent&>(*t) = *this;
  t->anchor_ = anchor_;
  t->align_ = align_;
  t->maxWidth_ = maxWidth_;
  CopyRenderableFieldsTo(*t);
  return t;
}

}  // namespace engine
