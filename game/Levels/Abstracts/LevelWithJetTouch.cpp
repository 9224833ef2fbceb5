/*
 * Turns one finger's touches into climb and sink for the jet, and recycles background tiles into
 * an endless strip. The finger that began the climb is remembered until it ends.
 */
#include "game/Levels/Abstracts/LevelWithJetTouch.h"

#include "engine/core/log.h"
#include "engine/render/sprite_renderer.h"

namespace game {

void LevelWithJetTouch::HandleTouchBegin(int touchFingerId, Vec3 /*touchPosition*/) {
  // -1 means no finger is held; later fingers are ignored.
  if (_touchId != -1) return;
  _touchId = touchFingerId;
  if (Player) Player->SetisTouched(true);
}

void LevelWithJetTouch::HandleTouchEnded(int touchFingerId, Vec3 /*touchPosition*/) {
  if (touchFingerId != _touchId) return;
  _touchId = -1;
  if (Player) Player->SetisTouched(false);
}

void LevelWithJetTouch::HandleTouch(int touchFingerId, Vec3 touchPosition, TouchPhase touchPhase) {
  BaseLevelController::HandleTouch(touchFingerId, touchPosition, touchPhase);
  if (touchPhase == TouchPhase::Canceled) HandleTouchEnded(touchFingerId, touchPosition);
}

void LevelWithJetTouch::MoveBackground(SceneObject* go) {
  if (!go || !CurrentBackground) return;
  // Measured once, then reused for all tiles, so they need equal widths.
  if (sizeBackgroundX < 0) {
    auto* sprite = go->GetComponent<engine::SpriteRenderer>();
    if (!sprite) {
      engine::LogWarning("background tile '" + go->Name() + "' has no sprite to measure; it stays put");
      return;
    }
    sizeBackgroundX = sprite->WorldBounds().Size().x;
  }
  Vec3 ahead = CurrentBackground->transform().Position();
  go->transform().SetPosition({ahead.x + sizeBackgroundX, ahead.y, ahead.z});
  // The moved tile becomes the reference: with width 20 and the front at 40, it lands at 60 and
  // the next at 80.
  CurrentBackground = go;
}

}  // namespace game
