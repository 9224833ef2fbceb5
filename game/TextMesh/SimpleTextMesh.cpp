/*
 * Turns a short string into flat coloured triangles for a MeshRenderer. Awake and LateUpdate both
 * go through Refresh, which compares the public fields with a snapshot of the last build and calls
 * Build when they differ. Build has BuildGlyphs filter the text and merge the font's quads into
 * boxes in font pixels, then scales, anchors and flips those into local space. A changed field
 * shows in the mesh and in LocalSize only after the next Refresh.
 */
#include "game/TextMesh/SimpleTextMesh.h"

#include <stb_easy_font.h>

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/replay/state_hash.h"

namespace game {

namespace {

// Sub-pixel cells per font pixel: strokes can grow by quarter pixels without overlapping.
constexpr int kCells = 4;
// The font never needs more than 11 quads for one character.
constexpr size_t kBytesPerCharacter = 16 * 64;

// Only printable ASCII has glyphs; stb_easy_font reads out of its tables for anything else.
std::string Printable(std::string_view in, TextGlyphs& g) {
  std::string s;
  s.reserve(std::min(in.size(), SimpleTextMesh::kMaxCharacters));
  for (char ch : in) {
    const auto u = static_cast<unsigned char>(ch);
    // The two bytes C3 A9 give one '?': C3 takes the last branch and A9 is dropped here, before
    // the length check, so it cannot count as a cut.
    if (u >= 0x80 && u < 0xC0) {
      g.replaced = true;  // the rest of a UTF-8 character already shown as '?'
      continue;
    }
    if (s.size() >= SimpleTextMesh::kMaxCharacters) {
      g.truncated = true;
      break;
    }
    if (ch == '\n' || (u >= 32 && u < 127)) {
      s.push_back(ch);
    } else {
      s.push_back('?');
      g.replaced = true;
    }
  }
  return s;
}

}  // namespace

TextGlyphs SimpleTextMesh::BuildGlyphs(std::string_view text, float weight) {
  TextGlyphs g;
  std::string s = Printable(text, g);
  const int lines = 1 + static_cast<int>(std::count(s.begin(), s.end(), '\n'));
  if (!std::isfinite(weight)) weight = 0;
  // Cells added on each side of a stroke: weight 1 gives 1 * 4 / 2 = 2, half a pixel per side, so
  // a 1 pixel stroke becomes 2 wide.
  const int grow = static_cast<int>(std::lround(std::clamp(weight, 0.0f, 2.0f) * kCells / 2));
  g.lineTop = -static_cast<float>(grow) / kCells;
  g.lineBottom = (lines - 1) * 12.0f + kCapHeight + static_cast<float>(grow) / kCells;
  if (s.empty()) return g;

  std::vector<char> vbuf(s.size() * kBytesPerCharacter + 64);
  const int quads = stb_easy_font_print(0, 0, s.data(), nullptr, vbuf.data(), static_cast<int>(vbuf.size()));
  struct Quad {
    int x0, y0, x1, y1;
  };
  std::vector<Quad> q;
  int maxX = 0;
  for (int i = 0; i < quads; ++i) {
    // A quad is four vertices of 16 bytes, 64 in all; vertices 0 and 2 are opposite corners, so
    // their minimum and maximum give the rectangle.
    const float* v0 = reinterpret_cast<const float*>(vbuf.data() + i * 64);
    const float* v2 = reinterpret_cast<const float*>(vbuf.data() + i * 64 + 32);
    Quad k{static_cast<int>(std::lround(std::min(v0[0], v2[0]))), static_cast<int>(std::lround(std::min(v0[1], v2[1]))),
           static_cast<int>(std::lround(std::max(v0[0], v2[0]))), static_cast<int>(std::lround(std::max(v0[1], v2[1])))};
    maxX = std::max(maxX, k.x1);
    q.push_back(k);
  }
  if (q.empty()) return g;  // only spaces

  // Paint every quad, grown by the stroke weight, into one grid of cells...
  const int w = maxX * kCells + 2 * grow + 1;
  const int h = (lines * 12 + 2) * kCells + 2 * grow + 1;
  std::vector<uint8_t> cells(static_cast<size_t>(w) * static_cast<size_t>(h), 0);
  for (const Quad& k : q) {
    // Growth for both sides goes on the right and bottom, as if the grid were shifted by grow, so
    // strokes at 0 need no negative cells. With grow 2 a stroke from 0 to 1 fills cells 0 up to 8
    // (exclusive), which toX maps back to -0.5 and 1.5.
    const int cx0 = std::max(0, k.x0 * kCells), cx1 = std::min(w, k.x1 * kCells + 2 * grow);
    const int cy0 = std::max(0, k.y0 * kCells), cy1 = std::min(h, k.y1 * kCells + 2 * grow);
    for (int y = cy0; y < cy1; ++y)
      std::fill(cells.begin() + y * w + cx0, cells.begin() + y * w + cx1, uint8_t{1});
  }
  // ...and read it back as row runs, stacked into boxes where rows repeat.
  struct Open {
    int x0, x1, y0;
    bool continued;
  };
  std::vector<Open> open;
  auto toX = [&](int c) { return static_cast<float>(c - grow) / kCells; };
  auto close = [&](const Open& o, int yEnd) { g.boxes.push_back({toX(o.x0), toX(o.y0), toX(o.x1), toX(yEnd)}); };
  // The extra pass at y == h finds no runs, so it closes every box still open.
  for (int y = 0; y <= h; ++y) {
    for (Open& o : open) o.continued = false;
    std::vector<Open> started;
    if (y < h) {
      for (int x = 0; x < w;) {
        if (!cells[static_cast<size_t>(y * w + x)]) {
          ++x;
          continue;
        }
        int end = x;
        while (end < w && cells[static_cast<size_t>(y * w + end)]) ++end;
        // A box goes on only while a run has the same two ends; otherwise it closes at this row
        // and a new one starts. Runs in one row are disjoint, so the boxes are too.
        auto it = std::find_if(open.begin(), open.end(), [&](const Open& o) { return o.x0 == x && o.x1 == end; });
        if (it != open.end()) it->continued = true;
        else started.push_back({x, end, y, true});
        x = end;
      }
    }
    for (auto it = open.begin(); it != open.end();) {
      if (it->continued) {
        ++it;
      } else {
        close(*it, y);
        it = open.erase(it);
      }
    }
    open.insert(open.end(), started.begin(), started.end());
  }
  // Start from a real box, not from 0: after a leading space the ink begins right of 0 and inkLeft
  // must follow it.
  g.inkLeft = g.boxes.front().x0;
  g.inkRight = g.boxes.front().x1;
  for (const auto& b : g.boxes) {
    g.inkLeft = std::min(g.inkLeft, b.x0);
    g.inkRight = std::max(g.inkRight, b.x1);
  }
  return g;
}

void SimpleTextMesh::Awake() {
  Renderer();
  Refresh();
}

void SimpleTextMesh::LateUpdate() { Refresh(); }

engine::MeshRenderer* SimpleTextMesh::Renderer() {
  if (auto* r = GetComponent<engine::MeshRenderer>()) return r;
  return sceneObject().AddComponent<engine::MeshRenderer>();
}

void SimpleTextMesh::Refresh() {
  State now = Current();
  // hasBuilt_ forces the first build even if the fields happen to equal a default State.
  if (hasBuilt_ && now == built_) return;
  built_ = std::move(now);
  hasBuilt_ = true;
  Build();
}

engine::Vec2 SimpleTextMesh::LocalSize() const { return size_; }

void SimpleTextMesh::HashState(engine::StateHash& hash) const {
  engine::StateWriter w = hash.Part(engine::StatePart::Render);
  w.Str(text).U64((uint64_t{color.r} << 24) | (uint64_t{color.g} << 16) | (uint64_t{color.b} << 8) | color.a);
  w.Float(characterSize).Float(weight).Int(static_cast<int>(anchor)).V2(offset).Bool(hasBuilt_);
  // The text field may have been set after the last Refresh, so the text actually built is hashed
  // as well.
  if (hasBuilt_) w.Str(built_.text).V2(size_);
}

void SimpleTextMesh::Build() {
  engine::MeshRenderer* mesh = Renderer();
  mesh->generated = true;
  // Emptied first, so the early return below leaves an empty mesh and a zero size.
  mesh->vertices.clear();
  mesh->colors.clear();
  mesh->triangles.clear();
  size_ = {};

  float unit = characterSize;
  if (!std::isfinite(unit) || unit < 0) {
    engine::LogWarning("SimpleTextMesh '" + sceneObject().Name() + "': character size must be a positive number");
    unit = 0;
  }
  TextGlyphs g = BuildGlyphs(text, weight);
  // Build also runs for a new colour or size; remembering the text keeps that from repeating the
  // warning.
  if ((g.replaced || g.truncated) && warnedFor_ != text) {
    warnedFor_ = text;
    engine::LogWarning("SimpleTextMesh '" + sceneObject().Name() + "': " +
                       (g.truncated ? "text cut at " + std::to_string(kMaxCharacters) + " characters" : "") +
                       (g.truncated && g.replaced ? ", " : "") +
                       (g.replaced ? "characters outside printable ASCII shown as '?'" : ""));
  }
  if (g.boxes.empty() || unit == 0) return;

  size_ = {(g.inkRight - g.inkLeft) * unit, (g.lineBottom - g.lineTop) * unit};
  const engine::Vec2 lowerLeft = offset + engine::Vec2{engine::AnchorOffset(anchor).x * size_.x,
                                                       engine::AnchorOffset(anchor).y * size_.y};
  // Font y runs down from the top of the first line; local y runs up.
  auto at = [&](float fx, float fy) {
    // lineBottom lands on lowerLeft.y, so at weight 0 the top of a single line is 7 * unit above
    // it. Descenders hang out below the box that size_ measures.
    return engine::Vec3{lowerLeft.x + (fx - g.inkLeft) * unit, lowerLeft.y + (g.lineBottom - fy) * unit, 0};
  };
  const engine::Color c = color.ToColor();
  mesh->vertices.reserve(g.boxes.size() * 4);
  mesh->triangles.reserve(g.boxes.size() * 6);
  for (const auto& b : g.boxes) {
    const int base = static_cast<int>(mesh->vertices.size());
    mesh->vertices.push_back(at(b.x0, b.y1));
    mesh->vertices.push_back(at(b.x1, b.y1));
    mesh->vertices.push_back(at(b.x1, b.y0));
    mesh->vertices.push_back(at(b.x0, b.y0));
    mesh->triangles.insert(mesh->triangles.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
  }
  mesh->colors.assign(mesh->vertices.size(), c);
}

std::unique_ptr<engine::Component> SimpleTextMesh::Clone() const {
  // Only the settings are copied. hasBuilt_ stays false in the copy, so its first Refresh builds a
  // mesh.
  auto copy = std::make_unique<SimpleTextMesh>();
  copy->text = text;
  copy->color = color;
  copy->characterSize = characterSize;
  copy->weight = weight;
  copy->anchor = anchor;
  copy->offset = offset;
  return copy;
}

}  // namespace game
