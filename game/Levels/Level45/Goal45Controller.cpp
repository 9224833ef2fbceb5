/*
 * Gives the shield and the cat's body one shared way to win. _caught is set before any effect
 * runs, so touching both in one step wins only once. The object fades and is then destroyed, not
 * pooled.
 */
#include "game/Levels/Level45/Goal45Controller.h"

#include "engine/core/world.h"
#include "engine/tween/tween.h"
#include "game/Levels/Kit/SparkleBurst.h"
#include "game/Levels/Level45/Player45Controller.h"
#include "game/Models/SoundManager.h"

namespace game {

using engine::Tween;

void Goal45Controller::Catch() {
  if (!InPlay()) return;
  _caught = true;
  SoundManager::PlayCoin();
  if (Collider) Collider->SetEnabled(false);
  StopApproach();
  // Drawn one order above the goal, or at 100 without a renderer.
  SparkleBurst(transform().Position(), Renderer ? Renderer->SortingOrder() + 1 : 100);
  if (auto* player = engine::FindObjectOfType<Player45Controller>()) player->Cheer();
  engine::Ref<SceneObject> self = &sceneObject();
  auto gone = [self] {
    if (self) engine::Destroy(self.Get());
  };
  if (Renderer) Tween::Fade(Renderer.Get(), 0, kFadeSeconds).SetTarget(this).OnComplete(gone);
  else Tween::DelayedCall(kFadeSeconds, gone).SetTarget(this);
  Finish(true, 0);
}

}  // namespace game
