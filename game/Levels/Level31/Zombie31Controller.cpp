/*
 * Loops the idle frames until StartAnimation is set, then hands each update to the base player.
 * When the hit animation is over, the sprite fades out and a star shows in its place; from then on
 * _isKilled keeps the idle loop off.
 */
#include "game/Levels/Level31/Zombie31Controller.h"

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween.h"
#include "game/Helpers/LoggerHelper.h"
#include "game/Helpers/SceneObjectHelper.h"

namespace game {

using engine::Tween;

void Zombie31Controller::CustomStart() {
  AnimationPlayerController::CustomStart();
  // Each dog starts somewhere else in its loop, so the two never bob in step.
  _frameIdle = SpritesIdle.empty() ? 0 : engine::Random().RangeInt(0, static_cast<int>(SpritesIdle.size()));
  ShowIdleFrame();
}

void Zombie31Controller::CustomUpdate() {
  if (StartAnimation) AnimationPlayerController::CustomUpdate();
  else if (!_isKilled) IdleAnimation();
}

void Zombie31Controller::IdleAnimation() {
  if (SpritesIdle.empty()) return;
  _deltaTimeIdle += engine::Time::DeltaTime();
  // A frame time of zero would never use up the gathered time, and the loop below would not end.
  if (_frameSeconds > 0) {
    const int count = static_cast<int>(SpritesIdle.size());
    // Leftover time is kept and a slow frame can step several pictures: at 0.25 s each, 0.6 s
    // gathered moves two on and leaves 0.1 s.
    while (_deltaTimeIdle >= _frameSeconds) {
      _deltaTimeIdle -= _frameSeconds;
      _frameIdle = (_frameIdle + 1) % count;
    }
  }
  ShowIdleFrame();
}

void Zombie31Controller::ShowIdleFrame() {
  if (SpritesIdle.empty()) return;
  if (_frameIdle < 0 || _frameIdle >= static_cast<int>(SpritesIdle.size())) _frameIdle = 0;
  if (engine::SpriteRenderer* renderer = Renderer.Get()) renderer->SetSprite(SpritesIdle[static_cast<size_t>(_frameIdle)]);
}

void Zombie31Controller::AdditionalActionAfterAnimationIsFinished() {
  _isKilled = true;
  SceneObject* self = &sceneObject();
  engine::Sequence fade = Tween::Sequence(self);
  if (engine::SpriteRenderer* renderer = Renderer.Get()) fade.Append(Tween::Fade(renderer, 0, FadeSeconds));
  else fade.AppendInterval(FadeSeconds);

  // Together with the fade: the star where the dog stood.
  SceneObject* star = SceneObjectHelper::InstantiateResource(GoalResource, transform().Position(), nullptr);
  // The dog's own fade is already set up, so it still goes when there is no star.
  if (!star) {
    LoggerHelper::Log("Level31: no star template '" + std::string(GoalResource) + "'");
    return;
  }
  _star = star;
  engine::Sequence shine = Tween::Sequence(star);
  // It pops out to a size that reads at a glance beside the dog.
  star->transform().SetLocalScale({0.5f, 0.5f, 1});
  // The growth is taken out of StarSeconds: 0.3 s growing and 0.7 s still, then the 0.5 s fade,
  // 1.5 s in all.
  shine.Append(Tween::Scale(star, 1.5f, 0.3f).SetEase(engine::Ease::OutBack)).AppendInterval(StarSeconds - 0.3f);
  if (auto* sprite = star->GetComponent<engine::SpriteRenderer>()) shine.Append(Tween::Fade(sprite, 0, StarFadeSeconds));
  else shine.AppendInterval(StarFadeSeconds);
  shine.AppendCallback([star = engine::Ref<SceneObject>(star)] {
    if (star) engine::Destroy(star.Get());
  });
  fade.Join(shine);
}

}  // namespace game
