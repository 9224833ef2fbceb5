/*
 * Builds one long tween sequence when the scene starts and lets it play the whole story, up to
 * loading the next level. Positions are read once, during the build, to aim the tweens, while the
 * callbacks fire later and so hold a Ref to the scene and test it again first. Tweens for absent
 * objects are left out, which shortens the timeline instead of stopping it.
 */
#include "game/CutScenes/Tutorial/CutSceneTutorial.h"

#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween.h"
#include "game/CutScenes/Menu/SceneKit.h"
#include "game/Levels/LevelManagement/TextLevelHelper.h"

namespace game {

using engine::Color;
using engine::Ease;
using engine::Ref;
using engine::SpriteRenderer;
using engine::Tween;

namespace {

SpriteRenderer* SpriteOf(const Ref<SceneObject>& o) {
  return o ? o->GetComponentInChildren<SpriteRenderer>(true) : nullptr;
}

}  // namespace

void CutSceneTutorial::CustomStart() {
  Ref<CutSceneTutorial> self = this;
  if (LineSpeedBackground) {
    SceneObject* lines = engine::Engine::Get().Clone(*LineSpeedBackground, {0, -11.7f, 0},
                                                     LineSpeedBackground->transform().Rotation());
    _lineSpeedBackgroundInstance = lines;
    _lineSpeedBackgroundInstanceBackground = lines->GetComponentInChildren<SpriteRenderer>(true);
    // Clear and switched off until step 8, which switches the lines on and then fades them in, so
    // they don't pop up at full strength.
    if (_lineSpeedBackgroundInstanceBackground) _lineSpeedBackgroundInstanceBackground->SetAlpha(0);
    lines->SetActive(false);
  }

  engine::Camera* cam = engine::Camera::Main();
  SceneObject* camera = cam ? &cam->sceneObject() : nullptr;
  SceneObject* runner = Runner.Get();
  SpriteRenderer* runnerSprite = SpriteOf(Runner);
  SpriteRenderer* toilet = SpriteOf(Toilet);
  SpriteRenderer* mark = SpriteOf(ExclamationMark);

  engine::Sequence seq = Tween::Sequence();
  // 1. Closer to the runner.
  if (camera && runner) {
    // Only x changes: the camera keeps its own height and depth and slides sideways until it is
    // level with the runner.
    Vec3 c = camera->transform().Position();
    seq.Append(Tween::Move(camera, {runner->transform().Position().x, c.y, c.z}, 1).SetEase(Ease::OutBack));
  }
  // 2. Something is wrong...
  seq.AppendInterval(0.5f);
  if (runner) seq.Append(Tween::ShakePosition(runner, 1.2f, 0.08f, 10, 90, true));
  // 3. ...very wrong: red in the face, and a toilet comes to mind.
  if (runnerSprite) seq.Append(Tween::Color(runnerSprite, Color(1, 0.42f, 0.42f), 1.5f));
  if (toilet) seq.Append(Tween::Fade(toilet, 1, 1.5f));
  // 4. Where is one?
  seq.AppendInterval(0.3f);
  // Six turns 0.2 s apart take 1.2 s; the even count leaves the runner facing the way it began.
  for (int i = 0; i < 6; ++i)
    seq.AppendInterval(0.2f).AppendCallback([self] {
      if (self && self->Runner) scenekit::FlipMirror(self->Runner.Get());
    });
  // 5.
  seq.AppendInterval(0.5f);
  if (toilet) seq.Append(Tween::Fade(toilet, 0, 1));
  // 6. An idea!
  if (mark) {
    seq.Append(Tween::Fade(mark, 1, 1));
    // Joined, so the red face clears during the same second in which the mark appears. Without a
    // mark the else branch still restores white.
    if (runnerSprite) seq.Join(Tween::Color(runnerSprite, Color::White(), 1));
    seq.Join(Tween::Scale(ExclamationMark.Get(), 1.3f, 1).SetEase(Ease::OutBack));
    seq.AppendInterval(0.5f);
    seq.Append(Tween::Scale(ExclamationMark.Get(), 1.0f, 1)).Join(Tween::Fade(mark, 0, 1));
  } else if (runnerSprite) {
    seq.Append(Tween::Color(runnerSprite, Color::White(), 1));
  }
  // 7. Off it goes.
  seq.AppendCallback([self] {
    if (!self || !self->Runner) return;
    if (auto* r = self->Runner->GetComponent<AnimationPlayerController>()) r->StartAnimation = true;
  });
  // The bars must be active before their slides begin, and those are inserted right after this
  // callback.
  seq.AppendInterval(0.01f).AppendCallback([self] {
    if (!self) return;
    if (self->Top) self->Top->sceneObject().SetActive(true);
    if (self->Bottom) self->Bottom->sceneObject().SetActive(true);
  });
  // 8. The bars close in, the world rushes by.
  float at = seq.Duration(false);
  if (Top) seq.Insert(at, Tween::LocalMoveY(&Top->sceneObject(), Top->transform().LocalPosition().y - 5, 2));
  if (Bottom)
    seq.Insert(at, Tween::LocalMoveY(&Bottom->sceneObject(), Bottom->transform().LocalPosition().y + 5, 2));
  if (Background) {
    Vec3 b = Background->transform().Position();
    seq.Insert(at, Tween::MoveX(Background.Get(), b.x - 8, 4.5f));
  }
  seq.InsertCallback(at + 3, [self] {
    if (!self || !self->_lineSpeedBackgroundInstance) return;
    SceneObject* lines = self->_lineSpeedBackgroundInstance.Get();
    Vec3 p = lines->transform().Position();
    // The camera has moved since the lines were cloned at x 0, so they are centred on it only now.
    if (engine::Camera* c = engine::Camera::Main()) p.x = c->transform().Position().x;
    lines->transform().SetPosition(p);
    lines->SetActive(true);
    if (SpriteRenderer* s = self->_lineSpeedBackgroundInstanceBackground.Get()) Tween::Fade(s, 1, 1);
  });
  // 9. The number of the first mini-game.
  LevelManagement2* run = LevelManagement.Get();
  if (run && runner) {
    Vec3 r = runner->transform().Position();
    // Index counts from zero, so the first game, Index 0, is labelled 1. Being appended, the label
    // waits for the inserted slides to end.
    seq.Append(TextLevelHelper::CreateNewTextLabel(run->Index + 1, r.x, r.y, r.z, true, nullptr));
  }
  // 10. Into it.
  seq.AppendInterval(0.1f).AppendCallback([self] {
    if (self && self->LevelManagement) self->LoadSceneWithName(self->LevelManagement->GetNextLevel());
  });
  seq.SetTarget(this);
}

}  // namespace game
