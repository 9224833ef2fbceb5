/*
 * Turns contact with the swinging arm into damage, stage pictures and the winning explosion.
 * SetState has to come before the first hit, since hp is 0 until it is read from hpState.
 * OnTriggerStay2D then finds the arm and passes its swing to TakeHit, while ColliderPlayerLayer
 * gives sound and haptics without touching hp. Once _exploded is set, all three ignore further
 * contact.
 */
#include "game/Levels/Level07/Car07.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/world.h"
#include "game/Helpers/LoggerHelper.h"
#include "game/Helpers/SceneObjectHelper.h"
#include "game/Levels/BaseLevelController.h"
#include "game/Levels/Level07/Honda07Controller.h"
#include "game/Models/SoundManager.h"

namespace game {

// Climbs the parents because the collider that touches the car can sit on a child, such as the
// hammer, while the controller is on the arm above it.
Honda07Controller* FindHonda(engine::SceneObject* object) {
  for (engine::Transform* t = object ? &object->transform() : nullptr; t; t = t->Parent())
    if (auto* honda = t->sceneObject().GetComponent<Honda07Controller>()) return honda;
  return nullptr;
}

void Car07::SetupAwake() {
  BasePlayerController::SetupAwake();
  // The body's collider is the trigger the arm strikes.
  if (engine::Collider2D* c = Collider.Get()) c->SetTrigger(true);
}

void Car07::SetState(int startState) {
  if (engine::Transform* top = transform().Find(TopName)) {
    spriteTop = top->sceneObject().GetComponent<engine::SpriteRenderer>();
  } else {
    LoggerHelper::Log("Car07: no child '" + std::string(TopName) + "'");
  }
  sprites.clear();
  if (spriteTop) sprites.push_back(spriteTop.Get());
  const int last = static_cast<int>(hpState.size()) - 1;
  // With an empty table hp and currentState keep their values, and the clamp below would have no
  // valid range.
  if (last < 0) {
    LoggerHelper::Log("Car07: no hit points table");
    return;
  }
  // The default table allows stages 0 to 3: a request for 7 is logged and becomes 3, with 175 hit
  // points.
  if (startState < 0 || startState > last) {
    LoggerHelper::Log("Car07: stage " + std::to_string(startState) + " out of range");
    startState = std::clamp(startState, 0, last);
  }
  currentState = startState;
  ShowStage(startState);
  hp = static_cast<float>(hpState[static_cast<size_t>(startState)]);
}

void Car07::ShowStage(int stage) {
  // The variant sets the first stage while the scene wakes, maybe before this actor has.
  engine::SpriteRenderer* renderer = Renderer ? Renderer.Get() : sceneObject().GetComponent<engine::SpriteRenderer>();
  if (!renderer) return;
  if (stage >= 0 && static_cast<size_t>(stage) < spriteState.size() && spriteState[static_cast<size_t>(stage)])
    renderer->SetSprite(spriteState[static_cast<size_t>(stage)]);
  else
    LoggerHelper::Log("Car07: no picture for stage " + std::to_string(stage));
}

void Car07::OnTriggerStay2D(engine::Collider2D& other) {
  if (_exploded) return;
  BaseLevelController* level = LevelController.Get();
  if (level && level->IsFinish()) return;
  Honda07Controller* honda = FindHonda(&other.sceneObject());
  if (!honda) return;
  TakeHit(honda->SwingStrength());
}

void Car07::ColliderPlayerLayer(engine::Collider2D& other) {
  BaseLevelController* level = LevelController.Get();
  if (_exploded || (level && level->IsFinish()) || !FindHonda(&other.sceneObject())) return;
  SoundManager::PlayHit3();
  SoundManager::VibrateLightImpact();
}

void Car07::TakeHit(float swing) {
  // A NaN swing has to be refused here: it would turn hp into NaN, and then neither the explosion
  // nor a stage test could succeed.
  if (_exploded || !std::isfinite(swing) || swing < MinimumSwing) return;
  // With the default limits a swing of 5 and one of 12 both cost 5 points, and 4.9 costs none, so
  // a car starting at 650 takes 130 counted steps.
  const float damage = std::clamp(swing, 0.0f, maximumAngle);
  hp -= damage;
  if (hp <= 0) {
    Explode();
    return;
  }
  if (std::optional<int> next = NextStage(hpState, currentState, hp, damage)) {
    currentState = *next;
    ShowStage(currentState);
    SoundManager::PlayHit();
    SoundManager::VibrateHeavyImpact();
  }
  FlashSprites(sprites, std::min(static_cast<int>(damage), 3), FlashHalfPeriod, false);
}

std::optional<int> Car07::NextStage(std::span<const int> table, int current, float hp, float damage) {
  if (current < 0) return std::nullopt;
  const size_t next = static_cast<size_t>(current) + 1;
  if (next >= table.size()) return std::nullopt;
  // From stage 0, a hit of 5 that leaves hp at 500 gives stage 1, as 500 >= 500 and 500 > 495. At
  // 505 the second test fails, since 500 > 500 is false.
  const float threshold = static_cast<float>(table[next]);
  // With steps of 5 from a multiple of 5: when hp reaches the threshold.
  if (hp >= threshold && threshold > hp - damage) return static_cast<int>(next);
  return std::nullopt;
}

// The flag goes up first so that later contacts are ignored, and the object is destroyed last,
// after its position has been used and the win reported.
void Car07::Explode() {
  _exploded = true;
  const Vec3 at = transform().Position();
  SoundManager::PlayExplosion();
  SoundManager::VibrateSuccess();
  SceneObjectHelper::Explosion(at, ExplosionSpeed);
  Finish(true, 0);
  engine::Destroy(&sceneObject());
}

}  // namespace game
