/*
 * Keeps the list of attached renderables that the drawing code walks, along with their sorting
 * fields. Attaching adds an object once, and detaching or destroying removes it.
 */
#include "engine/render/renderable.h"

#include <algorithm>

#include "engine/core/layers.h"

namespace engine {
namespace {
std::vector<Renderable*>& Registry() {
  static std::vector<Renderable*> all;
  return all;
}
}  // namespace

Renderable::~Renderable() { OnDetach(); }

void Renderable::SetSortingLayer(const std::string& name) {
  sortingLayerName_ = name;
  sortingLayer_ = SortingLayers::Order(name);
}

const std::vector<Renderable*>& Renderable::All() { return Registry(); }

void Renderable::OnAttach() {
  if (!registered_) Registry().push_back(this);
  registered_ = true;
}

void Renderable::OnDetach() {
  if (!registered_) return;
  auto& r = Registry();
  // Removal keeps the others in order, which the tie-break in drawing order relies on.
  r.erase(std::remove(r.begin(), r.end(), this), r.end());
  registered_ = false;
}

// The registered flag is left out: a copy enters the list through its own OnAttach.
void Renderable::CopyRenderableFieldsTo(Renderable& other) const {
  other.sortingLayer_ = sortingLayer_;
  other.sortingLayerName_ = sortingLayerName_;
  other.sortingOrder_ = sortingOrder_;
}

}  // namespace engine
