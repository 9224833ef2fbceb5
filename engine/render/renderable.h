#pragma once
// Anything drawn by a camera: sprites, lines, meshes, world texts, world-space canvases.
// Drawing order: sorting layer, then order in layer, then farther z first, then creation.
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace engine {

class DrawContext;

class Renderable : public Component {
 public:
  ~Renderable() override;
  int SortingLayer() const { return sortingLayer_; }
  const std::string& SortingLayerName() const { return sortingLayerName_; }
  void SetSortingLayer(const std::string& name);
  int SortingOrder() const { return sortingOrder_; }
  void SetSortingOrder(int order) { sortingOrder_ = order; }
  virtual void Draw(DrawContext& ctx) = 0;
  // World-space bounds, for culling and for game code that measures what it shows.
  virtual Bounds WorldBounds() const = 0;
  // False for things drawn outside the cameras (overlay canvases).
  virtual bool DrawnByCameras() const { return true; }

  static const std::vector<Renderable*>& All();

 protected:
  Renderable() = default;
  void OnAttach() override;
  void OnDetach() override;
  void CopyRenderableFieldsTo(Renderable& other) const;
  // Sorting, for the HashState of the renderers.
  void HashRenderable(StateHash& hash) const;

 private:
  int sortingLayer_ = 0;
  std::string sortingLayerName_ = "Default";
  int sortingOrder_ = 0;
  bool registered_ = false;
};

}  // namespace engine
