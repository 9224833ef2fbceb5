/*
 * Builds the tile border and the hold hint at default positions and hands them to the caller,
 * which can move them once the screen is fitted.
 */
#include "game/Levels/Level49/JetScenePieces.h"

#include "engine/tween/tween.h"
#include "game/Levels/Abstracts/BorderController.h"
#include "game/Levels/Kit/ObjectDef.h"

namespace game {

// The trigger is thin but 40 units tall, so it spans well beyond the view's height.
engine::SceneObject* MakeBackgroundBorder() {
  engine::SceneObject* border = MakeObject({.name = "BackgroundBorder", .position = {-9.2f, 0, 0}, .collider = Fit::Box,
                                            .trigger = true, .colliderSize = {0.2f, 40}, .body = Body::Kinematic});
  border->AddComponent<BorderController>();
  return border;
}

engine::SceneObject* MakeHoldHint() {
  engine::SceneObject* hint = MakeObject({.name = "HoldHint", .position = {-5, 2.6f, 0}});
  engine::SceneObject* finger =
      MakeObject({.name = "Finger", .parent = hint, .position = {0.55f, 0, 0}, .scale = {0.8f, 0.8f, 1},
                  .sprite = "Icons/tap/01", .sortingLayer = "Foreground"});
  engine::SceneObject* arrow = MakeObject({.name = "Arrow", .parent = hint, .position = {-0.75f, -0.2f, 0},
                                           .sprite = "Levels/Level49/up_arrow", .sortingLayer = "Foreground"});
  // These loops never end by themselves and belong to the two children, not to the hint, so
  // whoever hides it must kill them child by child.
  engine::Tween::Scale(finger, 0.9f, 0.5f).SetLoops(-1, engine::LoopType::Yoyo).SetEase(engine::Ease::InOutQuad);
  engine::Tween::LocalMoveY(arrow, 0.25f, 0.5f).SetLoops(-1, engine::LoopType::Yoyo).SetEase(engine::Ease::InOutQuad);
  return hint;
}

}  // namespace game
