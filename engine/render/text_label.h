#pragma once
// Text drawn in the world, anchored at its object's position. Font size is in art pixels
// (100 per world unit), so a 50 px label is half a unit tall whatever the screen.
#include <string>

#include "engine/render/font.h"
#include "engine/render/renderable.h"

namespace engine {

enum class TextAnchor { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

// Offset of the box's lower-left corner from the anchor point, as a fraction of the box size.
Vec2 AnchorOffset(TextAnchor anchor);

class TextLabel : public Renderable {
 public:
  TextLabel() = default;
  explicit TextLabel(std::string text, float fontSize = 48) : text_(std::move(text)), fontSize_(fontSize) {}

  const std::string& Text() const { return text_; }
  void SetText(std::string t) { text_ = std::move(t); }
  Color GetColor() const { return color_; }
  void SetColor(Color c) { color_ = c; }
  void SetAlpha(float a) { color_.a = a; }
  float FontSize() const { return fontSize_; }
  void SetFontSize(float s) { fontSize_ = s > 0 ? s : 0; }
  bool Bold() const { return bold_; }
  void SetBold(bool b) { bold_ = b; }
  TextAnchor Anchor() const { return anchor_; }
  void SetAnchor(TextAnchor a) { anchor_ = a; }
  TextAlign Alignment() const { return align_; }
  void SetAlignment(TextAlign a) { align_ = a; }
  // Wrap width in world units; 0 = no wrapping.
  float MaxWidth() const { return maxWidth_; }
  void SetMaxWidth(float w) { maxWidth_ = w; }
  // A darker copy drawn behind, for legibility over busy art.
  void SetShadow(Color c, Vec2 offsetWorld) {
    shadow_ = c;
    shadowOffset_ = offsetWorld;
  }

  // Size of the text box in local world units.
  Vec2 LocalSize() const;
  void Draw(DrawContext& ctx) override;
  Bounds WorldBounds() const override;
  std::unique_ptr<Component> Clone() const override;

 private:
  TextStyle StyleAt(float pixelsPerArtPixel) const;

  std::string text_;
  float fontSize_ = 48;
  Color color_ = Color::White();
  bool bold_ = true;
  TextAnchor anchor_ = TextAnchor::Center;
  TextAlign align_ = TextAlign::Center;
  float maxWidth_ = 0;
  Color shadow_ = Color::Clear();
  Vec2 shadowOffset_;
};

// Draws a text picture on the quad of its box (shared by world labels and UI texts).
// `toWorld` maps the text's local space (in world units) to the world.
void DrawTextBox(DrawContext& ctx, const Affine& toWorld, const std::string& text, const TextStyle& style,
                 float unitsPerPixel, TextAnchor anchor, Color color);

}  // namespace engine
