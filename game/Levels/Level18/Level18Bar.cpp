/*
 * Builds a rail from three named sprites and fits it to a bar's current length. MakeTrack creates
 * the pieces, and LayTrack finds them again by name, so the names must agree in both.
 */
#include "game/Levels/Level18/Level18Bar.h"

#include <cmath>

#include "engine/core/transform.h"
#include "game/Levels/Kit/ObjectDef.h"

namespace game {

engine::SceneObject* Level18Bar::MakeTrack(const char* name, int order) {
  engine::SceneObject* track = MakeObject({.name = name});
  MakeObject({.name = "Left", .parent = track, .sprite = "Levels/Level18/bar_end", .order = order});
  MakeObject({.name = "Middle", .parent = track, .sprite = "Levels/Level18/bar_middle", .order = order});
  // The same cap, turned to face the other way.
  MakeObject({.name = "Right", .parent = track, .rotation = 180, .sprite = "Levels/Level18/bar_end", .order = order});
  return track;
}

void Level18Bar::LayTrack(engine::SceneObject* track, const engine::SceneObject* fill) {
  if (!track || !fill) return;
  const engine::Vec3 p = fill->transform().Position();
  const float length = std::abs(fill->transform().LocalScale().x) * FillPixelWidth;
  track->transform().SetPosition({p.x, p.y, track->transform().Position().z});
  auto child = [&](const char* name) { return track->transform().Find(name); };
  // A fill with x scale 1300 is 13 long, so the cap centres go to -6.71 and 6.71 and their inner
  // edges meet the fill's ends at 6.5. The middle gets scale 325.5, about 13.02 long.
  if (engine::Transform* left = child("Left")) left->SetLocalPosition({-(length + CapWidth) / 2, 0, 0});
  if (engine::Transform* right = child("Right")) right->SetLocalPosition({(length + CapWidth) / 2, 0, 0});
  if (engine::Transform* middle = child("Middle")) {
    middle->SetLocalPosition({0, 0, 0});
    middle->SetLocalScale({length / MiddleWidth + 0.5f, 1, 1});  // a hair over, so no seam shows at the caps
  }
}

}  // namespace game
