/*
 * Builds an endless climb by using the controller's own transform as a moving spawn point.
 * CustomAwake prepares the bag of x positions and the pool, CustomStart collects the copies made
 * up front, and the layout callback supplies the borders, more x positions and the camera's
 * bottom. CustomUpdate then places platforms until the spawn point reaches GenerationPoint, and
 * hangs the star on one of them. _platform33Collections holds the platforms that the collider
 * switch and the queries go through.
 */
#include "game/Levels/Level33/Level33Controller.h"

#include <functional>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/physics/collider2d.h"
#include "engine/render/camera.h"
#include "engine/tween/tween.h"
#include "game/Levels/Level33/Camera33Controller.h"
#include "game/Levels/Level33/Platform33Controller.h"
#include "game/Levels/Level33/Player33Controller.h"

namespace game {

VariantTable Level33Controller::Variants() {
  return Table(this, {{"Easy", &Level33Controller::Easy},
                      {"Medium", &Level33Controller::Medium},
                      {"Hard", &Level33Controller::Hard}});
}

void Level33Controller::Easy() {
  _minCreation = 6;
  inversePlatformProbability = 0;
}

// Leaves inversePlatformProbability at its initial value, unlike the other two variants.
void Level33Controller::Medium() { _minCreation = 7; }

void Level33Controller::Hard() {
  _minCreation = 7;
  inversePlatformProbability = engine::Random().Range(kHardInverseMin, kHardInverseMax);
}

void Level33Controller::CustomAwake() {
  ShuffleBag = std::make_unique<game::ShuffleBag<float>>();
  // Gives the bag one x to draw before the layout adds the positions that depend on the borders.
  ShuffleBag->Add(static_cast<float>(engine::Random().RangeInt(-5, 5)));
  // Its own generator for the red platforms, seeded from the game's source so a run replays.
  _random.Seed(std::hash<std::string>{}(engine::NewGuid()));
  InitializationPooling(0);
  // The screen is laid out before the first frame, and the follower is told of the bottom then.
  FindCameraFollower();
}

void Level33Controller::FindCameraFollower() {
  // Called from awake, start and layout; once the follower is found, later calls change nothing.
  if (_camera33Controller) return;
  if (engine::Camera* cam = engine::Camera::Main()) _camera33Controller = cam->GetComponent<Camera33Controller>();
}

void Level33Controller::CustomStart() {
  if (_pool) _pool->Initialization(Obstacle, kPlatformsUpFront);
  for (const engine::Ref<SceneObject>& copy : GetObstacles()) {
    auto* platform = copy ? copy->GetComponent<Platform33Controller>() : nullptr;
    if (!platform) continue;
    _platform33Collections.emplace_back(platform);
    SetPlatformInverse(platform);
  }
  if (_platform33Collections.empty()) engine::LogError("Level33: the platform template '" + Obstacle + "' gives no platforms");
  FindCameraFollower();
  if (!_camera33Controller) engine::LogError("Level33: the main camera has no Camera33Controller");
}

void Level33Controller::SetPlatformInverse(Platform33Controller* controller) {
  if (!controller) return;
  const float d = _random.Next01();
  if (d <= inversePlatformProbability) controller->SetInversePlatform(true);
}

void Level33Controller::LateInitializationFromScreenFitInternal() {
  if (SceneObject* left = GetLeftBorder()) _minLeft = left->transform().Position().x;
  if (SceneObject* right = GetRightBorder()) _minRight = right->transform().Position().x;
  SceneObject* bottom = GetBorderBottom();
  // Keeps the end point's x and z and lowers or raises it to the screen's bottom, which
  // BottomOfPlay then reports.
  if (SceneObject* end = EndPoint.Get(); end && bottom) {
    const Vec3 p = end->transform().Position();
    end->transform().SetPosition({p.x, bottom->transform().Position().y, p.z});
  }
  GenerateShuffleBag();
  FindCameraFollower();
  if (_camera33Controller && bottom) _camera33Controller->SetBottomBorder(bottom);
}

void Level33Controller::GenerateShuffleBag() {
  if (!ShuffleBag) ShuffleBag = std::make_unique<game::ShuffleBag<float>>();
  // With borders at -4 and 4 the marks are -4, -2, 0, 2 and 4. The bag gets both edges, the middle
  // and two random positions from each quarter, 11 values in all, so platforms spread over the
  // width. Halving L and R gives quarter points only when the borders lie evenly around x = 0.
  const float L = _minLeft, R = _minRight, M = (L + R) / 2, hL = L / 2, hR = R / 2;
  auto& rnd = engine::Random();
  for (float x : {L, M, R}) ShuffleBag->Add(x);
  for (auto [a, b] : {std::pair{L, hL}, std::pair{hL, M}, std::pair{M, hR}, std::pair{hR, R}})
    for (int i = 0; i < 2; ++i) ShuffleBag->Add(rnd.Range(a, b));
}

SceneObject* Level33Controller::GetPlatformObstacle(Vec3 position) {
  bool isNew = false;
  SceneObject* obstacle = GetObstacle(isNew, position);
  if (!obstacle) return nullptr;
  auto* platform = obstacle->GetComponent<Platform33Controller>();
  if (!platform) {
    engine::LogError("Level33: a platform without Platform33Controller");
    return obstacle;
  }
  // Only a new copy is listed and drawn for inversion. A reused one is already in the list, and
  // adding it again would make EnableColliders and ActivePlatforms visit it twice.
  if (isNew) {
    _platform33Collections.emplace_back(platform);
    SetPlatformInverse(platform);
  }
  // A copy back from the pool still has the collider it left with: it must be as solid as the
  // others now, or the cat falls through it (or bumps its head on it going up).
  if (engine::Collider2D* c = platform->GetCollider2D()) c->SetEnabled(_collidersEnabled);
  return obstacle;
}

void Level33Controller::CustomUpdate() {
  if (IsFinish() || !GenerationPoint) return;
  const Vec3 spawn = transform().Position();
  // At most one platform is placed per frame, and none while the spawn point is level with
  // GenerationPoint or above it.
  if (!(spawn.y < GenerationPoint->transform().Position().y)) return;
  SceneObject* platform = GetPlatformObstacle(spawn);
  // Returning before the spawn point moves means the same spot is tried again next frame, leaving
  // no gap in the climb.
  if (!platform) return;
  // Gives the camera a first platform to follow; the flag stays unset until there is a camera to
  // tell.
  if (!_isFirstPlatformInitialized && _camera33Controller) {
    _camera33Controller->SetLatestPlatform(platform);
    _isFirstPlatformInitialized = true;
  }
  const float rise = engine::Random().Range(kRiseMin, kRiseMax);
  // Testing for equality makes the star on a single count; the platforms after it pass the mark
  // and get none.
  if (++_currentCreation == _minCreation) {
    const Vec3 at{spawn.x, platform->transform().Position().y + kStarAbovePlatform, 0};
    if (SceneObject* star = engine::Instantiate(Star, at, transform().Rotation(), platform)) {
      _star = star;
      // A slow twinkle, so the star reads as the goal from the bottom of the screen.
      engine::Tween::Scale(star, 1.15f, 0.45f).SetLoops(-1, engine::LoopType::Yoyo).SetEase(engine::Ease::InOutQuad);
    }
  }
  const float x = ShuffleBag ? ShuffleBag->Next() : 0;
  // Moved only now, so the platform and star above used the old spot and this one is for the next
  // platform.
  transform().SetPosition({x, spawn.y + rise, spawn.z});
}

void Level33Controller::EnableColliders(bool enableColliders) {
  // Remembered because the loop skips inactive copies; GetPlatformObstacle applies it when they
  // come back into play.
  _collidersEnabled = enableColliders;
  for (const engine::Ref<Platform33Controller>& p : _platform33Collections) {
    if (!p || !p->sceneObject().ActiveInHierarchy()) continue;
    if (engine::Collider2D* c = p->GetCollider2D()) c->SetEnabled(enableColliders);
  }
}

float Level33Controller::LeftEdge() const {
  SceneObject* b = GetLeftBorder();
  // Prefers the border's present position and falls back on the one stored at layout.
  return b ? b->transform().Position().x : _minLeft;
}

float Level33Controller::RightEdge() const {
  SceneObject* b = GetRightBorder();
  return b ? b->transform().Position().x : _minRight;
}

float Level33Controller::BottomOfPlay() const {
  if (SceneObject* end = EndPoint.Get()) return end->transform().Position().y;
  SceneObject* b = GetBorderBottom();
  // With neither an end point nor a border, the bottom is put so low that ordinary heights count
  // as above it.
  return b ? b->transform().Position().y : -1e9f;
}

int Level33Controller::TiltSide() const {
  for (const engine::Ref<Platform33Controller>& p : _platform33Collections) {
    if (!p || !p->sceneObject().ActiveInHierarchy()) continue;
    // Reads only the first active platform, taking its direction as that of the others: 1 gives
    // -1, 2 gives 1, and other values give 0.
    return p->Direction == 1 ? -1 : p->Direction == 2 ? 1 : 0;
  }
  return 0;
}

Player33Controller* Level33Controller::Player() const { return engine::FindObjectOfType<Player33Controller>(); }

std::vector<Platform33Controller*> Level33Controller::ActivePlatforms() const {
  std::vector<Platform33Controller*> out;
  for (const engine::Ref<Platform33Controller>& p : _platform33Collections)
    if (p && p->sceneObject().ActiveInHierarchy()) out.push_back(p.Get());
  return out;
}

}  // namespace game
