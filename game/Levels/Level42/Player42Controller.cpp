/*
 * Decides what a ball does to the cat by whether the mouth is open at the moment of contact.
 * Touches only switch _isEating and the picture. Both collider handlers first pass the contact
 * through Arriving, which lets a thrown ball count once, then swallow the ball or hand it to
 * MoveBallOutside. An eaten poison ends the level at once, a missed apple only after its bounce,
 * so _isLost is set early to keep Win from succeeding in between.
 */
#include "game/Levels/Level42/Player42Controller.h"

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/world.h"
#include "engine/physics/collider2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween.h"
#include "game/Levels/BaseLevelController.h"
#include "game/Levels/Level42/Ball42Controller.h"
#include "game/Models/SoundManager.h"

namespace game {

using engine::Tween;

// Length of the bounce, chosen by the arc the ball came in on; a value other than 1 or 3 gets the
// middle time.
float Player42Controller::BounceSeconds(int direction) {
  if (direction == 1) return 1.2f;
  if (direction == 3) return 1.8f;
  return 1.5f;
}

void Player42Controller::CustomStart() {
  if (!_sitSprite && Renderer) _sitSprite = Renderer->GetSprite();
}

bool Player42Controller::LevelOver() const {
  const BaseLevelController* level = LevelController.Get();
  return level && level->IsFinish();
}

void Player42Controller::TouchStart() {
  _isEating = true;
  if (Renderer && _eatSprite) Renderer->SetSprite(_eatSprite);
}

void Player42Controller::TouchEnd() {
  _isEating = false;
  if (Renderer && _sitSprite) Renderer->SetSprite(_sitSprite);
}

Ball42Controller* Player42Controller::Arriving(engine::Collider2D& other) {
  auto* ball = other.sceneObject().GetComponent<Ball42Controller>();
  if (!ball) {
    engine::LogWarning("Level42: '" + other.sceneObject().Name() + "' touched the cat but is no ball");
    return nullptr;
  }
  if (ball->Handled) return nullptr;
  // Handled once: a ball sent off must not count again on its way past the cat.
  ball->Handled = true;
  // Stops the flight before a bounce starts, or two tweens would move the same ball.
  ball->Sequence.Kill();
  other.SetEnabled(false);
  return ball;
}

void Player42Controller::ColliderGoalLayer(engine::Collider2D& other) {
  Ball42Controller* apple = Arriving(other);
  if (!apple) return;
  if (_isEating) {
    // The record stands still once a missed apple has set _isFinish, though more balls may arrive
    // during its bounce.
    if (!_isFinish) ++_currentRecord;
    apple->sceneObject().SetActive(false);
    SoundManager::VibrateLightImpact();
  } else {
    MoveBallOutside(&apple->sceneObject(), true);
  }
}

void Player42Controller::ColliderBadLayer(engine::Collider2D& other) {
  Ball42Controller* poison = Arriving(other);
  if (!poison) return;
  if (_isEating) {
    if (auto* sprite = poison->sceneObject().GetComponent<engine::SpriteRenderer>()) sprite->SetEnabled(true);
    FlashLose();
    Finish(false, _currentRecord);
    poison->sceneObject().SetActive(false);
  } else {
    if (!_isFinish) ++_currentRecord;
    MoveBallOutside(&poison->sceneObject(), false);
    SoundManager::VibrateLightImpact();
  }
}

void Player42Controller::MoveBallOutside(engine::SceneObject* ball, bool finishWithLose) {
  if (!ball) return;
  if (finishWithLose) _isFinish = true;
  auto* controller = ball->GetComponent<Ball42Controller>();
  const int d = controller ? controller->Direction : 2;
  const float seconds = BounceSeconds(d);
  const Vec3 p = transform().Position();
  // Left of the cat, farther for higher arcs: with p.x = -6.5 and d = 2 the middle is -11.5, and
  // the random part spreads it from -13 to -10.
  const float x = p.x - 3 - static_cast<float>(d) + engine::Random().Range(-1.5f, 1.5f);
  // The ground under the cat: the foot of its picture, less half the ball.
  auto* ballSprite = ball->GetComponent<engine::SpriteRenderer>();
  const float ballHalf = ballSprite ? ballSprite->WorldBounds().Size().y / 2 : 0;
  const float ground = Renderer ? Renderer->WorldBounds().Min().y : p.y;
  const Vec3 target{x, ground + ballHalf, p.z};

  // Refs instead of raw pointers, since the callbacks run later and test whether the object is
  // still there.
  engine::Ref<Player42Controller> self = this;
  engine::Ref<engine::SceneObject> ballRef = ball;
  engine::Ref<engine::SpriteRenderer> spriteRef = ballSprite;
  engine::Sequence bounce =
      Tween::Sequence(ball).Append(Tween::Jump(ball, target, kBounceHeight, 1, seconds).SetEase(engine::Ease::Linear));
  if (finishWithLose) {
    if (ballSprite) ballSprite->SetEnabled(true);
    // Marks the loss now, while Finish waits for the ball to land, 1.2 to 1.8 seconds later.
    FlashLose();
    bounce.AppendCallback([self] {
      if (self) self->Finish(false, self->_currentRecord);
    });
  }
  if (ballSprite) bounce.Append(Tween::Fade(ballSprite, 0, kFadeSeconds));
  else bounce.AppendInterval(kFadeSeconds);
  bounce.AppendCallback([ballRef] {
    if (ballRef) ballRef->SetActive(false);
  });
  // Kept on the ball so that the next throw of this copy can kill a bounce or fade still running.
  if (controller) controller->Sequence = bounce;
}

void Player42Controller::FlashLose() {
  SoundManager::PlayHit();
  // The sound plays on each call, the flash just on the first.
  if (_isLost) return;
  _isLost = true;
  if (Renderer) FlashSprites({Renderer.Get()}, 5, 0.1f, false);
}

void Player42Controller::Win() {
  if (_isLost) return;
  Finish(true, 0);
  engine::Ref<engine::SpriteRenderer> sprite = Renderer.Get();
  if (!sprite) return;
  sprite->SetFlipX(true);
  engine::Sequence dance = Tween::Sequence(this);
  // Starting mirrored, five toggles 0.18 seconds apart end after 0.9 seconds with the picture
  // unmirrored.
  for (int i = 0; i < kMirrorToggles; ++i)
    dance.AppendInterval(kMirrorSeconds).AppendCallback([sprite] {
      if (sprite) sprite->SetFlipX(!sprite->FlipX());
    });
}

}  // namespace game
