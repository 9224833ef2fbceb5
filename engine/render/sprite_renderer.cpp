/*
 * Turns a sprite into a quad in the world. Corners places the region around its pivot and sends
 * the four points through the object's matrix; Draw hands them to the context and WorldBounds
 * encloses them in a box. Corners dereferences the sprite, so both callers test for null first.
 */
#include "engine/render/sprite_renderer.h"

#include <algorithm>

#include "engine/core/scene_object.h"
#include "engine/render/draw_context.h"

namespace engine {

void SpriteRenderer::Corners(Vec3 out[4]) const {
  Vec2 size = sprite_->Size();
  // A 2 by 1 sprite with pivot (0.5, 0) spans x from -1 to 1 and y from 0 to 1.
  float l = -sprite_->pivot.x * size.x, r = l + size.x;
  float b = -sprite_->pivot.y * size.y, t = b + size.y;
  // Mirroring about the pivot: the picture's left edge lands where its right edge was.
  if (flipX_) l = -l, r = -r;
  if (flipY_) b = -b, t = -t;
  const Affine& m = transform().LocalToWorld();
  out[0] = m.Apply({l, b, 0});
  out[1] = m.Apply({r, b, 0});
  out[2] = m.Apply({r, t, 0});
  out[3] = m.Apply({l, t, 0});
}

void SpriteRenderer::Draw(DrawContext& ctx) {
  if (!sprite_ || !sprite_->image) return;
  Vec3 c[4];
  Corners(c);
  SDL_Rect src{sprite_->x, sprite_->y, sprite_->w, sprite_->h};
  ctx.DrawImageQuad(*sprite_->image, src, c, color_);
}

Bounds SpriteRenderer::WorldBounds() const {
  if (!sprite_) return {transform().Position(), {}};
  Vec3 c[4];
  Corners(c);
  Vec3 lo = c[0], hi = c[0];
  for (auto& p : c) {
    lo = {std::min(lo.x, p.x), std::min(lo.y, p.y), std::min(lo.z, p.z)};
    hi = {std::max(hi.x, p.x), std::max(hi.y, p.y), std::max(hi.z, p.z)};
  }
  // Bounds take a centre and half extents, hence both halvings.
  return {(lo + hi) * 0.5f, (hi - lo) * 0.5f};
}

std::unique_ptr<Component> SpriteRenderer::Clone() const {
  auto s = std::make_unique<SpriteRenderer>(sprite_);
  s->color_ = color_;
  s->flipX_ = flipX_;
  s->flipY_ = flipY_;
  CopyRenderableFieldsTo(*s);
  return s;
}

}  // namespace engine
