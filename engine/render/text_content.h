#pragma once
// What a text shows and how, shared by world labels (TextLabel) and UI texts (UIText).
#include <string>

#include "engine/core/math.h"

namespace engine {

class TextContent {
 public:
  TextContent() = default;
  TextContent(std::string text, float fontSize) : text_(std::move(text)), fontSize_(fontSize) {}

  const std::string& Text() const { return text_; }
  void SetText(std::string t) { text_ = std::move(t); }
  Color GetColor() const { return color_; }
  void SetColor(Color c) { color_ = c; }
  void SetAlpha(float a) { color_.a = a; }
  float FontSize() const { return fontSize_; }
  void SetFontSize(float s) { fontSize_ = s > 0 ? s : 0; }
  bool Bold() const { return bold_; }
  void SetBold(bool b) { bold_ = b; }
  // A copy drawn behind, offset (world units for labels, canvas units for UI), for legibility
  // over busy art; alpha 0 means none.
  void SetShadow(Color c, Vec2 offset) {
    shadow_ = c;
    shadowOffset_ = offset;
  }
  Color ShadowColor() const { return shadow_; }
  Vec2 ShadowOffset() const { return shadowOffset_; }

 protected:
  std::string text_;
  float fontSize_ = 36;
  Color color_ = Color::White();
  bool bold_ = true;
  Color shadow_ = Color::Clear();
  Vec2 shadowOffset_;
};

}  // namespace engine
