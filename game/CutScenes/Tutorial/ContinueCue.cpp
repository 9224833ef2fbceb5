/*
 * Builds the hint invisible, and a later call fades it in and starts its pulse. The key check
 * knows nothing of the cue, so the caller decides when a key press counts.
 */
#include "game/CutScenes/Tutorial/ContinueCue.h"

#include "engine/input/input.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween.h"
#include "game/CutScenes/Menu/SceneKit.h"

namespace game {

engine::SpriteRenderer* MakeContinueCue(int sortingOrder) {
  engine::SpriteRenderer* s = scenekit::MakeSprite("ContinueHint", "UI/back_button", {7.6f, -4.0f, 0}, sortingOrder);
  s->transform().SetLocalScale({0.9f, 0.9f, 1});
  scenekit::SetMirrored(&s->sceneObject(), true);
  s->SetAlpha(0);
  return s;
}

void ShowContinueCue(engine::SpriteRenderer* cue) {
  if (!cue) return;
  engine::Tween::Fade(cue, 1, 0.4f).SetTarget(cue);
  engine::Vec3 s = cue->transform().LocalScale();
  // Multiplying the scale read here keeps the sprite's proportions: a height of 0.9 swings to
  // 1.035 and back, 0.6 seconds each way, without end.
  engine::Tween::Scale(&cue->sceneObject(), s * 1.15f, 0.6f)
      .SetLoops(-1, engine::LoopType::Yoyo)
      .SetEase(engine::Ease::InOutQuad)
      .SetTarget(&cue->sceneObject());
}

bool ContinueKeyPressed() {
  using engine::Input;
  namespace Keys = engine::Keys;
  return Input::GetKeyDown(Keys::Return) || Input::GetKeyDown(Keys::KeypadEnter) || Input::GetKeyDown(Keys::Space);
}

}  // namespace game
