#include "engine/render/font.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <list>
#include <map>
#include <tuple>

#include "engine/core/log.h"
#include "engine/render/assets.h"
#include "engine/render/scene_art.h"

namespace engine {

std::vector<char32_t> DecodeUtf8(std::string_view s) {
  std::vector<char32_t> out;
  size_t i = 0;
  while (i < s.size()) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    // The lead byte gives the sequence length; 0 marks a stray continuation byte or an invalid
    // lead.
    int len = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
    // A bad or cut-off sequence yields one replacement character and skips a single byte, so
    // decoding picks up again at the next valid lead byte.
    if (len == 0 || i + static_cast<size_t>(len) > s.size()) {
      out.push_back(0xFFFD);
      ++i;
      continue;
    }
    char32_t cp = len == 1 ? c : len == 2 ? (c & 0x1F) : len == 3 ? (c & 0x0F) : (c & 0x07);
    bool ok = true;
    for (int k = 1; k < len; ++k) {
      unsigned char cc = static_cast<unsigned char>(s[i + static_cast<size_t>(k)]);
      if ((cc >> 6) != 2) ok = false;
      // Each continuation byte adds six bits: E2 82 AC gives 2, then 0x82, then 0x20AC.
      cp = (cp << 6) | (cc & 0x3F);
    }
    out.push_back(ok ? cp : 0xFFFD);
    i += ok ? static_cast<size_t>(len) : 1;
  }
  return out;
}

// Reverses DecodeUtf8 by choosing the length from the size of the code point: U+00E9 becomes C3
// A9.
std::string EncodeUtf8(const std::vector<char32_t>& cps) {
  std::string out;
  for (char32_t cp : cps) {
    if (cp < 0x80) {
      out += static_cast<char>(cp);
    } else if (cp < 0x800) {
      out += static_cast<char>(0xC0 | (cp >> 6));
      out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
      out += static_cast<char>(0xE0 | (cp >> 12));
      out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
      out += static_cast<char>(0xF0 | (cp >> 18));
      out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
      out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (cp & 0x3F));
    }
  }
  return out;
}

namespace {

struct FaceFile {
  std::string path;
  long index;
};

const char* kLatinRegular[] = {"/usr/share/fonts/truetype/noto/NotoSans-Regular.ttf"};
const char* kLatinBold[] = {"/usr/share/fonts/truetype/noto/NotoSans-Bold.ttf"};
const char* kCjkRegular[] = {"/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc"};
const char* kCjkBold[] = {"/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc"};

// Faces open at once: one per (face, weight, pixel size), and a text that grows in a tween asks
// for a new size every frame, so only the recently used stay open. A Latin face costs about
// 200 KB, a CJK one 2.6 MB: CJK faces open only for texts that need their glyphs.
constexpr size_t kOpenFaces = 16;
constexpr size_t kOpenCjkFaces = 4;
// Rendered texts kept for the next frames: their pictures' bytes (pixels or texture).
constexpr size_t kTextCacheBytes = 8u << 20;
constexpr size_t kTextCacheEntries = 256;

struct FontState {
  bool initialised = false;
  bool failed = false;
  long cjkIndex = 0;  // JP 0, KR 1, SC 2 in the collection
  struct OpenFace {
    TTF_Font* font = nullptr;
    uint64_t lastUse = 0;
  };
  std::map<std::tuple<int, bool, int>, OpenFace> open;  // (face slot, bold, size)
  // Ascent and descent of every face size met, kept after the face closes: every text lines up
  // on the taller CJK ascent whether or not it has CJK characters.
  std::map<std::tuple<int, bool, int>, std::pair<int, int>> metrics;
  uint64_t useClock = 0;
  struct Entry {
    std::string text;
    TextStyle style;
    std::shared_ptr<Image> image;
  };
  std::list<Entry> cache;  // most recent first
};

FontState& S() {
  static FontState s;
  return s;
}

// Closes the least recently used faces beyond the limit. Called only on entry to Fonts, so no
// face that a call is still using is ever closed under it.
void TrimOpenFaces() {
  auto& s = S();
  for (int slot : {0, 1}) {
    size_t limit = slot == 0 ? kOpenFaces : kOpenCjkFaces;
    for (;;) {
      size_t count = 0;
      auto oldest = s.open.end();
      for (auto it = s.open.begin(); it != s.open.end(); ++it) {
        if (std::get<0>(it->first) != slot) continue;
        ++count;
        if (oldest == s.open.end() || it->second.lastUse < oldest->second.lastUse) oldest = it;
      }
      if (count <= limit) break;
      if (oldest->second.font) TTF_CloseFont(oldest->second.font);
      s.open.erase(oldest);
    }
  }
}

size_t TextCacheBytes() {
  size_t total = 0;
  for (auto& e : S().cache) total += e.image->Bytes();
  return total;
}

// A failed start is remembered, so later calls return at once and the error is logged a single
// time.
bool Init() {
  auto& s = S();
  if (s.initialised) return true;
  if (s.failed) return false;
  if (!TTF_WasInit() && TTF_Init() != 0) {
    LogError(std::string("text rendering unavailable: ") + TTF_GetError());
    s.failed = true;
    return false;
  }
  s.initialised = true;
  return true;
}

// A build that ships its own copies of the faces (the web's, cut down to the game's texts)
// has them under fonts/ in the asset folder; elsewhere the system's are used.
const std::string& FacePath(const char* systemPath) {
  static std::map<std::string, std::string, std::less<>> resolved;
  if (auto it = resolved.find(systemPath); it != resolved.end()) return it->second;
  std::error_code ec;
  auto bundled = AssetPath("fonts/" + std::filesystem::path(systemPath).filename().string());
  std::string path = std::filesystem::is_regular_file(bundled, ec) ? bundled.string() : std::string(systemPath);
  return resolved.emplace(systemPath, std::move(path)).first->second;
}

// slot 0 = Latin/Cyrillic/Vietnamese, 1 = CJK
TTF_Font* Font(int slot, bool bold, int size) {
  auto& s = S();
  size = std::clamp(size, 4, 512);
  auto key = std::make_tuple(slot, bold, size);
  if (auto it = s.open.find(key); it != s.open.end()) {
    it->second.lastUse = ++s.useClock;
    return it->second.font;
  }
  const std::string& path =
      FacePath(slot == 0 ? (bold ? kLatinBold[0] : kLatinRegular[0]) : (bold ? kCjkBold[0] : kCjkRegular[0]));
  long index = slot == 0 ? 0 : s.cjkIndex;
  TTF_Font* f = TTF_OpenFontIndex(path.c_str(), size, index);
  if (!f && bold) f = TTF_OpenFontIndex(FacePath(slot == 0 ? kLatinRegular[0] : kCjkRegular[0]).c_str(), size, index);
  if (!f) LogError("cannot open font " + path + ": " + TTF_GetError());
  if (f) s.metrics[key] = {TTF_FontAscent(f), TTF_FontDescent(f)};
  s.open[key] = {f, ++s.useClock};
  return f;
}

// Ascent and descent of a face size, or null when the face cannot be opened. A face opened only
// to learn them is closed again at once (the CJK face for a Latin text).
const std::pair<int, int>* Metrics(int slot, bool bold, int size) {
  auto& s = S();
  size = std::clamp(size, 4, 512);
  auto key = std::make_tuple(slot, bold, size);
  if (auto it = s.metrics.find(key); it != s.metrics.end()) return &it->second;
  bool wasOpen = s.open.count(key) > 0;
  if (!Font(slot, bold, size)) return nullptr;
  if (!wasOpen && slot == 1) {
    TTF_CloseFont(s.open[key].font);
    s.open.erase(key);
  }
  auto it = s.metrics.find(key);
  return it == s.metrics.end() ? nullptr : &it->second;
}

bool IsCombining(char32_t cp) {
  return (cp >= 0x0300 && cp <= 0x036F) || (cp >= 0x1AB0 && cp <= 0x1AFF) || (cp >= 0x1DC0 && cp <= 0x1DFF) ||
         (cp >= 0x20D0 && cp <= 0x20FF) || (cp >= 0xFE20 && cp <= 0xFE2F);
}

bool Provided(TTF_Font* f, char32_t cp) { return f && TTF_GlyphIsProvided32(f, static_cast<Uint32>(cp)); }

struct Run {
  int slot;
  std::string text;
};

std::vector<Run> SplitRuns(const std::vector<char32_t>& cps, bool bold, int size) {
  TTF_Font* latin = Font(0, bold, size);
  TTF_Font* cjk = nullptr;  // opened for the first character Latin lacks
  std::vector<Run> runs;
  int current = -1;
  std::vector<char32_t> buf;
  for (char32_t cp : cps) {
    int slot;
    if (IsCombining(cp) && current >= 0) slot = current;  // marks stay with their letter
    else if (cp == ' ' && current >= 0) slot = current;
    else if (Provided(latin, cp)) slot = 0;
    else if (Provided(cjk ? cjk : (cjk = Font(1, bold, size)), cp)) slot = 1;
    else slot = 0;  // drawn as the font's missing-glyph box
    if (slot != current && !buf.empty()) {
      runs.push_back({current, EncodeUtf8(buf)});
      buf.clear();
    }
    current = slot;
    buf.push_back(cp);
  }
  if (!buf.empty()) runs.push_back({current, EncodeUtf8(buf)});
  return runs;
}

// Adds up the run widths, split the same way as in Render. A run whose font is unavailable adds
// nothing.
int LineWidth(const std::vector<char32_t>& line, bool bold, int size) {
  int total = 0;
  for (auto& run : SplitRuns(line, bold, size)) {
    int w = 0, h = 0;
    if (TTF_Font* f = Font(run.slot, bold, size)) TTF_SizeUTF8(f, run.text.c_str(), &w, &h);
    total += w;
  }
  return total;
}

// CJK text has no spaces between words, so a line may break after any code point from 0x2E80 up.
bool BreakableAfter(char32_t cp) { return cp == ' ' || cp >= 0x2E80; }

// Splits at newlines, drops carriage returns, then wraps greedily if a width is set. There is at
// least one line, even for empty text.
std::vector<std::vector<char32_t>> Layout(const std::vector<char32_t>& cps, const TextStyle& style) {
  std::vector<std::vector<char32_t>> lines(1);
  for (char32_t cp : cps) {
    if (cp == '\n') lines.emplace_back();
    else if (cp != '\r') lines.back().push_back(cp);
  }
  if (style.wrapWidth <= 0) return lines;
  std::vector<std::vector<char32_t>> wrapped;
  for (auto& line : lines) {
    std::vector<char32_t> current;
    // Counts the code points up to and including the latest break position; 0 means there is none
    // yet.
    size_t lastBreak = 0;
    for (char32_t cp : line) {
      current.push_back(cp);
      // The size check lets a single character wider than the limit stand on its own line instead
      // of being pushed on forever.
      if (current.size() > 1 && LineWidth(current, style.bold, style.pixelSize) > style.wrapWidth) {
        if (lastBreak > 0) {
          // If "ab cd" overflows at "d", lastBreak is 3: "ab " loses its trailing space and is
          // emitted, and "cd" starts the next line.
          std::vector<char32_t> head(current.begin(), current.begin() + static_cast<long>(lastBreak));
          std::vector<char32_t> tail(current.begin() + static_cast<long>(lastBreak), current.end());
          while (!head.empty() && head.back() == ' ') head.pop_back();
          wrapped.push_back(head);
          current.swap(tail);
        } else {
          // With nowhere to break, the word is cut just before the character that overflowed.
          char32_t last = current.back();
          current.pop_back();
          wrapped.push_back(current);
          current = {last};
        }
        // The old position referred to the previous line. The carried-over text holds no earlier
        // break, because the split was made at the latest one.
        lastBreak = 0;
      }
      if (BreakableAfter(cp)) lastBreak = current.size();
    }
    wrapped.push_back(current);
  }
  return wrapped;
}

}  // namespace

void Fonts::SetCjkPreference(std::string_view language) {
  long index = language == "ko" ? 1 : language == "zh" ? 2 : 0;
  auto& s = S();
  if (index == s.cjkIndex) return;
  for (auto& [key, face] : s.open)
    if (std::get<0>(key) == 1 && face.font) TTF_CloseFont(face.font);
  for (auto it = s.open.begin(); it != s.open.end();) it = std::get<0>(it->first) == 1 ? s.open.erase(it) : std::next(it);
  s.cjkIndex = index;
  for (auto it = s.metrics.begin(); it != s.metrics.end();) it = std::get<0>(it->first) == 1 ? s.metrics.erase(it) : std::next(it);
  s.cache.clear();
}

void Fonts::Measure(std::string_view utf8, const TextStyle& style, int* width, int* height) {
  *width = *height = 0;
  if (!Init()) return;
  TrimOpenFaces();
  auto lines = Layout(DecodeUtf8(utf8), style);
  TTF_Font* latin = Font(0, style.bold, style.pixelSize);
  int lineHeight = latin ? static_cast<int>(TTF_FontLineSkip(latin) * style.lineSpacing) : style.pixelSize;
  for (auto& l : lines) *width = std::max(*width, LineWidth(l, style.bold, style.pixelSize));
  *height = lineHeight * static_cast<int>(lines.size());
}

namespace {

// The text's pixels: white on transparent, lines aligned within the widest.
SDL_Surface* RenderSurface(std::string_view utf8, const TextStyle& style) {
  auto lines = Layout(DecodeUtf8(utf8), style);
  TTF_Font* latin = Font(0, style.bold, style.pixelSize);
  if (!latin) return nullptr;
  const auto* cjk = Metrics(1, style.bold, style.pixelSize);
  int ascent = std::max(TTF_FontAscent(latin), cjk ? cjk->first : 0);
  int descent = std::min(TTF_FontDescent(latin), cjk ? cjk->second : 0);
  int lineHeight = std::max(static_cast<int>((ascent - descent) * style.lineSpacing), 1);
  std::vector<int> widths;
  int width = 1;
  for (auto& l : lines) {
    widths.push_back(LineWidth(l, style.bold, style.pixelSize));
    width = std::max(width, widths.back());
  }
  int height = lineHeight * static_cast<int>(lines.size());
  SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, width, std::max(height, 1), 32, SDL_PIXELFORMAT_ARGB8888);
  if (!out) return nullptr;
  SDL_FillRect(out, nullptr, 0x00FFFFFF);
  for (size_t li = 0; li < lines.size(); ++li) {
    int x = style.align == TextAlign::Left ? 0
            : style.align == TextAlign::Right ? width - widths[li]
                                               : (width - widths[li]) / 2;
    int top = static_cast<int>(li) * lineHeight;
    for (auto& run : SplitRuns(lines[li], style.bold, style.pixelSize)) {
      TTF_Font* f = Font(run.slot, style.bold, style.pixelSize);
      if (!f) continue;
      SDL_Surface* part = TTF_RenderUTF8_Blended(f, run.text.c_str(), SDL_Color{255, 255, 255, 255});
      if (!part) continue;
      SDL_SetSurfaceBlendMode(part, SDL_BLENDMODE_NONE);
      SDL_Rect dst{x, top + (ascent - TTF_FontAscent(f)), part->w, part->h};
      SDL_BlitSurface(part, nullptr, out, &dst);
      x += part->w;
      SDL_FreeSurface(part);
    }
  }
  return out;
}

}  // namespace

std::shared_ptr<Image> Fonts::Render(std::string_view utf8, const TextStyle& styleIn) {
  if (utf8.empty() || !Init()) return nullptr;
  ReleaseSceneArtOnUnload();
  TrimOpenFaces();
  TextStyle style = styleIn;
  style.pixelSize = std::clamp(style.pixelSize, 4, 512);
  auto& s = S();
  for (auto it = s.cache.begin(); it != s.cache.end(); ++it) {
    if (it->style == style && it->text == utf8) {
      s.cache.splice(s.cache.begin(), s.cache, it);
      return s.cache.front().image;
    }
  }
  SDL_Surface* out = RenderSurface(utf8, style);
  if (!out) return nullptr;
  // Made again from the text once its texture has the pixels and a new renderer needs them.
  Image::Source source = [text = std::string(utf8), style] { return Init() ? RenderSurface(text, style) : nullptr; };
  auto image = std::make_shared<Image>("text:" + std::string(utf8.substr(0, 24)), out, std::move(source));
  s.cache.push_front({std::string(utf8), style, image});
  size_t bytes = TextCacheBytes();
  while (s.cache.size() > 1 && (s.cache.size() > kTextCacheEntries || bytes > kTextCacheBytes)) {
    bytes -= s.cache.back().image->Bytes();
    s.cache.pop_back();
  }
  return image;
}

std::vector<char32_t> Fonts::MissingGlyphs(std::string_view utf8) {
  std::vector<char32_t> missing;
  if (!Init()) return DecodeUtf8(utf8);
  TrimOpenFaces();
  TTF_Font* latin = Font(0, false, 24);
  TTF_Font* cjk = nullptr;
  for (char32_t cp : DecodeUtf8(utf8)) {
    if (cp <= ' ' || cp == 0x00A0 || IsCombining(cp)) continue;
    if (!Provided(latin, cp) && !Provided(cjk ? cjk : (cjk = Font(1, false, 24)), cp)) missing.push_back(cp);
  }
  return missing;
}

void Fonts::ReleaseUnused() {
  // Drawn texts are asked for again each frame; the next scene renders its own.
  S().cache.remove_if([](const FontState::Entry& e) { return e.image.use_count() == 1; });
}

size_t Fonts::OpenFaceCount() { return S().open.size(); }

size_t Fonts::CachedTextCount() { return S().cache.size(); }

size_t Fonts::CachedTextBytes() { return TextCacheBytes(); }

void Fonts::Shutdown() {
  auto& s = S();
  s.cache.clear();
  for (auto& [key, face] : s.open)
    if (face.font) TTF_CloseFont(face.font);
  s.open.clear();
  s.metrics.clear();
  if (s.initialised && TTF_WasInit()) TTF_Quit();
  s.initialised = false;
}

}  // namespace engine
