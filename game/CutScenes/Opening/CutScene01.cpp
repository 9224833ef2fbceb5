/*
 * Plays two short scripted scenes, each of which ends by loading a mini-game. Each CustomStart
 * prepares its objects and then builds its whole sequence at once: the end positions of the tweens
 * are worked out at that moment, while the callbacks run later, when the sequence reaches them.
 * The callbacks therefore check a Ref to the scene first and look its pieces up again before
 * touching them.
 */
#include "game/CutScenes/Opening/CutScene01.h"

#include "engine/core/world.h"
#include "engine/render/flipbook.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween.h"
#include "game/Controllers/AnimationPlayerController.h"
#include "game/CutScenes/Menu/SceneKit.h"
#include "game/Levels/LevelManagement/TextLevelHelper.h"

namespace game {

using engine::Ref;
using engine::SpriteRenderer;
using engine::Tween;

namespace {

// Gives null for an index past the end, so callers need only one test for a missing view.
SpriteRenderer* At(const std::vector<Ref<SpriteRenderer>>& v, size_t i) { return i < v.size() ? v[i].Get() : nullptr; }

}  // namespace

void CutScene01::CustomStart() {
  Ref<CutScene01> self = this;
  if (Ball && ThrowerHandPosition) {
    engine::Quat turn = LineSpeedBackground ? LineSpeedBackground->transform().Rotation() : engine::Quat{};
    // Must come before the thrower is mirrored, because the hand is its child: with the thrower at
    // x 2.6 and scale 1.5, the hand is at 2.6 - 0.66 * 1.5 = 1.61 now and would be at 3.59
    // afterwards.
    SceneObject* ball = engine::Engine::Get().Clone(*Ball, ThrowerHandPosition->transform().Position(), turn);
    ball->SetActive(true);
    // Active but fully transparent until step 7 fades it in.
    if (auto* s = ball->GetComponent<SpriteRenderer>()) s->SetColor({1, 1, 1, 0});
    ballObject = ball;
  }
  SpriteRenderer* throwerSprite = nullptr;
  if (engine::FlipbookAnimation* thrower = Thrower.Get()) {
    scenekit::SetMirrored(&thrower->sceneObject(), !scenekit::IsMirrored(&thrower->sceneObject()));
    thrower->SetEnabled(false);
    throwerSprite = thrower->GetComponent<SpriteRenderer>();
  }
  SpriteRenderer* wide = At(Renderers, 0);
  SpriteRenderer* close = At(Renderers, 1);
  // With its extensions, the close view waits for the whole stadium to go.
  if (close) close->sceneObject().SetActive(false);

  engine::Sequence seq = Tween::Sequence();
  // 1. The whole stadium, then the close view.
  if (wide) seq.Append(Tween::MoveX(&wide->sceneObject(), wide->transform().Position().x - 2, TimeStadium1));
  else seq.AppendInterval(TimeStadium1);
  seq.AppendCallback([self] {
    if (!self) return;
    if (SpriteRenderer* w = At(self->Renderers, 0)) engine::Destroy(&w->sceneObject());
    if (SpriteRenderer* c = At(self->Renderers, 1)) c->sceneObject().SetActive(true);
  });
  // 2. Zoom into the pitch.
  if (close) {
    seq.Append(Tween::Scale(&close->sceneObject(), 3.2f, TimeStadium2))
        .Join(Tween::MoveY(&close->sceneObject(), close->transform().Position().y + 2, TimeStadium2));
  } else {
    seq.AppendInterval(TimeStadium2);
  }
  // 3. The thrower and the bars.
  Ref<SpriteRenderer> throwerRef = throwerSprite;
  seq.AppendCallback([self, throwerRef] {
    if (!self) return;
    if (throwerRef) throwerRef->SetEnabled(true);
    if (self->Thrower) self->Thrower->SetEnabled(true);
    if (self->Top) self->Top->sceneObject().SetActive(true);
    if (self->Bottom) self->Bottom->sceneObject().SetActive(true);
  });
  // 4.
  if (Top) seq.Append(Tween::MoveY(&Top->sceneObject(), Top->transform().Position().y - 4, TimeBlackBorders));
  // Joined to the move of the top bar so that both close together: from 9 to 5 and from -9 to -5
  // as the scene places them.
  if (Bottom) seq.Join(Tween::MoveY(&Bottom->sceneObject(), Bottom->transform().Position().y + 4, TimeBlackBorders));
  if (!Top && !Bottom) seq.AppendInterval(TimeBlackBorders);
  // 5. The throw.
  seq.AppendInterval(1).AppendCallback([self] {
    if (!self || !self->Thrower || self->ThrowState.empty()) return;
    engine::FlipbookAnimation* thrower = self->Thrower.Get();
    // Until now the flip-book held a single picture; the full throw replaces it, plays without
    // looping and is rewound to its first frame.
    thrower->frames = self->ThrowState;
    thrower->loop = false;
    thrower->Seek(0);
  });
  // 6. Speed lines behind the ball.
  seq.AppendInterval(0.3f).AppendCallback([self] {
    if (!self) return;
    if (self->LineSpeedBackground) {
      SceneObject* lines = engine::Engine::Get().Clone(*self->LineSpeedBackground, {0, -11.7f, 0},
                                                       self->LineSpeedBackground->transform().Rotation());
      lines->SetActive(true);
    }
    // Raises the ball from order 5 to 10, still behind the thrower at 20.
    if (self->ballObject)
      if (auto* s = self->ballObject->GetComponent<SpriteRenderer>()) s->SetSortingOrder(10);
  });
  // 7. The ball flies off; the thrower fades away.
  float at = seq.Duration(false);
  // With the default times the steps so far take 1 + 1 + 1 + 1 + 0.3 = 4.3 s. The ball fades in
  // from 4.3 to 5.3 s and travels from 4.55 to 8.05 s, while the thrower fades out from 5.8 to 6.8
  // s.
  if (SceneObject* ball = ballObject.Get()) {
    if (auto* s = ball->GetComponent<SpriteRenderer>()) seq.Insert(at, Tween::Fade(s, 1, 1));
    seq.Insert(at + 0.25f, Tween::MoveX(ball, ball->transform().Position().x - 4.5f, 3.5f));
  }
  if (throwerSprite) seq.Insert(at + 1.5f, Tween::Fade(throwerSprite, 0, 1));
  // 8. Into the mini-game.
  seq.AppendCallback([self] {
    if (self) self->LoadSceneWithName(NextLevel);
  });
  seq.SetTarget(this);
}

void CutSceneTutorial01::CustomStart() {
  if (Runner)
    if (auto* r = Runner->GetComponent<AnimationPlayerController>()) r->StartAnimation = true;
  Ref<CutSceneTutorial01> self = this;
  engine::Sequence seq = Tween::Sequence();
  // The label needs both the run, for its number, and the runner, for its place; without either,
  // only the short wait below remains.
  if (LevelManagement && Runner) {
    Vec3 p = Runner->transform().Position();
    seq.Append(TextLevelHelper::CreateNewTextLabel(LevelManagement->Index + 1, p.x, p.y, p.z, true, nullptr));
  }
  seq.AppendInterval(0.1f).AppendCallback([self] {
    // The next level is asked for only now, after the label has played; without a run no scene is
    // loaded.
    if (self && self->LevelManagement) self->LoadSceneWithName(self->LevelManagement->GetNextLevel());
  });
  seq.SetTarget(this);
}

}  // namespace game
