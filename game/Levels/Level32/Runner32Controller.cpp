/*
 * Moves the runner through a cycle of joining a platform, walking to a stop, waiting, and either
 * being caught by the next platform or slipping off. OnTriggerEnter2D starts a join or the win,
 * while CustomUpdate walks, checks the footing and detects the final fall. While it stands, the
 * runner is a child of its platform, so the walk and the footing test use local positions.
 * _platform is empty in the air, and _lastPlatform remembers where it came from.
 */
#include "game/Levels/Level32/Runner32Controller.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "engine/core/time.h"
#include "engine/physics/collider2d.h"
#include "engine/tween/tween.h"
#include "game/Helpers/LoggerHelper.h"
#include "game/Levels/BaseLevelController.h"
#include "game/Models/SoundManager.h"

namespace game {

namespace {

// The solid box the runner stands on (a platform's own entry trigger does not count).
engine::BoxCollider2D* StandingBox(const SceneObject& platform) {
  // The first platform has two boxes on one object, the solid one and its landing trigger, so the
  // trigger flag has to tell them apart.
  for (engine::BoxCollider2D* box : platform.GetComponents<engine::BoxCollider2D>())
    if (!box->IsTrigger()) return box;
  return nullptr;
}

// Where a lone runner is lost when the scene has no borders yet.
constexpr float kDefaultBottom = -5;

}  // namespace

std::optional<float> Runner32Controller::RightmostChildX(const SceneObject& platform, const SceneObject* except) {
  std::optional<float> best;
  for (const engine::Transform* child : platform.transform().Children()) {
    // The runner is itself a child after joining; counted here, its own position could push the
    // stop further along.
    if (&child->sceneObject() == except) continue;
    float x = child->LocalPosition().x;
    if (!best || x > *best) best = x;
  }
  return best;
}

std::optional<int> Runner32Controller::PlatformNumber(const std::string& name) {
  if (name.empty()) return std::nullopt;
  int n = 0;
  const char* first = name.data();
  const char* last = first + name.size();
  // from_chars does not accept a leading plus, so it is skipped by hand. The test below then
  // rejects a lone "+", trailing letters as in "2b", and numbers too large for an int.
  if (*first == '+') ++first;
  auto [end, error] = std::from_chars(first, last, n);
  if (error != std::errc() || end != last || first == last) return std::nullopt;
  return n;
}

void Runner32Controller::SetupAwake() {
  AnimationPlayerController::SetupAwake();
  // The picture is on a child, so that it can lag behind the body for a moment after a jump.
  if (!Renderer) Renderer = sceneObject().GetComponentInChildren<engine::SpriteRenderer>();
  if (Renderer) _body = &Renderer->sceneObject();
  if (engine::Rigidbody2D* body = RigidBody.Get()) body->SetFreezeRotation(true);
}

void Runner32Controller::CustomStart() {
  AnimationPlayerController::CustomStart();
  StartAnimation = true;
  moveSpeed = 2;
}

void Runner32Controller::CustomUpdate() {
  Vec3 local = transform().LocalPosition();
  // Before the first landing the stop is -50, left of the start at -5.7, so the runner drops
  // without walking.
  _walking = local.x < _runUntilPosX;
  // A long frame (a hitch, the app coming back) ends the walk at the stop, not beyond it.
  if (_walking)
    transform().Translate(transform().Right() * std::min(moveSpeed * engine::Time::DeltaTime(), _runUntilPosX - local.x));
  if (SceneObject* platform = _platform.Get()) transform().SetRotation(platform->transform().Rotation());
  ShowFrame(_walking);

  // Checked after this frame's walk and turn, so the test sees the position the runner ends up in.
  if (_platform && OffItsPlatform()) SlipOff();
  if (!_fellOut) {
    BaseLevelController* level = LevelController.Get();
    SceneObject* bottom = level ? level->GetBorderBottom() : nullptr;
    float edge = bottom ? bottom->transform().Position().y : kDefaultBottom;
    if (transform().Position().y < edge - FallMargin) {
      // Set before Finish, so the fall is reported once although the runner stays below the edge.
      _fellOut = true;
      LoggerHelper::Log("the runner fell off the platforms");
      Finish(false, 0);
    }
  }
}

void Runner32Controller::ShowFrame(bool walking) {
  if (walking || !StandSprite || !Renderer) {
    StartAnimation = true;
    AnimationPlayerController::CustomUpdate();
    return;
  }
  StartAnimation = false;
  const engine::SpritePtr& still = (LevelController && LevelController->FinishSuccess == true && HappySprite)
                                       ? HappySprite
                                       : StandSprite;
  Renderer->SetSprite(still);
}

void Runner32Controller::OnTriggerEnter2D(engine::Collider2D& other) {
  BaseLevelController* level = LevelController.Get();
  if (level && level->IsFinish()) return;
  SceneObject& hit = other.sceneObject();
  if (std::optional<int> n = PlatformNumber(hit.Name())) {
    // Zones "2" and "3" are children of their platforms, so the number is mapped to the platform
    // itself. Any other number means the object that was hit, which is how the first platform,
    // named "1", is its own trigger.
    SceneObject* next = *n == 3 ? P3.Get() : *n == 2 ? P2.Get() : &hit;
    if (!next) {
      LoggerHelper::Log("Runner32Controller: no platform " + std::to_string(*n) + " set in the scene");
      return;
    }
    // Its own platform's trigger again (it slid back into it): nothing changes. Joining anew
    // would switch off the box it stands on and drop it through.
    if (next == _platform.Get()) return;
    JoinPlatform(next);
    return;
  }
  if (hit.Layer() == Layers().GoalLayer) ReachGoal(&hit);
}

void Runner32Controller::JoinPlatform(SceneObject* platform) {
  // Switches off the boxes of the platform it came from, so that platform no longer holds the
  // runner up while it hangs over the next one. LastPlatform also covers a runner that slipped and
  // has no current platform.
  if (SceneObject* before = LastPlatform())
    for (engine::BoxCollider2D* box : before->GetComponents<engine::BoxCollider2D>()) box->SetEnabled(false);
  if (!_measured) {
    float height = Renderer ? Renderer->LocalSize().y * std::abs(Renderer->transform().LossyScale().y) : 0;
    // The feet rest on the surface, 0.5 above the platform's centre, so a picture 1.2 high gives
    // 0.6 + 0.5 = 1.1. Measured once and reused for later platforms.
    offsetY = height / 2 + 0.5f;
    _measured = true;
  }
  const bool first = !LastPlatform();
  // Taken before the runner is reparented and snapped to the surface; EaseBodyFrom needs the old
  // spot.
  const Vec3 worldBefore = transform().Position();
  transform().SetParent(&platform->transform(), true);
  Vec3 local = transform().LocalPosition();
  transform().SetLocalPosition({local.x, offsetY, local.z});
  transform().SetLocalRotation(engine::Quat::Identity());
  _platform = platform;
  _lastPlatform = platform;
  // Must follow the switch-off above: a runner caught again by the platform it slipped from gets
  // its solid box back here.
  if (engine::BoxCollider2D* box = StandingBox(*platform)) box->SetEnabled(true);

  if (std::optional<float> right = RightmostChildX(*platform, &sceneObject())) {
    // With the end marker at 1.7 the stop is 2.1; on the last platform the star at 1.8 makes it
    // 2.2, so the runner passes through the star.
    _runUntilPosX = *right + offset;
  } else {
    // Nothing marks how far the platform reaches: wait where it landed rather than walk off.
    _runUntilPosX = local.x;
    if (!_warnedNoExtent) LoggerHelper::Log("Runner32Controller: platform '" + platform->Name() + "' has no children");
    _warnedNoExtent = true;
  }

  if (engine::Rigidbody2D* body = RigidBody.Get()) {
    body->SetVelocity({0, 0});
    body->SetAngularVelocity(0);
    body->SetFreezeRotation(true);
  }
  _slipped = false;
  EaseBodyFrom(worldBefore);
  if (first) SoundManager::PlayHit1();
  else SoundManager::PlayJump();
  SoundManager::VibrateLightImpact();
}

void Runner32Controller::EaseBodyFrom(Vec3 worldBefore) {
  SceneObject* body = _body.Get();
  if (!body || body == &sceneObject()) return;
  Vec3 rest = body->transform().LocalPosition();
  rest.x = rest.y = 0;
  // The old world position in the runner's new local space: the picture starts there and slides to
  // the centre, while the body has already landed.
  Vec3 lag = transform().InverseTransformPoint(worldBefore);
  body->transform().SetLocalPosition({lag.x, lag.y, rest.z});
  engine::Tween::LocalMove(body, rest, 0.16f).SetEase(engine::Ease::OutQuad);
}

void Runner32Controller::ReachGoal(SceneObject* goal) {
  SoundManager::PlayCoin();
  SoundManager::VibrateSuccess();
  // The stop was worked out on joining, so hiding the star does not shorten the walk.
  goal->SetActive(false);
  Finish(true, 0);
}

bool Runner32Controller::OffItsPlatform() const {
  SceneObject* platform = _platform.Get();
  if (!platform) return false;
  Vec3 local = transform().LocalPosition();
  // Knocked or dropped well below the surface.
  if (local.y < offsetY - 0.6f) return true;
  engine::BoxCollider2D* box = StandingBox(*platform);
  if (!box || !box->Enabled()) return false;
  // For a box 5 wide centred on the platform this is 2.5 + 0.3 = 2.8, well beyond the waiting spot
  // at 2.1.
  float half = box->Size().x / 2 + HalfFoot;
  return local.x < box->Offset().x - half || local.x > box->Offset().x + half;
}

void Runner32Controller::SlipOff() {
  LoggerHelper::Log("the runner slipped off platform '" + _platform->Name() + "'");
  _slipped = true;
  // Saved before _platform is cleared, because the next JoinPlatform uses it to switch off the old
  // boxes and to choose the sound.
  _lastPlatform = _platform;
  _platform = nullptr;
  transform().SetParent(nullptr, true);
  // Without a parent, local x is world x, and a stop this far left keeps the runner from walking
  // in the air.
  _runUntilPosX = -50;
  if (engine::Rigidbody2D* body = RigidBody.Get()) {
    body->SetFreezeRotation(false);
    // A cartoon tumble, backwards off the side it slipped from.
    body->SetAngularVelocity(body->Velocity().x < 0 ? 240.0f : -240.0f);
  }
  SoundManager::PlayThrow();
  SoundManager::VibrationAction(engine::HapticType::Warning);
}

}  // namespace game
