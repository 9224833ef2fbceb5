/*
 * Builds a descending run of platforms while the view sinks past them. The controller's own
 * transform marks where the last platform was put: CreateObstacle moves it down and places the
 * next one there, and CustomUpdate calls that whenever the mark is above generationPoint. The
 * variants set how fast the view sinks and which platform carries the star.
 */
#include "game/Levels/Level03/Level03Controller.h"

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/physics/collider2d.h"
#include "engine/render/camera.h"
#include "engine/tween/tween.h"
#include "game/Levels/Level03/Cat03Controller.h"

namespace game {

VariantTable Level03Controller::Variants() {
  return Table(this, {{"RandomPlatformsEasy", &Level03Controller::RandomPlatformsEasy},
                      {"RandomPlatformsMedium", &Level03Controller::RandomPlatformsMedium},
                      {"RandomPlatformHard", &Level03Controller::RandomPlatformHard}});
}

// The three variants differ only in these two values: the star comes on a later platform and the
// view sinks faster as they get harder.
void Level03Controller::RandomPlatformsEasy() {
  _minCreation = 10;
  cameraMoveSpeed = 1.8f;
}

void Level03Controller::RandomPlatformsMedium() {
  _minCreation = 11;
  cameraMoveSpeed = 2.2f;
}

void Level03Controller::RandomPlatformHard() {
  _minCreation = 12;
  cameraMoveSpeed = 2.6f;
}

void Level03Controller::InitializeShuffleBag() {
  ShuffleBag = std::make_unique<game::ShuffleBag<float>>();
  for (float x : kPlatformXs) ShuffleBag->Add(x);
}

// The order matters: CreateObstacle needs the bag, the pool and platformHeight, and the cat is
// then placed above the platform it returns.
void Level03Controller::CustomAwake() {
  InitializeShuffleBag();
  InitializationPooling(kPoolSize);
  const auto& copies = GetObstacles();
  if (!copies.empty() && copies.front()) {
    if (auto* box = copies.front()->GetComponent<engine::BoxCollider2D>())
      platformHeight = box->Size().y * std::abs(copies.front()->transform().LossyScale().y);
  }
  if (platformHeight <= 0) engine::LogWarning("Level03: the platform template has no box collider");
  SceneObject* first = CreateObstacle();
  if (!first) return;
  const Vec3 p = first->transform().Position();
  SceneObject* cat = engine::Engine::Get().Instantiate(Player);
  if (!cat) return;
  cat->transform().SetPosition({p.x, p.y + kCatAbovePlatform, p.z});
  _cat = cat->GetComponent<Cat03Controller>();
  if (!_cat) engine::LogError("Level03: the cat template '" + Player + "' has no Cat03Controller");
}

SceneObject* Level03Controller::CreateObstacle() {
  const Vec3 from = transform().Position();
  const float x = ShuffleBag ? ShuffleBag->Next() : 0;
  const float gap = engine::Random().Range(kGapMin, kGapMax);
  // The gap is measured from edge to edge, so the platform's height is added: from y = 3, a height
  // of 0.5 and a gap of 2 lead to y = 0.5. The mark moves even if no platform can be had.
  transform().SetPosition({x, from.y - platformHeight - gap, 0});
  const Vec3 at = transform().Position();
  SceneObject* platform = GetObstacle(at);
  if (!platform) return nullptr;
  _lastPlatform = platform;
  // Tested for equality, so platforms go on after this one but no second star is made. The star is
  // the platform's child and stays with it.
  if (++_currentCreation == _minCreation) {
    SceneObject* star = engine::Instantiate(Star, {at.x, at.y + kStarAbovePlatform, 0}, transform().Rotation(), platform);
    if (!star) return platform;
    _star = star;
    // A slow twinkle, so the star reads as the goal from far up the screen.
    engine::Tween::Scale(star, 1.15f, 0.45f).SetLoops(-1, engine::LoopType::Yoyo).SetEase(engine::Ease::InOutQuad);
  }
  return platform;
}

void Level03Controller::CustomUpdate() {
  // The view stops where the game ended, so the last picture shows why.
  if (IsFinish()) return;
  if (engine::Camera* cam = engine::Camera::Main())
    cam->transform().Translate({0, -cameraMoveSpeed * engine::Time::DeltaTime(), 0});
  // One platform a frame at most: the first frames fill the screen, then one comes now and then.
  if (generationPoint && transform().Position().y > generationPoint->transform().Position().y) CreateObstacle();
}

// Hangs both points below the screen's real bottom edge, so on any screen height new platforms
// appear out of sight. Each keeps its own x.
void Level03Controller::LateInitializationFromScreenFitInternal() {
  SceneObject* border = GetBorderBottom();
  if (!border) return;
  const float edge = border->transform().Position().y;
  if (SceneObject* b = bottom.Get()) {
    const Vec3 p = b->transform().Position();
    b->transform().SetPosition({p.x, edge - kBottomBelowScreen, 0});
  }
  if (SceneObject* g = generationPoint.Get()) {
    const Vec3 p = g->transform().Position();
    g->transform().SetPosition({p.x, edge - kGenerationBelowScreen, p.z});
  }
}

}  // namespace game
