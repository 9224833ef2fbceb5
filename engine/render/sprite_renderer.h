#pragma once
// Draws a sprite at its object's transform, tinted by a colour (alpha included).
#include "engine/render/renderable.h"
#include "engine/render/sprite.h"

namespace engine {

class SpriteRenderer : public Renderable {
 public:
  SpriteRenderer() = default;
  explicit SpriteRenderer(SpritePtr sprite) : sprite_(std::move(sprite)) {}

  const SpritePtr& GetSprite() const { return sprite_; }
  void SetSprite(SpritePtr sprite) { sprite_ = std::move(sprite); }
  Color GetColor() const { return color_; }
  void SetColor(Color c) { color_ = c; }
  // Keeps red, green and blue.
  void SetAlpha(float a) { color_.a = a; }
  bool FlipX() const { return flipX_; }
  void SetFlipX(bool f) { flipX_ = f; }
  bool FlipY() const { return flipY_; }
  void SetFlipY(bool f) { flipY_ = f; }
  // Local size of the drawn sprite in world units (before the transform's scale).
  Vec2 LocalSize() const { return sprite_ ? sprite_->Size() : Vec2{}; }

  void Draw(DrawContext& ctx) override;
  Bounds WorldBounds() const override;
  std::unique_ptr<Component> Clone() const override;
  void HashState(StateHash& hash) const override;

 private:
  void Corners(Vec3 out[4]) const;

  SpritePtr sprite_;
  Color color_ = Color::White();
  bool flipX_ = false, flipY_ = false;
};

}  // namespace engine
