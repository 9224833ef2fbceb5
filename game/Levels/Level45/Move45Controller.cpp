/*
 * Runs each send in two stages: the appear effect, whose callback then starts the slide to the
 * centre. Only the slide is held in Sequence, so StopApproach cannot cancel the effect.
 * StartMoving therefore turns down a late callback: if send 1 is stopped and the copy goes out
 * again as send 2, the callback carrying 1 no longer matches _sends.
 */
#include "game/Levels/Level45/Move45Controller.h"

#include <cmath>

#include "engine/core/log.h"
#include "game/Helpers/SequenceHelper.h"
#include "game/Levels/BaseLevelController.h"

namespace game {

using engine::Tween;

void Move45Controller::SetupAwake() {
  BasePlayerController::SetupAwake();
  _ownScale = std::abs(transform().LocalScale().x);
  // Written as a negated test so that NaN, like zero, falls back to 1.
  if (!(_ownScale > 0)) _ownScale = 1;
}

void Move45Controller::Send(Vec3 from) {
  StopApproach();
  _caught = false;
  if (Collider) Collider->SetEnabled(true);
  transform().SetPosition(from);
  const int send = ++_sends;
  engine::Ref<Move45Controller> self = this;
  SequenceHelper::InstantiateWithStyleAndAction(&sceneObject(), _ownScale, kAppearSeconds,
                                                [self, send](engine::Sequence, SceneObject*) {
                                                  if (self) self->StartMoving(send);
                                                });
}

void Move45Controller::StartMoving(int send) {
  // Caught while it grew, or handed out again since: this approach is no longer wanted.
  if (_caught || send != _sends || !sceneObject().ActiveInHierarchy()) return;
  const float z = transform().Position().z;
  Sequence = Tween::Sequence(this).Append(Tween::Move(&sceneObject(), {0, 0, z}, kApproachSeconds));
}

void Move45Controller::StopApproach() {
  if (Sequence.IsActive()) Sequence.Kill();
  Sequence = {};
}

bool Move45Controller::InPlay() const { return !_caught && !(LevelController && LevelController->IsFinish()); }

}  // namespace game
