#pragma once
// A polyline with a width and a colour from start to end, in world or local space.
#include <vector>

#include "engine/render/renderable.h"

namespace engine {

class LineRenderer : public Renderable {
 public:
  std::vector<Vec3> points;
  float startWidth = 0.05f, endWidth = 0.05f;
  Color startColor = Color::White(), endColor = Color::White();
  bool useWorldSpace = true;
  bool loop = false;

  void SetPositions(std::vector<Vec3> p) { points = std::move(p); }
  void Draw(DrawContext& ctx) override;
  Bounds WorldBounds() const override;
  std::unique_ptr<Component> Clone() const override;
  void HashState(StateHash& hash) const override;

 private:
  std::vector<Vec3> WorldPoints() const;
};

// Triangles with a colour per vertex, in the object's local space.
class MeshRenderer : public Renderable {
 public:
  std::vector<Vec3> vertices;
  std::vector<Color> colors;
  std::vector<int> triangles;
  Color tint = Color::White();
  // Built by another component from state that it hashes itself (a text mesh): the arrays are
  // then left out of the replays' state hash, which they would dominate.
  bool generated = false;

  void Draw(DrawContext& ctx) override;
  Bounds WorldBounds() const override;
  std::unique_ptr<Component> Clone() const override;
  void HashState(StateHash& hash) const override;
};

}  // namespace engine
