#pragma once
// Text to pictures with SDL_ttf. A chain of fonts, Noto Sans then Noto Sans CJK, so that every
// language of the game renders: each character takes the first font that has it.
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/image.h"

namespace engine {

enum class TextAlign { Left, Center, Right };

struct TextStyle {
  int pixelSize = 32;
  bool bold = false;
  int wrapWidth = 0;  // pixels; 0 = no wrapping
  TextAlign align = TextAlign::Center;
  float lineSpacing = 1.0f;
  bool operator==(const TextStyle&) const = default;
};

class Fonts {
 public:
  // Which CJK face to prefer: "ja", "ko", "zh" (Simplified) — the glyph shapes differ.
  static void SetCjkPreference(std::string_view language);
  // White text on transparent; null for empty text. Cached, the least recently used dropped
  // beyond 256 texts or 8 MiB of pictures.
  static std::shared_ptr<Image> Render(std::string_view utf8, const TextStyle& style);
  // Size in pixels the text would take.
  static void Measure(std::string_view utf8, const TextStyle& style, int* width, int* height);
  // Characters (other than spaces and controls) that no font of the chain can draw.
  static std::vector<char32_t> MissingGlyphs(std::string_view utf8);
  // Forgets rendered texts that nobody holds (a scene has unloaded).
  static void ReleaseUnused();
  // What is kept: open faces (at most 16), rendered texts and their bytes.
  static size_t OpenFaceCount();
  static size_t CachedTextCount();
  static size_t CachedTextBytes();
  static void Shutdown();
};

std::vector<char32_t> DecodeUtf8(std::string_view s);
std::string EncodeUtf8(const std::vector<char32_t>& cps);

}  // namespace engine
