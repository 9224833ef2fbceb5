/*
 * Lifts the clouds in the view's own space until the level ends. With a Span of 16, a cloud
 * reaching 8.1 goes to -7.9, so the spacing is kept.
 */
#include "game/Levels/Level03/Clouds03Drift.h"

#include "engine/core/time.h"
#include "engine/core/world.h"
#include "game/Levels/Level03/Level03Controller.h"

namespace game {

void Clouds03Drift::Start() { _level = engine::FindObjectOfType<Level03Controller>(); }

void Clouds03Drift::Update() {
  if (!_level || _level->IsFinish()) return;
  const float rise = _level->cameraMoveSpeed * Parallax * engine::Time::DeltaTime();
  for (auto& cloud : Clouds) {
    if (!cloud) continue;
    engine::Vec3 p = cloud->transform().LocalPosition();
    p.y += rise;
    if (p.y > Span / 2) p.y -= Span;
    cloud->transform().SetLocalPosition(p);
  }
}

}  // namespace game
