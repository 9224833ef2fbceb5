#pragma once
// A short text drawn with the tiny built-in bitmap font of stb_easy_font, as flat coloured
// triangles in the MeshRenderer of the same object (added when missing). Set `text`, `color`
// and the layout fields at any time: the mesh is rebuilt before the next picture.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/math.h"
#include "engine/render/line_renderer.h"
#include "engine/render/text_label.h"

namespace game {

// A colour as four bytes, red, green, blue, alpha.
struct Color32 {
  uint8_t r = 255, g = 255, b = 255, a = 255;
  constexpr bool operator==(const Color32&) const = default;
  engine::Color ToColor() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }
  static Color32 FromHex(uint32_t rgb, uint8_t alpha = 255) {
    return {static_cast<uint8_t>(rgb >> 16), static_cast<uint8_t>(rgb >> 8), static_cast<uint8_t>(rgb), alpha};
  }
};

// The inked area of a text in font pixels (x right, y down, one line every 12 pixels; digits are
// 4 x 7): rectangles that never overlap, so a half-transparent text blends evenly.
struct TextGlyphs {
  struct Box {
    float x0, y0, x1, y1;
  };
  std::vector<Box> boxes;
  // Ink extent in x, and the line box in y (cap top of the first line to baseline of the last).
  float inkLeft = 0, inkRight = 0, lineTop = 0, lineBottom = 0;
  // Characters the font cannot draw were shown as '?'; the text was cut at kMaxCharacters.
  bool replaced = false, truncated = false;
};

class SimpleTextMesh : public engine::Behaviour {
 public:
  static constexpr size_t kMaxCharacters = 128;
  static constexpr float kCapHeight = 7;  // font pixels of a digit or capital

  std::string text;
  Color32 color;
  // World units per font pixel: 0.08 makes a digit 0.56 units tall.
  float characterSize = 0.1f;
  // Extra stroke width in font pixels, in quarter steps; the font's own strokes are 1 pixel.
  float weight = 0;
  // Which point of the text box sits at `offset` (local space).
  engine::TextAnchor anchor = engine::TextAnchor::Center;
  engine::Vec2 offset;

  void Awake() override;
  void LateUpdate() override;
  std::unique_ptr<Component> Clone() const override;
  // The text and its looks stand for the mesh built from them in the replays' state hash.
  void HashState(engine::StateHash& hash) const override;

  // Rebuilds the mesh now when anything changed since the last build.
  void Refresh();
  engine::MeshRenderer* Renderer();
  // Size of the text box in local units (ink width x line box height).
  engine::Vec2 LocalSize() const;

  // The font's quads for `text`, merged into non-overlapping boxes.
  static TextGlyphs BuildGlyphs(std::string_view text, float weight);

 private:
  struct State {
    std::string text;
    Color32 color;
    float characterSize = 0, weight = 0;
    engine::TextAnchor anchor = engine::TextAnchor::Center;
    engine::Vec2 offset;
    bool operator==(const State&) const = default;
  };
  State Current() const { return {text, color, characterSize, weight, anchor, offset}; }
  void Build();

  State built_;
  bool hasBuilt_ = false;
  engine::Vec2 size_;
  std::string warnedFor_;
};

}  // namespace game
