/*
 * Sets up the chosen variant and supplies the balls. A variant sets TasksToComplete before calling
 * UpdateContainers, which trims the baskets to that number. CreateBall makes the first ball after
 * the screen fit, and FinishTask schedules another while the base class reports that the level
 * goes on.
 */
#include "game/Levels/Level27/Level27Controller.h"

#include <string>

#include "engine/core/engine.h"
#include "engine/core/random.h"
#include "engine/core/world.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween.h"
#include "game/Helpers/LoggerHelper.h"
#include "game/Levels/Level27/Platform27Controller.h"

namespace game {

using engine::Tween;

namespace {
// The inverted platform's colour ("bad" of the palette).
constexpr engine::Color kInversedColor{1.0f, 0.36f, 0.39f, 1};
}  // namespace

VariantTable Level27Controller::Variants() {
  return Table(this, {{"Easy1", &Level27Controller::Easy1},
                      {"Easy2", &Level27Controller::Easy2},
                      {"Medium", &Level27Controller::Medium}});
}

void Level27Controller::Easy1() {
  TasksToComplete = 1;
  UpdateContainers();
}

void Level27Controller::Easy2() {
  TasksToComplete = 1;
  // The bag holds one true and one false and both are drawn, so exactly one side is inverted, at
  // random.
  game::ShuffleBag<bool> bag;
  bag.Add(true);
  bag.Add(false);
  if (bag.Next()) InversePlatform(PlatformLeft.Get());
  if (bag.Next()) InversePlatform(PlatformRight.Get());
  UpdateContainers();
}

void Level27Controller::Medium() {
  TasksToComplete = 2;
  UpdateContainers();
}

void Level27Controller::UpdateContainers() {
  LoggerHelper::Log("TasksToComplete " + std::to_string(TasksToComplete));
  // Empty references go first, so that the count below covers only baskets that exist.
  std::erase_if(Containers, [](const engine::Ref<SceneObject>& c) { return !c; });
  while (static_cast<int>(Containers.size()) > TasksToComplete && !Containers.empty()) {
    const int pick = engine::Random().RangeInt(0, static_cast<int>(Containers.size()));
    SceneObject* gone = Containers[pick].Get();
    // Leaving the list at once is what ends the loop: with two baskets and one task it runs once,
    // with two tasks not at all.
    Containers.erase(Containers.begin() + pick);
    engine::Destroy(gone);
  }
}

void Level27Controller::InversePlatform(SceneObject* platform) {
  if (!platform) {
    LoggerHelper::Log("Level27: no platform to invert in the scene");
    return;
  }
  if (auto* p = platform->GetComponent<Platform27Controller>()) p->IsInversed = true;
  for (engine::SpriteRenderer* sprite : platform->GetComponentsInChildren<engine::SpriteRenderer>(true))
    sprite->SetColor(kInversedColor);
}

SceneObject* Level27Controller::CreateBall() {
  SceneObject* top = GetBorderTop();
  SceneObject* ball = Ball.empty() ? nullptr : engine::Engine::Get().Instantiate(Ball);
  if (!ball) {
    LoggerHelper::Log("Level27: no ball template in the scene");
    return nullptr;
  }
  const float z = ball->transform().Position().z;
  // One unit below the top border, or at y = 4 when there is no border. The template's z is kept.
  ball->transform().SetPosition({0, (top ? top->transform().Position().y : 5.0f) - 1, z});
  _ball = ball;
  ++_ballsCreated;
  auto* sprite = ball->GetComponent<engine::SpriteRenderer>();
  if (sprite) sprite->SetAlpha(0);
  // Starts from nothing and grows to kBallScale; z is left out of the shrinking.
  ball->transform().SetLocalScale({0, 0, ball->transform().LocalScale().z});
  engine::Sequence appear = Tween::Sequence(ball);
  if (sprite) appear.Append(Tween::Fade(sprite, 1, kBallAppearSeconds));
  appear.Join(Tween::Scale(ball, kBallScale, kBallAppearSeconds).SetEase(engine::Ease::OutBack));
  engine::Ref<engine::Rigidbody2D> body = ball->GetComponent<engine::Rigidbody2D>();
  // The template's body is kinematic, so the ball hangs still while it appears and falls only from
  // here on. The reference is checked because the ball may be gone by then.
  appear.AppendCallback([body] {
    if (body) body->SetBodyType(engine::RigidbodyType2D::Dynamic);
  });
  return ball;
}

bool Level27Controller::FinishTask(int identifier) {
  if (BaseLevelController::FinishTask(identifier)) return true;
  // The sequence belongs to this controller, and the short delay separates the new ball from the
  // one just scored.
  Tween::Sequence(this).AppendInterval(kNextBallDelay).AppendCallback([this] { CreateBall(); });
  return false;
}

}  // namespace game
