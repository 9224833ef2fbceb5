/*
 * Runs a counting round: fences the screen in, scatters a random number of each animal, and after
 * a fixed viewing time covers them and asks how many of one kind there were. The asked kind and
 * its count are settled as the animals spawn, so everything later only reads them. Tween sequences
 * drive the stages, each one's callback starting the next, and a tap on a numbered button switches
 * to the closing sequence, which counts the animals and reports the result. The _isFinish flag is
 * shared by the tap handler and the delayed callbacks, so a late callback cannot disturb an answer
 * already given.
 */
#include "game/Levels/Level53/Level53Controller.h"

#include <algorithm>
#include <charconv>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/world.h"
#include "engine/physics/collider2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_label.h"
#include "engine/tween/ease.h"
#include "game/Helpers/LoggerHelper.h"
#include "game/Levels/Level53/Walk53Controller.h"
#include "game/Models/SoundManager.h"

namespace game {

using engine::SpriteRenderer;
using engine::TextLabel;
using engine::Tween;

namespace {

constexpr float kWallThickness = 1;
constexpr float kCountFontSize = 12;

}  // namespace

VariantTable Level53Controller::Variants() {
  return Table(this, {{"Easy", &Level53Controller::Easy},
                      {"Easy2", &Level53Controller::Easy2},
                      {"Medium", &Level53Controller::Medium},
                      {"Hard", &Level53Controller::Hard}});
}

// Has to run, through one of the variants, before Initialization, which takes a maximum of zero to
// mean that no variant was chosen. Both ends are inclusive. The scene builds buttons 1 to 9, so a
// maximum above 9 could ask for a number that has no button.
void Level53Controller::SetBounds(int minCat, int maxCat, int minDog, int maxDog, int minElephant, int maxElephant) {
  _minCat = minCat;
  _maxCat = maxCat;
  _minDog = minDog;
  _maxDog = maxDog;
  _minElephant = minElephant;
  _maxElephant = maxElephant;
}

void Level53Controller::Easy() { SetBounds(2, 6, 2, 6, 3, 7); }
void Level53Controller::Easy2() { SetBounds(3, 7, 2, 6, 2, 6); }
void Level53Controller::Medium() { SetBounds(3, 7, 2, 7, 3, 7); }
void Level53Controller::Hard() { SetBounds(3, 9, 3, 9, 3, 9); }

// Splits the draw into near thirds, the upper limits included: 0.33 is still a cat, 0.5 a dog and
// 0.67 an elephant.
Level53Controller::Kind Level53Controller::KindFor(float r) {
  if (r <= 0.33f) return Kind::Cat;
  if (r <= 0.66f) return Kind::Dog;
  return Kind::Elephant;
}

// Alpha is 0 in each colour because DisplayButtons uses it to tint the button faces while hiding
// them; their fade then raises alpha alone.
engine::Color Level53Controller::ColorOf(Kind kind) {
  switch (kind) {
    case Kind::Cat: return {0.7294118f, 0.32156864f, 0, 0};
    case Kind::Dog: return {0.5764706f, 0.043137256f, 0, 0};
    case Kind::Elephant: return {0.5764706f, 0, 0.67058825f, 0};
  }
  // Reached only by a value outside the enum.
  return {1, 1, 1, 0};
}

// The whole name must be a number: "7" gives 7, while "7a" stops before the end and is refused, as
// is a value too big for an int. The output may be written even on refusal ("7a" leaves 7 in it),
// so callers must test the return value first.
bool Level53Controller::NumberOf(const std::string& name, int& number) {
  if (name.empty()) return false;
  const char* end = name.data() + name.size();
  auto [ptr, ec] = std::from_chars(name.data(), end, number);
  return ec == std::errc() && ptr == end;
}

// Searches with true because DisplayButtons tints the buttons while they are still inactive. A
// null object gives null, so callers can pass an empty reference straight in.
SpriteRenderer* Level53Controller::SpriteOf(SceneObject* object) {
  return object ? object->GetComponentInChildren<SpriteRenderer>(true) : nullptr;
}

TextLabel* Level53Controller::LabelOf(SceneObject* object) {
  return object ? object->GetComponentInChildren<TextLabel>(true) : nullptr;
}

// ---------------------------------------------------------------- the herd

void Level53Controller::LateInitializationFromScreenFitInternal() {
  // Walls and animals are both placed from the border positions, so this waits until the screen
  // fit has set them.
  PlaceWalls();
  Initialization();
}

void Level53Controller::PlaceWalls() {
  SceneObject *l = GetBorderLeft(), *r = GetBorderRight(), *b = GetBorderBottom();
  if (!l || !r || !b || !Top) {
    engine::LogError("Level53: borders or 'Top' missing; the animals have no walls");
    return;
  }
  const float left = l->transform().Position().x, right = r->transform().Position().x;
  const float top = Top->transform().Position().y, bottom = b->transform().Position().y;
  // One thickness is added at each end so that the walls overlap at the corners and leave no gap.
  // With edges at -8 and 8 the width is 18, and the left wall, centred at -8.5, has its inner face
  // at -8.
  const float width = right - left + 2 * kWallThickness, height = top - bottom + 2 * kWallThickness;
  struct Wall {
    const char* name;
    Vec3 at;
    engine::Vec2 size;
  };
  // Their inner faces on the screen's edges and on the top of the walking area, so every
  // animal stays whole in view, where it can be counted.
  const Wall walls[] = {
      {"WallLeft", {left - kWallThickness / 2, (top + bottom) / 2, 0}, {kWallThickness, height}},
      {"WallRight", {right + kWallThickness / 2, (top + bottom) / 2, 0}, {kWallThickness, height}},
      {"WallTop", {(left + right) / 2, top + kWallThickness / 2, 0}, {width, kWallThickness}},
      {"WallBottom", {(left + right) / 2, bottom - kWallThickness / 2, 0}, {width, kWallThickness}},
  };
  for (const Wall& w : walls) {
    SceneObject* o = engine::CreateObject(w.name);
    o->transform().SetPosition(w.at);
    o->SetLayer(BasePlayerController::Layers().LimitLayer);
    o->AddComponent<engine::BoxCollider2D>()->SetSize(w.size);
  }
}

void Level53Controller::Initialization() {
  if (_maxCat <= 0 || _maxDog <= 0 || _maxElephant <= 0) {
    engine::LogError("Level53: no variant set the counts; nothing to count");
    return;
  }
  // The + 1 lets the maximum itself come up: Easy's cats are drawn from 2 to 6.
  auto draw = [](int min, int max) { return engine::Random().RangeInt(min, max + 1); };
  catsCount = draw(_minCat, _maxCat);
  dogsCount = draw(_minDog, _maxDog);
  elephantsCount = draw(_minElephant, _maxElephant);
  Spawn(CatTemplate, catsCount, _cats);
  Spawn(DogTemplate, dogsCount, _dogs);
  Spawn(ElephantTemplate, elephantsCount, _elephants);

  _correctKind = KindFor(engine::Random().Range(0.0f, 1.0f));
  _correctColor = ColorOf(_correctKind);
  // Copies the references into one asked list and one list of the rest, so that EndResult can dim
  // and count without looking at the kind again.
  auto ask = [&](const engine::Ref<SceneObject>& picture, const std::vector<engine::Ref<SceneObject>>& asked,
                 const std::vector<engine::Ref<SceneObject>>& other1, const std::vector<engine::Ref<SceneObject>>& other2) {
    _correctResult = picture;
    _correctObjects = asked;
    _notCorrectObjects = other1;
    _notCorrectObjects.insert(_notCorrectObjects.end(), other2.begin(), other2.end());
  };
  switch (_correctKind) {
    case Kind::Cat: ask(CatResult, _cats, _dogs, _elephants); break;
    case Kind::Dog: ask(DogResult, _dogs, _cats, _elephants); break;
    case Kind::Elephant: ask(ElephantResult, _elephants, _cats, _dogs); break;
  }
  // Taken from the animals that really spawned, not from the drawn count, because Spawn skips any
  // that could not be made. The right answer is thus what the player could see.
  _correctCount = static_cast<int>(_correctObjects.size());
  if (!_correctResult) engine::LogError("Level53: no question picture for the asked kind");
}

void Level53Controller::Spawn(const std::string& path, int count, std::vector<engine::Ref<SceneObject>>& into) {
  SceneObject *l = GetBorderLeft(), *r = GetBorderRight(), *b = GetBorderBottom();
  if (!l || !r || !b || !Top) return;
  // Keeps the starting points clear of the walls. The largest box, the elephant's 1.48 by 1.55 at
  // scale 1.2, reaches about 0.93 from its middle, less than the margin of 1.
  const float minX = l->transform().Position().x + 1, maxX = r->transform().Position().x - 1;
  const float minY = b->transform().Position().y + 1, maxY = Top->transform().Position().y - 2;
  for (int i = 0; i < count; ++i) {
    Vec3 at{engine::Random().Range(minX, maxX), engine::Random().Range(minY, maxY), 0};
    // The template's own rotation; the engine logs a missing template.
    SceneObject* o = engine::Instantiate(path, at);
    if (!o) continue;
    into.emplace_back(o);
  }
}

// ---------------------------------------------------------------- viewing time and question

void Level53Controller::CustomStart() {
  // The callbacks hold a Ref and test it, since the level may be gone by the time they run.
  engine::Ref<Level53Controller> self = this;
  _viewSequence = Tween::Sequence(this);
  if (Time)
    _viewSequence.Append(Tween::ScaleX(Time.Get(), 0, ViewingSeconds).SetEase(engine::Ease::Linear));
  else
    _viewSequence.AppendInterval(ViewingSeconds);
  if (SpriteRenderer* eyes = Eyes ? Eyes->GetComponentInChildren<SpriteRenderer>() : nullptr)
    _viewSequence.Append(Tween::Fade(eyes, 0, 0.5f));
  // The cover starts to fall as the eyes close.
  _viewSequence.InsertCallback(ViewingSeconds, [self] {
    if (self) self->CreateFinishResult();
  });
}

// Freezes the herd, then overlaps three steps: the cover darkens from 0 to 1.5 seconds, the
// question comes up at 0.9, and what lies beneath is switched off at 1.5, once the cover is
// opaque.
void Level53Controller::CreateFinishResult() {
  for (const auto& group : {&_cats, &_dogs, &_elephants}) {
    for (const auto& animal : *group) {
      if (!animal) continue;
      if (auto* walk = animal->GetComponent<Walk53Controller>()) {
        walk->StandStill();
        engine::Destroy(walk);
      }
      // Without its box an animal can no longer be what a tap's ray hits in front of a button.
      if (auto* box = animal->GetComponent<engine::BoxCollider2D>()) engine::Destroy(box);
    }
  }
  engine::Ref<Level53Controller> self = this;
  _resultSequence = Tween::Sequence(this);
  // Kept inactive while clear: a full-screen quad costs a slow phone's frame for nothing.
  if (BlackBackgroundResult) BlackBackgroundResult->SetActive(true);
  if (SpriteRenderer* black = BlackBackgroundResult ? BlackBackgroundResult->GetComponent<SpriteRenderer>() : nullptr)
    _resultSequence.Insert(0, Tween::Fade(black, 1, 1.5f));
  // The player can answer between 0.9 and 1.5 seconds. EndResult has then already shown the
  // animals for the count, and hiding them here would undo that.
  _resultSequence.InsertCallback(1.5f, [self] {
    if (self && !self->_isFinish) self->ShowUnderCover(false);
  });
  _resultSequence.InsertCallback(0.9f, [self] {
    if (!self || self->_isFinish) return;
    if (SceneObject* picture = self->_correctResult.Get()) {
      picture->SetActive(true);
      // Kept apart from the result sequence so that EndResult can stop the picture's fade-in on
      // its own before fading it out.
      self->_pictureSequence = Tween::Sequence(picture);
      if (SpriteRenderer* sprite = SpriteOf(picture)) {
        sprite->SetAlpha(0);
        self->_pictureSequence.Insert(0, Tween::Fade(sprite, 1, 0.6f));
      }
      if (TextLabel* mark = LabelOf(picture)) {
        mark->SetAlpha(0);
        self->_pictureSequence.Insert(0, Tween::Fade(mark, 1, 0.6f));
      }
    }
    self->DisplayButtons();
  });
}

void Level53Controller::DisplayButtons() {
  // Invisible until each one's turn comes.
  for (const auto& button : Buttons) {
    if (SpriteRenderer* sprite = SpriteOf(button.Get())) sprite->SetColor(_correctColor);
    if (TextLabel* label = LabelOf(button.Get())) label->SetAlpha(0);
  }
  engine::Ref<Level53Controller> self = this;
  _buttonSequence = Tween::Sequence(this);
  _buttonSequence.AppendInterval(0.1f);
  for (size_t i = 0; i < Buttons.size(); ++i) {
    SceneObject* button = Buttons[i].Get();
    if (!button) continue;
    // Button 1 starts at 0.1 seconds and button 9 at 0.9, each fading in for one second. A button
    // is activated at the moment its fade begins.
    const float at = 0.1f + static_cast<float>(i) * 0.1f;
    _buttonSequence.InsertCallback(at, [button = engine::Ref<SceneObject>(button)] {
      if (button) button->SetActive(true);
    });
    if (SpriteRenderer* sprite = SpriteOf(button)) _buttonSequence.Insert(at, Tween::Fade(sprite, 1, 1));
    if (TextLabel* label = LabelOf(button)) _buttonSequence.Insert(at, Tween::Fade(label, 1, 1));
  }
}

// ---------------------------------------------------------------- the answer and the count

void Level53Controller::HandleTouchBegin(int /*touchFingerId*/, Vec3 touchPosition) {
  if (_isFinish || IsFinish()) return;
  RaycastHit2D hit = GetRayCastHit2D(touchPosition);
  if (!hit || !hit.object) return;
  int number = 0;
  // Only objects named with a number count as answers, so a tap on anything else leaves the round
  // open.
  if (!NumberOf(hit.object->Name(), number)) return;
  _correctCountClick = number;
  // Set before EndResult so that a second tap is ignored and the pending cover callbacks do
  // nothing.
  _isFinish = true;
  LoggerHelper::Log("Level53: " + std::to_string(number) + " tapped, " + std::to_string(_correctCount) + " to find");
  EndResult();
  SoundManager::PlayClick1();
  SoundManager::VibrateLightImpact();
}

void Level53Controller::ShowUnderCover(bool show) {
  for (const auto& o : UnderCover)
    if (o) o->SetActive(show);
  for (const auto& group : {&_cats, &_dogs, &_elephants})
    for (const auto& animal : *group)
      if (animal) animal->SetActive(show);
}

void Level53Controller::EndResult() {
  // Both fade-ins must stop first, or they would pull against the fade-outs below and go on
  // activating buttons whose turn had not come.
  _buttonSequence.Kill();
  _pictureSequence.Kill();
  ShowUnderCover(true);
  for (const auto& animal : _notCorrectObjects)
    if (SpriteRenderer* sprite = animal ? animal->GetComponent<SpriteRenderer>() : nullptr) sprite->SetAlpha(OtherKindsAlpha);

  const int n = static_cast<int>(Buttons.size());
  _buttonSequence = Tween::Sequence(this);
  // The last button goes first, each earlier one a little after the one behind it.
  for (int i = n - 1; i >= 0; --i) {
    SceneObject* button = Buttons[static_cast<size_t>(i)].Get();
    // With nine buttons, button 9 fades at 0 and button 1 at 0.4 seconds; the picture follows at
    // 0.45 and the cover at 0.9, clear by 1.9.
    const float at = static_cast<float>(n - 1 - i) * 0.05f;
    if (SpriteRenderer* sprite = SpriteOf(button)) _buttonSequence.Insert(at, Tween::Fade(sprite, 0, 1));
    if (TextLabel* label = LabelOf(button)) _buttonSequence.Insert(at, Tween::Fade(label, 0, 1));
  }
  if (SpriteRenderer* picture = SpriteOf(_correctResult.Get()))
    _buttonSequence.Insert(static_cast<float>(n) * 0.05f, Tween::Fade(picture, 0, 0.6f));
  if (TextLabel* mark = LabelOf(_correctResult.Get()))
    _buttonSequence.Insert(static_cast<float>(n) * 0.05f, Tween::Fade(mark, 0, 0.6f));
  if (SpriteRenderer* black = BlackBackgroundResult ? BlackBackgroundResult->GetComponent<SpriteRenderer>() : nullptr) {
    // Still falling when the answer comes: it lifts from where it is.
    _resultSequence.Kill();
    _buttonSequence.Insert(static_cast<float>(n) * 0.1f, Tween::Fade(black, 0, 1));
  }
  // Appended after every fade is in place, so the count begins when the longest has ended and the
  // result is reported only after the last label.
  AddValueToUnits(_buttonSequence);
  engine::Ref<Level53Controller> self = this;
  _buttonSequence.AppendCallback([self] {
    if (self) self->Finish(self->_correctCountClick == self->_correctCount, 0);
  });
}

std::vector<engine::Ref<SceneObject>> Level53Controller::CountOrder() const {
  std::vector<engine::Ref<SceneObject>> order;
  for (const auto& a : _correctObjects)
    if (a) order.push_back(a);
  std::stable_sort(order.begin(), order.end(), [](const auto& a, const auto& b) {
    Vec3 pa = a->transform().Position(), pb = b->transform().Position();
    // Height is compared exactly, and x decides only between equal heights. A tolerance here could
    // make the ordering inconsistent, which the sort does not allow.
    if (pa.y != pb.y) return pa.y > pb.y;
    return pa.x < pb.x;
  });
  return order;
}

// Only appends steps and returns at once; the labels appear as the sequence plays. The order list
// is shared by the callbacks because it is filled by the first and read by the rest, long after
// this call has ended.
void Level53Controller::AddValueToUnits(engine::Sequence& sequence) {
  engine::Ref<Level53Controller> self = this;
  // The order is read once the cover has lifted; nobody moves by then.
  auto order = std::make_shared<std::vector<engine::Ref<SceneObject>>>();
  const int count = static_cast<int>(_correctObjects.size());
  sequence.AppendCallback([self, order] {
    if (self) *order = self->CountOrder();
  });
  for (int i = 0; i < count; ++i) {
    if (i > 0) sequence.AppendInterval(CountGap);
    sequence.AppendCallback([self, order, i] {
      // The number of steps is fixed now but the order is read later, and CountOrder drops animals
      // that are gone, so it may be shorter than the steps.
      if (!self || static_cast<size_t>(i) >= order->size()) return;
      self->AddLabel((*order)[static_cast<size_t>(i)].Get(), i + 1);
    });
  }
  sequence.AppendInterval(0.25f);
}

void Level53Controller::AddLabel(SceneObject* animal, int number) {
  if (!animal) return;
  if (!UnitValue) {
    engine::LogError("Level53: no count label template");
  } else {
    SceneObject* o = engine::Engine::Get().Clone(*UnitValue, animal->transform().Position(), UnitValue->transform().Rotation());
    // The template is inactive, so the copy has to be switched on to be seen.
    o->SetActive(true);
    if (TextLabel* label = o->GetComponent<TextLabel>()) {
      label->SetText(std::to_string(number));
      label->SetFontSize(0);
      // Grows the number from nothing; the label object is the tween's target, tying the animation
      // to it rather than to the level.
      Tween::FontSize(label, kCountFontSize, 0.5f).SetTarget(o);
    } else {
      engine::LogError("Level53: the count label template has no text label");
    }
  }
  SoundManager::PlayHit();
  SoundManager::VibrateLightImpact();
}

}  // namespace game
