/*
 * Keeps one shadow sprite on the counter under a cup, taking its x from the cup and its size and
 * opacity from the cup's distance to its resting height, until the cup is gone.
 */
#include "game/Levels/Level16/Level16CupShadow.h"

#include <algorithm>
#include <cmath>

#include "engine/core/world.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"

namespace game {

engine::SceneObject* Level16CupShadow::Create(engine::SceneObject* cup) {
  engine::SceneObject* o = engine::CreateObject("cupShadow");
  auto* sprite = o->AddComponent<engine::SpriteRenderer>(engine::Sprites::Get("Levels/Level16/shadow"));
  sprite->SetSortingOrder(5);
  auto* shadow = o->AddComponent<Level16CupShadow>();
  shadow->cup = cup;
  // Places the shadow right away instead of leaving it at its default position until the next late
  // update.
  shadow->LateUpdate();
  return o;
}

void Level16CupShadow::LateUpdate() {
  engine::SceneObject* c = cup.Get();
  if (!c) {
    engine::Destroy(&sceneObject());
    return;
  }
  engine::Vec3 p = c->transform().Position();
  float lift = std::abs(p.y - RestY);
  // A cup 2 units off rest gives scale 0.68 and alpha 0.6; the floors keep a distant cup's shadow
  // visible.
  float scale = std::clamp(1.0f - 0.16f * lift, 0.45f, 1.0f);
  transform().SetPosition({p.x, CounterY, p.z + 0.5f});
  transform().SetLocalScale({scale, scale, 1});
  if (auto* sprite = GetComponent<engine::SpriteRenderer>()) sprite->SetAlpha(std::clamp(1.0f - 0.2f * lift, 0.35f, 1.0f));
}

}  // namespace game
