/*
 * Turns world-space quads, triangles and lines into SDL render calls, using the mapping set on the
 * context. Image quads take a cheap copy path while their edges are perpendicular and fall back to
 * textured geometry when skewed. Lines are built as two triangles and go through DrawTriangles,
 * which also drops bad indices.
 */
#include "engine/render/draw_context.h"

#include <cmath>

#include "engine/render/image.h"

namespace engine {

SDL_Color ToSdl(Color c) {
  // Clamping comes first because a value outside 0 to 1 would wrap in a Uint8; 0.5 becomes 128.
  auto ch = [](float v) { return static_cast<Uint8>(std::lround(Clamp01(v) * 255.0f)); };
  return {ch(c.r), ch(c.g), ch(c.b), ch(c.a)};
}

void DrawContext::DrawImageQuad(Image& image, const SDL_Rect& src, const Vec3 corners[4], Color tint) {
  if (tint.a <= 0.002f) return;
  SDL_Texture* tex = image.Texture(renderer_);
  if (!tex) return;
  Vec2 p0 = ToPixel(corners[0]), p1 = ToPixel(corners[1]), p3 = ToPixel(corners[3]);
  Vec2 ex = p1 - p0, ey = p3 - p0;
  float w = ex.Length(), h = ey.Length();
  // Besides skipping invisible slivers, this keeps the division by w * h below away from zero.
  if (w < 0.01f || h < 0.01f) return;
  SDL_Color c = ToSdl(tint);
  ++drawCalls;
  // This is the cosine of the angle between the bottom and left edges; near zero means they are
  // perpendicular.
  float dot = Vec2::Dot(ex, ey) / (w * h);
  if (std::abs(dot) < 1e-3f) {
    // A rotated (possibly mirrored) rectangle: SDL's copy path is much cheaper than geometry.
    SDL_SetTextureColorMod(tex, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(tex, c.a);
    // Pixel y runs down, so an upright picture has ex = (w, 0) and ey = (0, -h), and the cross
    // product is negative. A positive value means one axis is flipped.
    float cross = ex.x * ey.y - ex.y * ey.x;
    bool mirrored = cross > 0;
    // For a mirrored quad the bottom edge is reversed before its angle is taken, because the
    // horizontal flip reverses it again. A vertical flip thus comes out as a half turn plus a
    // horizontal flip.
    double angle = mirrored ? std::atan2(-ex.y, -ex.x) : std::atan2(ex.y, ex.x);
    Vec2 centre = p0 + ex * 0.5f + ey * 0.5f;
    SDL_FRect dst{centre.x - w / 2, centre.y - h / 2, w, h};
    if (!mirrored && std::abs(angle) < 1e-4) {
      SDL_RenderCopyF(renderer_, tex, &src, &dst);
    } else {
      SDL_RenderCopyExF(renderer_, tex, &src, &dst, angle * kRad2Deg, nullptr,
                        mirrored ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
    }
    return;
  }
  // Skewed by a non-uniform parent scale: draw the exact quad.
  float iw = static_cast<float>(image.Width()), ih = static_cast<float>(image.Height());
  // Texture v runs downwards, so the bottom corners p0 and p1 take v1.
  float u0 = src.x / iw, u1 = (src.x + src.w) / iw, v0 = src.y / ih, v1 = (src.y + src.h) / ih;
  Vec2 p2 = ToPixel(corners[2]);
  SDL_Vertex v[4] = {{{p0.x, p0.y}, c, {u0, v1}},
                     {{p1.x, p1.y}, c, {u1, v1}},
                     {{p2.x, p2.y}, c, {u1, v0}},
                     {{p3.x, p3.y}, c, {u0, v0}}};
  const int idx[6] = {0, 1, 2, 0, 2, 3};
  SDL_RenderGeometry(renderer_, tex, v, 4, idx, 6);
}

void DrawContext::DrawTriangles(const std::vector<Vec3>& positions, const std::vector<Color>& colors,
                                const std::vector<int>& indices) {
  if (positions.empty() || indices.empty()) return;
  std::vector<SDL_Vertex> v(positions.size());
  for (size_t i = 0; i < positions.size(); ++i) {
    Vec2 p = ToPixel(positions[i]);
    v[i].position = {p.x, p.y};
    v[i].color = ToSdl(i < colors.size() ? colors[i] : Color::White());
    v[i].tex_coord = {0, 0};
  }
  std::vector<int> safe;
  safe.reserve(indices.size());
  // A triangle with an index out of range is dropped whole, and one or two leftover indices at the
  // end are ignored.
  for (size_t i = 0; i + 2 < indices.size(); i += 3) {
    int a = indices[i], b = indices[i + 1], cc = indices[i + 2];
    int n = static_cast<int>(positions.size());
    if (a >= 0 && b >= 0 && cc >= 0 && a < n && b < n && cc < n) safe.insert(safe.end(), {a, b, cc});
  }
  ++drawCalls;
  SDL_RenderGeometry(renderer_, nullptr, v.data(), static_cast<int>(v.size()), safe.data(),
                     static_cast<int>(safe.size()));
}

void DrawContext::DrawLine(Vec2 a, Vec2 b, float widthWorld, Color color) {
  Vec2 d = (b - a).Normalized();
  // The normal is half the width long. A line from (0, 0) to (4, 0) of width 2 gets corners at y =
  // -1 and y = 1.
  Vec2 n{-d.y * widthWorld / 2, d.x * widthWorld / 2};
  std::vector<Vec3> pos = {Vec3(a - n), Vec3(b - n), Vec3(b + n), Vec3(a + n)};
  std::vector<Color> col(4, color);
  DrawTriangles(pos, col, {0, 1, 2, 0, 2, 3});
}

}  // namespace engine
