/*
 * Runs the chain of baskets. GoalHit makes a new basket below the one just landed in, shifts
 * _nextBasket into CurrentBasket, moves the camera and the limit, restarts the countdown and then
 * raises the difficulty. A touch or the end of the countdown leads to OpenCurrentBasket, which
 * lets the ball fall towards _nextBasket. CurrentBasket stays on the opened basket until the next
 * goal, so further touches do nothing in between.
 */
#include "game/Levels/Level40/Level40Controller.h"

#include <algorithm>
#include <string>

#include "engine/core/engine.h"
#include "engine/core/random.h"
#include "engine/core/world.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/render/camera.h"
#include "game/Helpers/LoggerHelper.h"
#include "game/Levels/Abstracts/FollowingCamera.h"
#include "game/Levels/Level40/Basket40Controller.h"
#include "game/Levels/Level40/Level40Layout.h"
#include "game/Models/SoundManager.h"

namespace game {

using engine::Tween;
namespace layout = level40;

VariantTable Level40Controller::Variants() {
  return Table(this, {{"Medium", &Level40Controller::Medium},
                      {"Hard", &Level40Controller::Hard},
                      {"Special", &Level40Controller::Special}});
}

void Level40Controller::SetVariant(int tasks, float currentMin, float currentMax, float nextMin, float nextMax) {
  TasksToComplete = tasks;
  shouldUpdateBasketsSpeed = true;
  moveSpeedMinCurrentBasket = currentMin;
  moveSpeedMaxCurrentBasket = currentMax;
  moveSpeedMinNextBasket = nextMin;
  moveSpeedMaxNextBasket = nextMax;
}

void Level40Controller::Medium() { SetVariant(5, 14, 18, 7, 8); }
void Level40Controller::Hard() { SetVariant(5, 19, 24, 7, 9); }
// Endless: the result is the number of goals.
void Level40Controller::Special() { SetVariant(2147483646, 19, 20, 7, 8); }

void Level40Controller::CustomStart() {
  if (CurrentBasket) CurrentBasket->Display();
  else LoggerHelper::Log("Level40: no first basket in the scene");
  // Both refer to the first basket until the first goal, whose shift then leaves CurrentBasket on
  // it and puts the new basket in _nextBasket.
  _nextBasket = CurrentBasket;
  engine::Camera* cam = engine::Camera::Main();
  _camera = cam ? cam->GetComponent<CameraXYController2>() : nullptr;
  if (!_camera) LoggerHelper::Log("Level40: the main camera does not follow the baskets");
}

void Level40Controller::CustomLateUpdate() {
  // The menu button and the borders ride with the camera as it follows the baskets down.
  engine::Camera* cam = engine::Camera::Main();
  if (!cam || !_hardBorder) return;
  const Vec3 c = cam->transform().Position(), p = _hardBorder->transform().Position();
  if (c.x != p.x || c.y != p.y) _hardBorder->transform().SetPosition({c.x, c.y, p.z});
}

void Level40Controller::HandleTouchBegin(int, Vec3) {
  if (IsFinish() || PauseHasTheTouch()) return;
  ReleaseBall();
}

void Level40Controller::ReleaseBall() {
  if (!OpenCurrentBasket()) return;
  // The countdown of an open basket has nothing left to do.
  SetupCounterSequence(true);
}

bool Level40Controller::OpenCurrentBasket() {
  Basket40Controller* basket = CurrentBasket.Get();
  if (!basket || basket->isRemoved) return false;
  basket->RemoveCollider();
  // The ball drops straight down: it leaves the basket's sideways speed behind with the basket.
  if (auto* body = Ball ? Ball->GetComponent<engine::Rigidbody2D>() : nullptr) {
    const engine::Vec2 v = body->Velocity();
    // An upward bounce is cut to 0 while a fall is kept: 1.5 becomes 0, -3 stays -3.
    body->SetVelocity({0, std::min(v.y, 0.0f)});
  }
  return true;
}

void Level40Controller::GoalHit() {
  if (IsFinish()) return;
  // A finishing goal makes no new basket and leaves _hitGoalCount as it was.
  if (FinishTask(0)) {
    SoundManager::PlayCoin();
    return;
  }
  const bool first = _hitGoalCount++ == 0;
  // The first new basket stands still at x = 0; later ones get a random x and slide. They show the
  // star when TasksToComplete, read after FinishTask, is below 2.
  Basket40Controller* basket = first ? CreateNewBasket(0.0f, false, false)
                                     : CreateNewBasket(std::nullopt, true, TasksToComplete < 2);
  UpdateBasketInformation(basket);
  SetupCounterSequence(false);
  CheckIncreaseSpeed();
}

Basket40Controller* Level40Controller::CreateNewBasket(std::optional<float> positionX, bool shouldMove,
                                                       bool displayStar) {
  if (Basket.empty() || !engine::Engine::Get().HasTemplate(Basket)) {
    LoggerHelper::Log("Level40: no basket template in the scene");
    return nullptr;
  }
  const Vec3 at = GetNextBasketPosition(positionX);
  SceneObject* made = engine::Engine::Get().Instantiate(Basket);
  if (!made) return nullptr;
  const Vec3 p = made->transform().Position();
  made->transform().SetPosition({at.x, at.y, p.z});
  auto* basket = made->GetComponent<Basket40Controller>();
  if (!basket) return nullptr;
  basket->ShouldMove = shouldMove;
  if (displayStar) basket->DisplayStar();
  return basket;
}

Vec3 Level40Controller::GetNextBasketPosition(std::optional<float> positionX) {
  float x = 0;
  if (positionX) {
    x = *positionX;
  } else {
    const float left = GetBorderLeft() ? GetBorderLeft()->transform().Position().x : -8.9f;
    const float right = GetBorderRight() ? GetBorderRight()->transform().Position().x : 8.9f;
    const float lo = left + Basket40Controller::kBorderMargin, hi = right - Basket40Controller::kBorderMargin;
    // The fallback borders give a range of -6.9 to 6.9. Borders too close together for the margins
    // give their midpoint.
    x = lo < hi ? engine::Random().Range(lo, hi) : (left + right) / 2;
  }
  // CreateNewBasket runs before UpdateBasketInformation, so _nextBasket is still the basket just
  // landed in, and the new one goes one spacing below it.
  const float y = _nextBasket ? _nextBasket->transform().Position().y : layout::kFirstBasket.y;
  return {x, y - layout::kBasketSpacing, 0};
}

void Level40Controller::UpdateBasketInformation(Basket40Controller* newBasket) {
  CurrentBasket = _nextBasket;
  _nextBasket = newBasket;
  UpdateCameraPosition();
  // The limit waits under the lowest basket.
  if (Limit && _nextBasket) {
    const Vec3 p = Limit->transform().Position();
    Limit->transform().SetPosition({p.x, _nextBasket->transform().Position().y - layout::kLimitBelowTarget, p.z});
  }
  if (_nextBasket && _hitGoalCount > 1)
    _nextBasket->UpdateMoveSpeed(engine::Random().Range(moveSpeedMinNextBasket, moveSpeedMaxNextBasket), _time);
  // When this branch is taken, the new basket is already fading in through UpdateMoveSpeed above;
  // otherwise it is shown below.
  if (shouldUpdateBasketsSpeed && _hitGoalCount >= 3) {
    if (CurrentBasket)
      CurrentBasket->UpdateMoveSpeed(engine::Random().Range(moveSpeedMinCurrentBasket, moveSpeedMaxCurrentBasket),
                                     _time);
  } else if (_nextBasket) {
    _nextBasket->Display();
  }
}

void Level40Controller::UpdateCameraPosition() {
  if (!_camera || !CurrentBasket || !_nextBasket) return;
  _camera->UpdatePositionY((CurrentBasket->transform().Position().y + _nextBasket->transform().Position().y) / 2);
}

// Waits, shrinks both side walls together, then the floor, then opens the basket. With the
// starting values that takes 1 + 1.5 + 1.5 = 4 seconds.
void Level40Controller::SetupCounterSequence(bool finish) {
  if (_counterSequence.IsActive()) _counterSequence.Kill();
  if (finish) return;
  Basket40Controller* basket = CurrentBasket.Get();
  if (!basket) return;
  // Ends a fade-in at once, so the walls that now count down are fully visible.
  if (basket->Sequence.IsActive()) basket->Sequence.Complete();
  _counterSequence = Tween::Sequence(this).AppendInterval(kCounterWait);
  auto pivot = [](const engine::Ref<SceneObject>& wall) -> SceneObject* {
    engine::Transform* parent = wall ? wall->transform().Parent() : nullptr;
    return parent ? &parent->sceneObject() : nullptr;
  };
  bool joined = false;
  for (SceneObject* side : {pivot(basket->BorderVerticalL), pivot(basket->BorderVerticalR)}) {
    if (!side) continue;
    engine::Tween shrink = Tween::ScaleY(side, 0, _halfTimeCounter).SetEase(engine::Ease::Linear);
    if (joined) _counterSequence.Join(shrink);
    else _counterSequence.Append(shrink);
    joined = true;
  }
  // A missing wall or floor still takes its share of the time, so the countdown keeps its length.
  if (!joined) _counterSequence.AppendInterval(_halfTimeCounter);
  if (SceneObject* floor = pivot(basket->BorderHorizontal))
    _counterSequence.Append(Tween::ScaleX(floor, 0, _halfTimeCounter).SetEase(engine::Ease::Linear));
  else
    _counterSequence.AppendInterval(_halfTimeCounter);
  // Not ReleaseBall, which would kill this sequence from inside its own callback.
  _counterSequence.AppendCallback([this] { OpenCurrentBasket(); });
}

// Runs last in GoalHit, so new values count from the next goal: Medium's 14 to 18 becomes 14.18 to
// 18.18 at goal 2 and is first used at goal 3.
void Level40Controller::CheckIncreaseSpeed() {
  const int n = _hitGoalCount;
  if (n % 2 == 0) {
    moveSpeedMinCurrentBasket += 0.18f;
    moveSpeedMaxCurrentBasket += 0.18f;
  }
  if (n % 12 == 0) {
    moveSpeedMinNextBasket += 0.2f;
    moveSpeedMaxNextBasket += 0.2f;
  }
  // Goal 3 cuts the half time from 1.5 to 1.4. The lower bound of 0.39 is reached at goal 36, when
  // the twelfth cut would give 0.3.
  if (n % 3 == 0) _halfTimeCounter = std::clamp(_halfTimeCounter - 0.1f, kMinHalfTimeCounter, kMaxHalfTimeCounter);
}

}  // namespace game
