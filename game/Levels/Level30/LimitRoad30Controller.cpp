#include "game/Levels/Level30/LimitRoad30Controller.h"

#include "engine/core/world.h"
#include "engine/physics/collider2d.h"
#include "game/Levels/Level30/Level30Controller.h"

namespace game {

void LimitRoad30Controller::Start() { _level = engine::FindObjectOfType<Level30Controller>(); }

void LimitRoad30Controller::OnTriggerEnter2D(engine::Collider2D& other) {
  engine::SceneObject& piece = other.sceneObject();
  // Poisons and barriers pass it too; only a piece's own outline counts.
  if (!piece.CompareTag(Level30Controller::kRoadTag) && !piece.CompareTag(Level30Controller::kFinishRoadTag)) return;
  Level30Controller* level = _level.Get();
  if (!level) return;
  ++_piecesSeen;
  level->UpdateRoad(&piece);
  level->CreateObstacle();
}

}  // namespace game
