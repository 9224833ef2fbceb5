/*
 * Flies one UFO across the screen and asks its arithmetic problems. Initialization places it off
 * screen and starts the flight, SetFocus gives it a problem, and AddInput takes an answer and has
 * it checked at once. A right answer fades the UFO out and passes the focus on through the level;
 * a wrong one shakes it and draws a new problem. Reaching the barrier ends in UfoHasWon, which
 * loses the level unless it is already decided. _isInvincible shuts out answers before the start,
 * during a shake and after arrival.
 */
#include "game/Levels/Level21/Monster21Controller.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/world.h"
#include "engine/render/sprite_renderer.h"
#include "game/Levels/Level21/Level21Controller.h"
#include "game/Models/SoundManager.h"

namespace game {

using engine::Tween;

namespace {

// Alpha runs from 0 to 255 here. The clamp comes before the cast because -1 would wrap round to
// 255 and show the text fully opaque. Both lambdas test the reference, as the text may be gone
// before the tween ends.
engine::Tween FadeText(SimpleTextMesh* text, float to, float duration) {
  engine::Ref<SimpleTextMesh> ref = text;
  return Tween::To(
      text, [ref] { return ref ? static_cast<float>(ref->color.a) : 0.0f; },
      [ref](float a) {
        if (ref) ref->color.a = static_cast<uint8_t>(std::lround(std::clamp(a, 0.0f, 255.0f)));
      },
      to, duration);
}

}  // namespace

void Monster21Controller::CustomAwake() {
  for (SimpleTextMesh* text : sceneObject().GetComponentsInChildren<SimpleTextMesh>(true)) {
    if (text->sceneObject().Name() == "header") _header = text;
    else if (text->sceneObject().Name() == "bottom") _result = text;
  }
  if (!_header || !_result) engine::LogError("Monster21Controller: the UFO needs the text meshes 'header' and 'bottom'");
  _level21Controller = dynamic_cast<Level21Controller*>(LevelController.Get());
}

// Each UFO needs this before its first problem: SetNewCalculation picks the operation from
// _calculType, and SetFocus reuses _finalY to restart the flight.
void Monster21Controller::Initialization(float initialY, float finalY, float delay, int calculType) {
  transform().SetPosition({-20, initialY, 0});
  _finalY = finalY;
  Move(finalY, delay);
  _calculType = calculType;
}

void Monster21Controller::Move(float finalY, float delay) {
  SceneObject* self = &sceneObject();
  // "From -2 to 5" includes 5, as "from 1 to a - 1" for a subtraction's second operand does
  // (a - b is never 0 there): the UFOs' problems spread over eight heights.
  const float h = static_cast<float>(engine::Random().RangeInt(-2, 6));
  // After the delay the UFO swoops to x = -9 in 1 second, then covers the 29 units to x = 20 in 9
  // seconds, about 3.2 units a second, unless the barrier stops it first.
  _moveSequence = Tween::Sequence(self);
  _moveSequence.AppendInterval(delay)
      .AppendCallback([this] {
        _isStarted = true;
        _isInvincible = false;
      })
      .Append(Tween::Move(self, {-9, h, 0}, 1).SetEase(engine::Ease::OutCirc))
      .Append(Tween::Move(self, {20, finalY, 0}, 9).SetEase(engine::Ease::Linear));
}

void Monster21Controller::SetFocus() {
  SetNewCalculation();
  // A UFO still waiting off screen starts at once when it gets the focus: the old sequence, with
  // the rest of its delay, is replaced by one without delay. One already flying keeps its course.
  if (!_isStarted) {
    _moveSequence.Kill();
    Move(_finalY, 0);
  }
}

void Monster21Controller::SetNewCalculation() {
  if (_result) _result->text.clear();
  int a = 0, b = 0, result = 0;
  std::string header;
  switch (_calculType) {
    case kMultiplication:
      // The upper bound is excluded, as in the height draw: factors run from 1 to 14, so the
      // largest product is 14 * 14 = 196.
      a = engine::Random().RangeInt(1, 15);
      b = engine::Random().RangeInt(1, 15);
      result = a * b;
      header = std::to_string(a) + "*" + std::to_string(b);
      break;
    case kSubtraction:
      // Drawing the second operand from below the first keeps the result from going negative: a =
      // 40 allows b from 1 to 39, so results from 39 down to 1.
      a = engine::Random().RangeInt(1, 100);
      b = engine::Random().RangeInt(1, a);  // an empty range gives 1: "1-1"
      result = a - b;
      header = std::to_string(a) + "-" + std::to_string(b);
      break;
    case kAddition:
      a = engine::Random().RangeInt(1, 60);
      b = engine::Random().RangeInt(1, 60);
      result = a + b;
      header = std::to_string(a) + "+" + std::to_string(b);
      break;
    default: break;
  }
  if (_header && !header.empty()) _header->text = header;
  _expectedResult = std::to_string(result);
  if (Level21Controller* level = _level21Controller.Get()) {
    if (header.empty()) level->UpdateCalcul(0, 0, 0, kNone);
    else level->UpdateCalcul(result, a, b, _calculType);
  }
}

// The number is a whole answer, not a digit to build on: with 42 expected, a 4 alone is checked at
// once and counts as wrong.
void Monster21Controller::AddInput(int i) {
  if (_isInvincible) return;
  SoundManager::PlayClick2();
  if (_result) _result->text += std::to_string(i);
  CheckResult();
}

void Monster21Controller::CheckResult() {
  const std::string given = _result ? _result->text : std::string();
  // Leading zeros are forgiven: "07" is trimmed to "7". A lone "0" trims to nothing, which is why
  // the untrimmed text is compared as well.
  std::string trimmed = given;
  trimmed.erase(0, std::min(trimmed.find_first_not_of('0'), trimmed.size()));
  if (given == _expectedResult || trimmed == _expectedResult) {
    IsCompleted();
    return;
  }
  Level21Controller* level = _level21Controller.Get();
  if (level) level->HideUi(0.5f);
  // Further answers are ignored for the 1.13 seconds of the shake. The new problem arrives after
  // the first 0.45 seconds, while the buttons are hidden; they return at the end. The flight goes
  // on meanwhile, as it runs in its own sequence.
  _isInvincible = true;
  SceneObject* self = &sceneObject();
  engine::Ref<Level21Controller> levelRef = level;
  Tween::Sequence(self)
      .Append(Tween::Rotate(self, {0, 0, 40}, 0.45f))
      .AppendCallback([this] { SetNewCalculation(); })
      .Append(Tween::Rotate(self, {0, 0, -30}, 0.37f))
      .Append(Tween::Rotate(self, {0, 0, 0}, 0.31f))
      .AppendCallback([this, levelRef] {
        _isInvincible = false;
        if (levelRef) levelRef->DisplayUi(0.3f);
      });
}

void Monster21Controller::IsCompleted() {
  if (_result) _result->color = kSolvedColor;
  // The solved UFO keeps flying while it fades, and UfoHasWon returns early on this flag, so
  // touching the barrier now cannot lose the level.
  IsDestroyed = true;
  Disappear();
  Level21Controller* level = _level21Controller.Get();
  if (!level) return;
  level->IncrementCount();
  if (level->FinishTask(0)) level->HideUi(0);
  level->SetFocusLatestUfo();
}

void Monster21Controller::Disappear() {
  SceneObject* self = &sceneObject();
  engine::Sequence fade = Tween::Sequence(self);
  // Without a sprite, an interval of the same second holds its place, so the object is still
  // destroyed only after the texts have faded.
  if (engine::SpriteRenderer* sprite = Renderer.Get()) fade.Append(Tween::Fade(sprite, 0, 1));
  else fade.AppendInterval(1);
  if (_header) fade.Join(FadeText(_header.Get(), 0, 1));
  if (_result) fade.Join(FadeText(_result.Get(), 0, 1));
  fade.AppendCallback([self] { engine::Destroy(self); });
}

void Monster21Controller::UfoHasWon() {
  if (IsDestroyed) return;
  // Every UFO that reaches the barrier stops there and turns red, the swarm's too.
  _moveSequence.Kill();
  _isInvincible = true;
  if (engine::SpriteRenderer* sprite = Renderer.Get())
    Tween::Color(sprite, engine::Color::Red(), 1).SetTarget(&sceneObject());
  Level21Controller* level = _level21Controller.Get();
  // Once the level is decided an arriving UFO changes nothing more: above all it must not
  // launch another swarm, whose UFOs would each launch one more.
  if (!level || level->IsFinish()) return;
  level->CreateMultipleUfos();
  Finish(false, level->Count);
}

void Monster21Controller::ColliderBadLayer(engine::Collider2D& /*coll*/) { UfoHasWon(); }

}  // namespace game
