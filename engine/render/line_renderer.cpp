/*
 * Turns lines and meshes into coloured world-space triangles and hands each object to the draw
 * context in one call. Points pass through the object's transform first, unless a line already
 * stores them in world space. Bounds come from the same transformed points.
 */
#include "engine/render/line_renderer.h"

#include <algorithm>

#include "engine/core/scene_object.h"
#include "engine/render/draw_context.h"

namespace engine {
namespace {
// Returns the centre and half size of the box: points (0,0,0) and (4,2,0) give (2,1,0) and
// (2,1,0). With no points it is an empty box at the fallback.
Bounds BoundsOf(const std::vector<Vec3>& pts, Vec3 fallback) {
  if (pts.empty()) return {fallback, {}};
  Vec3 lo = pts[0], hi = pts[0];
  for (auto& p : pts) {
    lo = {std::min(lo.x, p.x), std::min(lo.y, p.y), std::min(lo.z, p.z)};
    hi = {std::max(hi.x, p.x), std::max(hi.y, p.y), std::max(hi.z, p.z)};
  }
  return {(lo + hi) * 0.5f, (hi - lo) * 0.5f};
}
}  // namespace

std::vector<Vec3> LineRenderer::WorldPoints() const {
  if (useWorldSpace) return points;
  std::vector<Vec3> out;
  out.reserve(points.size());
  const Affine& m = transform().LocalToWorld();
  for (auto& p : points) out.push_back(m.Apply(p));
  return out;
}

void LineRenderer::Draw(DrawContext& ctx) {
  auto pts = WorldPoints();
  if (pts.size() < 2) return;
  // Four points make three segments, or four when looped; the modulo below joins the last point to
  // the first.
  size_t segments = loop ? pts.size() : pts.size() - 1;
  std::vector<Vec3> pos;
  std::vector<Color> col;
  std::vector<int> idx;
  for (size_t i = 0; i < segments; ++i) {
    Vec2 a = pts[i].xy(), b = pts[(i + 1) % pts.size()].xy();
    // Width and colour advance by segment count, not length: with three segments the ends lie at
    // 0, 1/3, 2/3 and 1.
    float t0 = static_cast<float>(i) / static_cast<float>(segments);
    float t1 = static_cast<float>(i + 1) / static_cast<float>(segments);
    float w0 = Lerp(startWidth, endWidth, t0), w1 = Lerp(startWidth, endWidth, t1);
    Color c0 = Color::Lerp(startColor, endColor, t0), c1 = Color::Lerp(startColor, endColor, t1);
    Vec2 d = (b - a).Normalized();
    // The direction turned a quarter left: (1,0) gives (0,1). Half the width goes to each side.
    Vec2 n{-d.y, d.x};
    // Each segment adds four vertices of its own, so the second one starts at 4 and uses 4,5,6 and
    // 4,6,7.
    int base = static_cast<int>(pos.size());
    pos.insert(pos.end(), {Vec3(a - n * (w0 / 2)), Vec3(b - n * (w1 / 2)), Vec3(b + n * (w1 / 2)),
                           Vec3(a + n * (w0 / 2))});
    col.insert(col.end(), {c0, c1, c1, c0});
    idx.insert(idx.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
  }
  ctx.DrawTriangles(pos, col, idx);
}

Bounds LineRenderer::WorldBounds() const { return BoundsOf(WorldPoints(), transform().Position()); }

// Fields are copied by hand, so a new one must be added here or clones get its default.
std::unique_ptr<Component> LineRenderer::Clone() const {
  auto l = std::make_unique<LineRenderer>();
  l->points = points;
  l->startWidth = startWidth;
  l->endWidth = endWidth;
  l->startColor = startColor;
  l->endColor = endColor;
  l->useWorldSpace = useWorldSpace;
  l->loop = loop;
  CopyRenderableFieldsTo(*l);
  return l;
}

void MeshRenderer::Draw(DrawContext& ctx) {
  const Affine& m = transform().LocalToWorld();
  std::vector<Vec3> pos;
  pos.reserve(vertices.size());
  for (auto& v : vertices) pos.push_back(m.Apply(v));
  // Vertices without a colour of their own keep the plain tint, and surplus colours are ignored.
  std::vector<Color> col(vertices.size(), tint);
  for (size_t i = 0; i < col.size() && i < colors.size(); ++i) col[i] = colors[i] * tint;
  ctx.DrawTriangles(pos, col, triangles);
}

Bounds MeshRenderer::WorldBounds() const {
  const Affine& m = transform().LocalToWorld();
  std::vector<Vec3> pos;
  for (auto& v : vertices) pos.push_back(m.Apply(v));
  return BoundsOf(pos, transform().Position());
}

std::unique_ptr<Component> MeshRenderer::Clone() const {
  auto r = std::make_unique<MeshRenderer>();
  r->vertices = vertices;
  r->colors = colors;
  r->triangles = triangles;
  r->tint = tint;
  r->generated = generated;
  CopyRenderableFieldsTo(*r);
  return r;
}

}  // namespace engine
