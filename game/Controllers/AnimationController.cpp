/*
 * Steps through the frames and draws the current one on a borrowed renderer until stopped. Start
 * settles the renderer and the frames, Update moves the clock through FrameStepper, and the hooks
 * let subclasses act or stop it.
 */
#include "game/Controllers/AnimationController.h"

#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "game/Controllers/FrameStepper.h"
#include "game/Levels/BasePlayerController.h"

namespace game {

void AnimationController::Start() {
  if (BasePlayerController* owner = PlayerController.Get()) PlayerRenderer = owner->Renderer;
  CustomAnimationStart();
  if (Sprites.empty() && !Location.empty()) Sprites = engine::Sprites::Frames(Location);
  animation::RandomStart(_frame, _deltaTime, static_cast<int>(Sprites.size()), RandomStartSprite,
                         RandomStartDeltaTime);
}

void AnimationController::Update() {
  CustomAnimationUpdate();
  if (_stopAnimation || ShouldStopAnimation()) return;
  _deltaTime += engine::Time::DeltaTime();
  if (animation::Advance(_frame, _deltaTime, FrameSeconds, static_cast<int>(Sprites.size()), Loop)) {
    // Set before the hook, so that the hook can clear it to play again.
    _stopAnimation = true;
    engine::Ref<AnimationController> self = this;
    DoSomethingWhenAnimationIsFinished();
    // The hook may have destroyed this behaviour.
    if (!self) return;
  }
  engine::SpriteRenderer* renderer = PlayerRenderer.Get();
  if (animation::CanShow(_frame, static_cast<int>(Sprites.size()), FrameSeconds, renderer != nullptr,
                         sceneObject().Name(), warned_))
    renderer->SetSprite(Sprites[static_cast<size_t>(_frame)]);
}

}  // namespace game
