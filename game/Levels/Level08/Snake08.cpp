#include "game/Levels/Level08/Snake08.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween.h"
#include "game/Levels/Level08/Level08Controller.h"
#include "game/Models/SoundManager.h"

namespace game {

namespace {
constexpr int kIgnoreRaycastLayer = 2;
// Sorting orders left to the segments: a long game lays about 4000 of them.
constexpr int kOrdersForSegments = 1 << 20;
}  // namespace

int Snake08::HeadOrder() const { return kBodyOrder + kOrdersForSegments; }

float Snake08::GetDeltaTime() const {
  Level08Controller* level = levelController.Get();
  if (level && level->IsPause()) return 0;
  // Nor while game time stands still (time scale 0, a frame of no length): the lower bound
  // would run the snake on with no physics step to see what it meets.
  const float frame = engine::Time::DeltaTime();
  if (!(frame > 0)) return 0;
  return std::clamp(frame, minimumDeltaTime, maximumDeltaTime);
}

void Snake08::CustomStart() {
  moveSpeed = kSpeed;
  currentAngle = transform().EulerAngles().z;
  levelController = engine::FindObjectOfType<Level08Controller>();
  if (!levelController) engine::LogWarning("Snake08: no Level08Controller; the snake plays on its own");
  _harmlessLayer = Layers().ObjectCanOverlap;
  _badLayer = Layers().BadLayer;
  if (Renderer) Renderer->SetSortingOrder(HeadOrder());
  InitializationTail();
  engine::Ref<Snake08> self = this;
  engine::Tween::DelayedCall(kInvincibleSeconds, [self] {
    if (self) self->_isInvincible = false;
  }).SetTarget(this);
}

SceneObject* Snake08::NewSegment(Vec3 at) {
  SceneObject* segment = engine::Instantiate(tailTemplate, at);
  if (!segment) engine::LogError("Snake08: no segment template '" + tailTemplate + "'");
  return segment;
}

void Snake08::Forward(float distance) {
  const Vec3 p = transform().Position();
  const Vec3 ahead = transform().Right();
  transform().SetPosition({p.x + ahead.x * distance, p.y + ahead.y * distance, p.z});
}

void Snake08::InitializationTail() {
  const float dt = GetDeltaTime();
  const Vec3 at = transform().Position();
  for (int i = 0; i < TailCount; ++i) {
    SceneObject* segment = NewSegment(at);
    if (!segment) break;
    segment->SetLayer(kIgnoreRaycastLayer);
    // The stack looks like one segment: the tip of the tail, until the snake pulls it along.
    if (i < TailCount - 1)
      if (auto* r = segment->GetComponent<engine::SpriteRenderer>()) r->SetEnabled(false);
    tail.push_front(segment);
  }
  float angle = std::atan2(-at.y, -at.x) * engine::kRad2Deg;
  if (angle < 0) angle += 360;
  currentAngle = angle;
  transform().SetLocalEulerAngles({0, 0, currentAngle});
  for (int i = 0; i < kHarmlessSegments; ++i) {
    Forward(moveSpeed * dt);
    SceneObject* segment = NewSegment(transform().Position());
    if (!segment) break;
    tail.push_front(segment);
    Lay(segment);
  }
  UpdateLayers();
}

void Snake08::Lay(SceneObject* segment) {
  const int laid = _laid++;
  auto* r = segment->GetComponent<engine::SpriteRenderer>();
  if (!r) return;
  const bool drawn = laid % kDrawnEvery == 0;
  r->SetEnabled(drawn);
  if (!drawn) return;
  const bool stripe = (laid / kDrawnEvery) % 4 == 3;
  const engine::SpritePtr& look = stripe ? StripeSprite : BodySprite;
  if (look && r->GetSprite() != look) r->SetSprite(look);
  r->SetSortingOrder(kBodyOrder + std::min(laid, kOrdersForSegments - 1));
}

void Snake08::UpdateLayers() {
  // Only the segment that has just come to the front and the one that has just left the first
  // three change: setting a layer makes the physics look at the segment again.
  const int n = static_cast<int>(std::min<size_t>(tail.size(), kHarmlessSegments + 1));
  for (int i = 0; i < n; ++i) {
    SceneObject* segment = tail[static_cast<size_t>(i)].Get();
    if (!segment) continue;
    const int wanted = i < kHarmlessSegments ? _harmlessLayer : _badLayer;
    if (segment->Layer() != wanted) segment->SetLayer(wanted);
  }
}

void Snake08::CustomUpdate() {
  if (_shouldStop) return;
  const Vec3 p = transform().Position();
  Forward(moveSpeed * GetDeltaTime());
  if (transform().Position() == p) return;

  if (isEating) {
    isEating = false;
    if (SceneObject* segment = NewSegment(p)) {
      tail.push_front(segment);
      Lay(segment);
    }
  } else {
    // A segment destroyed from outside is dropped rather than moved.
    while (!tail.empty() && !tail.back()) tail.pop_back();
    if (!tail.empty()) {
      engine::Ref<SceneObject> last = tail.back();
      tail.pop_back();
      last->transform().SetPosition(p);
      tail.push_front(last);
      Lay(last.Get());
    }
  }
  UpdateLayers();

  // Turned by the same bounded step it moved by, so a curve is the same at any frame rate: on a
  // long frame the raw frame time would turn the head 80 degrees for its 0.12 units of way and
  // curl it onto the fourth segment behind it.
  const float frame = GetDeltaTime();
  if (const float keys = KeyTurn(); keys != 0) {
    currentAngle -= keys * kKeyTurnRate * frame;
    _previousNbIteration = NbIteration;
    transform().SetLocalEulerAngles({0, 0, currentAngle});
    if (ShouldHandleVibration(transform().Rotation().z, kVibrationStep)) SoundManager::VibrateLightImpact();
  } else if (HasGyroscope) {
    if (IsMovementLeft()) currentAngle += GetCurrentAngleAbsolute() * moveAngle * frame;
    else if (IsMovementRight()) currentAngle -= GetCurrentAngleAbsolute() * moveAngle * frame;
    transform().SetLocalEulerAngles({0, 0, currentAngle});
    if (ShouldHandleVibration(transform().Rotation().z, kVibrationStep)) SoundManager::VibrateLightImpact();
  } else {
    if (IsMovementLeft()) currentAngle += frame * (_previousNbIteration - NbIteration) * -kAccelerometerTurn;
    else if (IsMovementRight()) currentAngle += frame * (_previousNbIteration - NbIteration) * kAccelerometerTurn;
    _previousNbIteration = NbIteration;
    transform().SetLocalEulerAngles({0, 0, currentAngle});
  }
}

void Snake08::ColliderGoalLayer(engine::Collider2D& other) {
  if (_shouldStop) return;
  SoundManager::PlayCoin();
  isEating = true;
  other.sceneObject().SetActive(false);
  if (levelController) levelController->FruitWasEaten();
  SoundManager::VibrateSuccess();
}

void Snake08::Die() {
  SoundManager::PlayHit();
  // Effect templates are kept inactive; the copy is woken where the snake died.
  if (SceneObject* effect = engine::Instantiate(failTemplate, transform().Position())) effect->SetActive(true);
  else engine::LogWarning("Snake08: no fail template '" + failTemplate + "'");
  _shouldStop = true;
  Finish(false, 0);
}

void Snake08::CollisionLimitationLayer(const engine::Collision2D&) {
  if (_shouldStop) return;
  Die();
}

void Snake08::CollisionBadLayer(const engine::Collision2D&) {
  if (_isInvincible || _shouldStop) return;
  Die();
}

}  // namespace game
