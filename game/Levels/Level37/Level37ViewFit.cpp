/*
 * Sizes a camera from its viewport's aspect and moves it so that the bottom of the view stays on
 * the bottom of the design area.
 */
#include "game/Levels/Level37/Level37ViewFit.h"

#include <algorithm>

#include "engine/core/scene_object.h"
#include "engine/render/camera.h"

namespace game {

void Level37ViewFit::Fit() {
  auto* camera = GetComponent<engine::Camera>();
  if (!camera) return;
  float aspect = camera->Aspect();
  if (aspect <= 0) return;
  // A 10 by 5.6 design at aspect 1.25 gives max(2.8, 4) = 4, so the centre rises by 1.2.
  const float half = std::max(design.y / 2, design.x / (2 * aspect));
  camera->SetOrthographicSize(half);
  engine::Vec3 p = transform().Position();
  transform().SetPosition({centre.x, centre.y - design.y / 2 + half, p.z});
}

std::unique_ptr<engine::Component> Level37ViewFit::Clone() const {
  auto copy = std::make_unique<Level37ViewFit>();
  copy->centre = centre;
  copy->design = design;
  return copy;
}

}  // namespace game
