#include "game/Levels/Level33/Platform33Controller.h"

#include <cmath>

#include "engine/core/layers.h"
#include "engine/core/world.h"
#include "engine/physics/collider2d.h"
#include "engine/render/sprite_renderer.h"
#include "game/Levels/Level33/Level33Controller.h"

namespace game {

namespace {
// The red of a platform that slides the other way.
const engine::Color kInverseColor = engine::Color::Hex(0xFF5C64);
}  // namespace

Level33Controller* Platform33Controller::Level() const {
  return dynamic_cast<Level33Controller*>(LevelController.Get());
}

void Platform33Controller::CustomStart() {
  // Measured from the box itself: a platform first handed out while the cat rises has its
  // collider off, and a collider out of the world has no bounds.
  if (auto* box = dynamic_cast<engine::BoxCollider2D*>(GetCollider2D())) {
    const Vec3 scale = transform().LossyScale();
    _halfBoundsX = box->Size().x * std::abs(scale.x) / 2;
    _halfBoundsY = box->Size().y * std::abs(scale.y) / 2;
  } else if (engine::Collider2D* c = GetCollider2D()) {
    const engine::Bounds b = c->GetBounds();
    _halfBoundsX = b.extents.x;
    _halfBoundsY = b.extents.y;
  }
}

void Platform33Controller::CustomUpdate() {
  Level33Controller* level = Level();
  if (!level || level->IsFinish()) return;
  SimpleMoveUpdate(inverseValue * kSpeed);
  WrapAround(level->LeftEdge(), level->RightEdge());
  // The bottom trigger misses a platform that passes it while the colliders are off (the cat
  // rising): one wholly below it is out of play all the same, and goes back to the pool.
  if (transform().Position().y + _halfBoundsY < level->BottomOfPlay()) GiveBack();
}

void Platform33Controller::WrapAround(float left, float right) {
  const Vec3 p = transform().Position();
  // A hair of slack, so a platform just put beyond one edge is not sent straight back.
  constexpr float kSlack = 1e-3f;
  if (p.x + _halfBoundsX < left - kSlack) {
    transform().SetPosition({right + _halfBoundsX, p.y, p.z});
  } else if (p.x - _halfBoundsX > right + kSlack) {
    transform().SetPosition({left - _halfBoundsX, p.y, p.z});
  }
}

void Platform33Controller::ColliderBadLayer(engine::Collider2D& /*other*/) { GiveBack(); }

void Platform33Controller::GiveBack() { sceneObject().SetActive(false); }

void Platform33Controller::SetInversePlatform(bool inversePlatform) {
  isInversePlatform = inversePlatform;
  if (!inversePlatform) return;
  const int goal = engine::Layers::NameToLayer("Goal");
  for (engine::SpriteRenderer* s : sceneObject().GetComponentsInChildren<engine::SpriteRenderer>(true))
    if (s->sceneObject().Layer() != goal) s->SetColor(kInverseColor);
  inverseValue = -1;
}

}  // namespace game
