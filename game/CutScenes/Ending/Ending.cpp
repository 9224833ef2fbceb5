/*
 * Runs the closing story as a chain of timed sequences: the cat's walk ends in CatArrived, a short
 * pause leads to StarLeaves, and that starts four timers side by side for the star's flight, the
 * cat's laugh, the logo and the way out. Touches and keys either push the whole chain to its end
 * or, once the last timer has fired, leave the scene. Skipping relies on the sequences being kept
 * in members and on callbacks creating the ones that follow.
 */
#include "game/CutScenes/Ending/Ending.h"

#include "engine/core/world.h"
#include "engine/physics/collider2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_label.h"
#include "game/CutScenes/Menu/SceneKit.h"
#include "game/CutScenes/Tutorial/ContinueCue.h"
#include "game/Languages/Lang.h"
#include "game/Models/SoundManager.h"

namespace game {

using engine::Ease;
using engine::Ref;
using engine::SpriteRenderer;
using engine::Tween;

// ---------------------------------------------------------------- the cat and the dog

SceneObject* CatEnding::GetAndDisplayStar() {
  SceneObject* star = Star.Get();
  if (!star) return nullptr;
  star->transform().SetParent(nullptr, true);
  star->SetActive(true);
  return star;
}

// The frame index and timer belong to the previous picture list, so both restart with the new one.
void CatEnding::SetLaughing() {
  Sprites = SpriteLaughing;
  Frame = 0;
  DeltaTime = 0;
  Loop = true;
  _stopAnimation = false;
  StartAnimation = true;
}

void DogEnding::AdditionalActionAfter() {
  Sprites = Laughing;
  Frame = 0;
  DeltaTime = 0;
  Loop = true;
  StartAnimation = true;
}

// ---------------------------------------------------------------- the story

void Ending::CustomStart() {
  if (SoundManager* sm = SoundManager::Instance.Get()) sm->PlayMusic(EndingClip);
  if (ClosingLabel) ClosingLabel->SetText(Lang::Get().ThankYouForPlaying());
  if (Skip) Tween::Sequence().AppendInterval(2).Append(Tween::Fade(Skip.Get(), 1, 2)).SetTarget(Skip.Get());

  // The callbacks run long after this call returns, so they test the Ref before using the scene.
  Ref<Ending> self = this;
  _sequenceCatMoving = Tween::Sequence();
  // Without a cat the same five seconds pass, so the later steps keep their timing.
  if (Cat) _sequenceCatMoving.Append(Tween::MoveX(&Cat->sceneObject(), CatStopX, 5).SetEase(Ease::Linear));
  else _sequenceCatMoving.AppendInterval(5);
  _sequenceCatMoving.AppendCallback([self] {
    if (self) self->CatArrived();
  });
  _sequenceCatMoving.SetTarget(this);
}

void Ending::CatArrived() {
  if (CatEnding* cat = Cat.Get()) {
    scenekit::SetMirrored(&cat->sceneObject(), false);
    if (cat->Renderer) cat->Renderer->SetSprite(cat->Idle);
    cat->StartAnimation = false;
  }
  Ref<Ending> self = this;
  _sequence2 = Tween::Sequence().AppendInterval(0.8f).AppendCallback([self] {
    if (self) self->StarLeaves();
  });
  _sequence2.SetTarget(this);
}

void Ending::StarLeaves() {
  Ref<Ending> self = this;
  _star = Cat ? Cat->GetAndDisplayStar() : nullptr;
  _sequence3 = Tween::Sequence();
  if (SceneObject* star = _star.Get()) {
    if (auto* s = star->GetComponent<SpriteRenderer>()) _sequence3.Append(Tween::Fade(s, 1, 1.75f));
    // Scale and jump are joined to the fade, so all start together and the sequence lasts 3.5
    // seconds before StarArrived runs.
    _sequence3.Join(Tween::Scale(star, {1.4f, 1.4f, 0}, 3.5f));
    Vec3 to = Dog ? Dog->transform().Position() : star->transform().Position();
    _sequence3.Join(Tween::Jump(star, to, 3, 1, 3.5f));
  }
  _sequence3.AppendCallback([self] {
    if (self) self->StarArrived();
  });
  _sequence3.SetTarget(this);

  // This timer and the next two count from the star's departure, not from one another. After the
  // walk of 5 seconds and the pause of 0.8, the laugh starts 10.8 seconds in, the logo at 12.8 and
  // the way out at 13.8.
  _sequence4 = Tween::Sequence().AppendInterval(5).AppendCallback([self] {
    if (self && self->Cat) self->Cat->SetLaughing();
  });
  _sequence4.SetTarget(this);

  _sequence6 = Tween::Sequence().AppendInterval(7).AppendCallback([self] {
    if (!self) return;
    if (SpriteRenderer* logo = self->Mossbrook.Get()) Tween::Fade(logo, 1, 3).SetTarget(logo);
    if (SpriteRenderer* skip = self->Skip.Get()) {
      // With the collider off, SkipCanBeTouched turns false, so Return and Space no longer skip.
      if (auto* c = skip->sceneObject().GetComponent<engine::Collider2D>()) c->SetEnabled(false);
      Tween::Fade(skip, 0, 1).SetTarget(skip);
    }
  });
  _sequence6.SetTarget(this);

  _sequence7 = Tween::Sequence().AppendInterval(8).AppendCallback([self] {
    if (!self) return;
    if (SpriteRenderer* bg = self->Background.Get()) {
      Ref<SceneObject> o = &bg->sceneObject();
      Tween::Fade(bg, 0, 3).OnComplete([o] {
        if (o) engine::Destroy(o.Get());
      });
    }
    if (engine::TextLabel* line = self->ClosingLabel.Get()) Tween::Fade(line, 1, 3).SetTarget(line);
    self->_canBeTouched = true;
    ShowContinueCue(self->ContinueHint.Get());
  });
  _sequence7.SetTarget(this);
}

void Ending::StarArrived() {
  if (Dog) Dog->StartAnimation = true;
  if (SpriteRenderer* bg = Background.Get()) Tween::Color(bg, engine::Color::White(), 4).SetTarget(bg);
  if (SpriteRenderer* cloud = Cloud.Get()) {
    Ref<SceneObject> o = &cloud->sceneObject();
    Tween::Fade(cloud, 0, 3).OnComplete([o] {
      if (o) engine::Destroy(o.Get());
    });
  }
  if (SpriteRenderer* sun = Sun.Get()) Tween::Fade(sun, 1, 3).SetTarget(sun);
}

// ---------------------------------------------------------------- touches

void Ending::HandleTouchBegin(int /*touchFingerId*/, Vec3 touchPosition) {
  if (_isFinished) return;
  engine::RaycastHit2D hit = GetRayCastHit2D(touchPosition);
  // Matched by name, so a hit on another object that shares the skip button's name counts too.
  if (hit && hit.object && Skip && hit.object->Name() == Skip->sceneObject().Name()) {
    SkipToTheEnd();
    return;
  }
  if (_canBeTouched) Finish();
}

void Ending::CustomUpdate() {
  if (_isFinished || !ContinueKeyPressed()) return;
  if (SkipCanBeTouched()) SkipToTheEnd();
  else if (_canBeTouched) Finish();
}

bool Ending::SkipCanBeTouched() const {
  if (!Skip || !Skip->sceneObject().ActiveInHierarchy()) return false;
  auto* collider = Skip->sceneObject().GetComponent<engine::Collider2D>();
  return collider && collider->Enabled();
}

// The loop holds pointers to members, so it sees a sequence that an earlier completion has just
// assigned; the list must therefore follow the order of creation. The scene is not left here: the
// last callback sets _canBeTouched, and it takes another touch or key to finish.
void Ending::SkipToTheEnd() {
  if (Skip) Skip->sceneObject().SetActive(false);
  // Each completion makes the sequences the next ones complete.
  for (engine::Sequence* s : {&_sequenceCatMoving, &_sequence2, &_sequence3, &_sequence4, &_sequence6, &_sequence7})
    s->Complete();
}

void Ending::Finish() {
  if (_isFinished) return;
  // Set before the transition is created, so a second touch or key cannot create another.
  _isFinished = true;
  CreateTransition(StoryName);
}

}  // namespace game
