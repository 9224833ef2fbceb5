/*
 * Plays a timed picture story, then lets a touch or a key leave it. Each CustomStart saves the
 * sprites' colours, hides them and queues the parts on one sequence, whose last callback sets
 * _canBeTouched. Until then input is ignored; afterwards touch and key both go through Finish.
 * PrepareGreen has to run before AppendGreen, which passes on the colours it saved.
 */
#include "game/CutScenes/Tutorial/HelpTilt.h"

#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween.h"
#include "game/CutScenes/Tutorial/ContinueCue.h"
#include "game/Helpers/LoggerHelper.h"
#include "game/Models/SoundManager.h"

namespace game {

using engine::Color;
using engine::SpriteRenderer;
using engine::Tween;

namespace {

constexpr Color kHidden{1, 1, 1, 0};

Color ColourOf(const engine::Ref<SpriteRenderer>& s) { return s ? s->GetColor() : Color::White(); }
void Hide(const engine::Ref<SpriteRenderer>& s) {
  if (s) s->SetColor(kHidden);
}

// The cat appears; a moment later a sound plays and its panel and mark take their colours,
// while the story goes on.
void AppendPart(engine::Sequence& seq, SpriteRenderer* cat, SpriteRenderer* background, Color backgroundColour,
                SpriteRenderer* icon, Color iconColour, void (*sound)()) {
  // Without a cat the same 0.9 seconds pass, so the sound and the later parts keep their times.
  if (cat) seq.Append(Tween::Fade(cat, 1, 0.9f));
  else seq.AppendInterval(0.9f);
  seq.AppendInterval(0.1f);
  engine::Ref<SpriteRenderer> b = background, i = icon;
  seq.AppendCallback([sound, b, backgroundColour, i, iconColour] {
    sound();
    // Started from the callback and not appended, these fades run beside the sequence, so the next
    // part does not wait their 0.7 seconds.
    if (b) Tween::Color(b.Get(), backgroundColour, 0.7f).SetTarget(b.Get());
    if (i) Tween::Color(i.Get(), iconColour, 0.7f).SetTarget(i.Get());
  });
}

}  // namespace

void HelpScene::PrepareGreen() {
  // Read the colours before hiding: Hide overwrites them with transparent white, and the later
  // fade would end on that.
  _greenIcon = ColourOf(GreenIcon);
  _greenBackground = ColourOf(GreenBackground);
  Hide(GreenCat);
  Hide(GreenIcon);
  Hide(GreenBackground);
  if (ContinueHint) ContinueHint->SetAlpha(0);
}

void HelpScene::AppendGreen(engine::Sequence& seq) {
  AppendPart(seq, GreenCat.Get(), GreenBackground.Get(), _greenBackground, GreenIcon.Get(), _greenIcon,
             &SoundManager::PlayVictory);
}

void HelpScene::AppendEnd(engine::Sequence& seq) {
  engine::Ref<HelpScene> self = this;
  seq.AppendCallback([self] {
    if (!self) return;
    LoggerHelper::Log("OK");
    self->_canBeTouched = true;
    ShowContinueCue(self->ContinueHint.Get());
  });
}

void HelpScene::CustomUpdate() {
  if (_canBeTouched && ContinueKeyPressed()) Finish();
}

void HelpScene::HandleTouchBegin(int /*touchFingerId*/, Vec3 /*touchPosition*/) {
  if (_canBeTouched) Finish();
}

void HelpScene::Finish() {
  // A touch and a key can come in the same frame, or again after leaving has begun; only the first
  // creates a transition.
  if (_isFinished) return;
  _isFinished = true;
  CreateTransition(StoryName);
}

void HelpTilt::CustomStart() {
  _redIcon = ColourOf(RedIcon);
  _redBackground = ColourOf(RedBackground);
  PrepareGreen();
  Hide(RedCat);
  Hide(RedIcon);
  Hide(RedBackground);

  engine::Sequence seq = Tween::Sequence();
  seq.AppendInterval(0.9f);
  AppendPart(seq, RedCat.Get(), RedBackground.Get(), _redBackground, RedIcon.Get(), _redIcon,
             &SoundManager::PlayDefeat);
  // Red's colours start at 0.9 + 0.9 + 0.1 = 1.9 seconds, the green cat at 3.3 and its colours at
  // 4.3, when touches begin to count too.
  seq.AppendInterval(1.4f);
  AppendGreen(seq);
  AppendEnd(seq);
  seq.SetTarget(this);
}

void HelpTouch::CustomStart() {
  PrepareGreen();
  engine::Sequence seq = Tween::Sequence();
  seq.AppendInterval(0.9f);
  AppendGreen(seq);
  AppendEnd(seq);
  seq.SetTarget(this);
}

}  // namespace game
