#pragma once
// Text drawn in the world, anchored at its object's position. Font size is in art pixels
// (100 per world unit), so a 50 px label is half a unit tall whatever the screen.
#include <string>

#include "engine/render/font.h"
#include "engine/render/text_content.h"
#include "engine/render/renderable.h"

namespace engine {

enum class TextAnchor { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

// Offset of the box's lower-left corner from the anchor point, as a fraction of the box size.
Vec2 AnchorOffset(TextAnchor anchor);

class TextLabel : public Renderable, public TextContent {
 public:
  TextLabel() : TextContent("", 48) {}
  explicit TextLabel(std::string text, float fontSize = 48) : TextContent(std::move(text), fontSize) {}

  TextAnchor Anchor() const { return anchor_; }
  void SetAnchor(TextAnchor a) { anchor_ = a; }
  TextAlign Alignment() const { return align_; }
  void SetAlignment(TextAlign a) { align_ = a; }
  // Wrap width in world units; 0 = no wrapping.
  float MaxWidth() const { return maxWidth_; }
  void SetMaxWidth(float w) { maxWidth_ = w; }

  // Size of the text box in local world units.
  Vec2 LocalSize() const;
  void Draw(DrawContext& ctx) override;
  Bounds WorldBounds() const override;
  std::unique_ptr<Component> Clone() const override;
  void HashState(StateHash& hash) const override;

 private:
  TextStyle StyleAt(float pixelsPerArtPixel) const;

  TextAnchor anchor_ = TextAnchor::Center;
  TextAlign align_ = TextAlign::Center;
  float maxWidth_ = 0;
};

// Draws a text picture on the quad of its box (shared by world labels and UI texts).
// `toWorld` maps the text's local space (in world units) to the world.
void DrawTextBox(DrawContext& ctx, const Affine& toWorld, const std::string& text, const TextStyle& style,
                 float unitsPerPixel, TextAnchor anchor, Color color);

}  // namespace engine
