/*
 * Plays its sprites only while StartAnimation is set and _stopAnimation is not. When a one-shot
 * ends, CustomUpdate notifies the other actor, then its own two hooks, checking after each call
 * that this actor still exists.
 */
#include "game/Controllers/AnimationPlayerController.h"

#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "game/Controllers/FrameStepper.h"
#include "game/Helpers/LoggerHelper.h"

namespace game {

void AnimationPlayerController::CustomStart() {
  if (Sprites.empty() && !Location.empty()) Sprites = engine::Sprites::Frames(Location);
  animation::RandomStart(Frame, DeltaTime, static_cast<int>(Sprites.size()), RandomStartSprite,
                         RandomStartDeltaTime);
}

void AnimationPlayerController::CustomUpdate() {
  if (!StartAnimation || _stopAnimation) return;
  DeltaTime += engine::Time::DeltaTime();
  if (animation::Advance(Frame, DeltaTime, FrameSeconds, static_cast<int>(Sprites.size()), Loop)) {
    engine::Ref<AnimationPlayerController> self = this;
    if (BasePlayerController* other = _otherPlayerController.Get())
      other->AdditionalActionAfterAnimationFromOtherAnimationIsFinished(&sceneObject());
    if (!self) return;
    AdditionalActionAfterAnimationIsFinished();
    if (!self) return;
    // Cleared between the two hooks: a restart asked for in AdditionalActionAfter holds, one asked
    // for earlier is undone here.
    StartAnimation = false;
    AdditionalActionAfter();
    if (!self) return;
  }
  engine::SpriteRenderer* renderer = Renderer.Get();
  if (animation::CanShow(Frame, static_cast<int>(Sprites.size()), FrameSeconds, renderer != nullptr,
                         sceneObject().Name(), warned_))
    renderer->SetSprite(Sprites[static_cast<size_t>(Frame)]);
}

void AnimationPlayerController::CanStartAnimation(BasePlayerController* otherPlayerController) {
  // Set before the check, so a later call still starts the animation though its actor is not
  // taken. Frame is left alone: from the last frame, a one-shot ends again within one
  // FrameSeconds.
  StartAnimation = true;
  if (_otherPlayerController) {
    LoggerHelper::Log("The other player controller is already set!");
    return;
  }
  _otherPlayerController = otherPlayerController;
}

}  // namespace game
