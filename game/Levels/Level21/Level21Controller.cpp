/*
 * Runs an arithmetic game: UFOs arrive on a timer, one of them has the focus, and the number on a
 * tapped button is handed to that one. A variant sets the limits and the mix of problems, then
 * asks for a focus, which creates the first UFO. The answer row mixes the right result with wrong
 * ones on both sides of it. The rest fades the button row, sends out a swarm and fits the scenery
 * to the view.
 */
#include "game/Levels/Level21/Level21Controller.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <utility>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "game/Helpers/LoggerHelper.h"
#include "game/Levels/Level21/Monster21Controller.h"
#include "game/Levels/Kit/TapTarget.h"
#include "game/Models/SoundManager.h"
#include "game/TextMesh/SimpleTextMesh.h"

namespace game {

using engine::Tween;

namespace {

// Every item once, in an order drawn from fresh random keys.
std::vector<int> Shuffled(std::vector<int> items) {
  std::vector<std::pair<float, int>> keyed;
  keyed.reserve(items.size());
  for (int v : items) keyed.emplace_back(engine::Random().Next01(), v);
  // Only the keys are compared, so equal keys leave their items in the given order.
  std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  for (size_t i = 0; i < keyed.size(); ++i) items[i] = keyed[i].second;
  return items;
}

template <class Keep>
std::vector<int> Where(const std::vector<int>& values, Keep keep) {
  std::vector<int> out;
  for (int v : values)
    if (keep(v)) out.push_back(v);
  return out;
}

}  // namespace

VariantTable Level21Controller::Variants() {
  return Table(this, {{"Easy", &Level21Controller::Easy},
                      {"Special", &Level21Controller::Special},
                      {"Medium", &Level21Controller::Medium},
                      {"Hard", &Level21Controller::Hard}});
}

void Level21Controller::CustomAwake() {
  TasksToComplete = 0;
  ShuffleBag = std::make_unique<game::ShuffleBag<float>>();
  for (float h : kSwarmHeights) ShuffleBag->Add(h);
  for (int h : {-3, 0, 3}) minShuffleBag.Add(h);
  // The tap handlers hold references that are checked before use, so a tap arriving after the
  // controller is gone does nothing. Only the Began phase counts, which makes one press one
  // answer.
  engine::Ref<Level21Controller> self = this;
  for (const auto& ref : Buttons)
    TapTarget::Add(ref.Get(), [self, button = ref](const Tap& tap) {
      if (self && tap.phase == engine::TouchPhase::Began) self->OnAnswerTapped(button.Get());
    });
  // UpdateCalcul can offer eight values; a shorter row could hide the right one.
  if (Buttons.size() < 8)
    engine::LogWarning("Level21: " + std::to_string(Buttons.size()) + " answer buttons; eight are needed");
}

// ---------------------------------------------------------------- variants

// Every variant differs only in how many UFOs, how fast they come and the mix of problems
// (1 addition, 2 subtraction, 3 multiplication).
void Level21Controller::SetUpVariant(int maxMonsters, float spawnSeconds, std::initializer_list<int> types) {
  // The limits and the problem bag must be filled before SetFocusLatestUfo, because with no UFO
  // yet it creates one at once and draws its problem from that bag.
  _maxNumberMonsters = maxMonsters;
  _timeSpawnNewMonster = spawnSeconds;
  for (int type : types) ShuffleBagCalculType.Add(type);
  SetFocusLatestUfo();
  SetTasksToComplete();
}

// The lists are weights: Easy holds five additions, two subtractions and one multiplication in
// eight, while Hard holds three of each.
void Level21Controller::Easy() { SetUpVariant(2, 2.6f, {1, 1, 1, 1, 1, 2, 2, 3}); }
void Level21Controller::Medium() { SetUpVariant(3, 2.4f, {1, 1, 1, 1, 2, 2, 2, 3, 3}); }
void Level21Controller::Hard() { SetUpVariant(3, 2.2f, {1, 1, 1, 2, 2, 2, 3, 3, 3}); }
// Endless: it ends only when a UFO gets through, and the score is the number solved.
void Level21Controller::Special() { SetUpVariant(INT_MAX, 2.3f, {1, 1, 1, 2, 2, 2, 3, 3, 3}); }

void Level21Controller::SetTasksToComplete() { TasksToComplete = _maxNumberMonsters; }

// ---------------------------------------------------------------- spawning and focus

void Level21Controller::CustomUpdate() {
  // The timer goes back to zero only when a creation is attempted, so once the set is complete
  // this calls TryCreateNewMonster every frame.
  _timeNewMonster += engine::Time::DeltaTime();
  if (_timeNewMonster > _timeSpawnNewMonster) TryCreateNewMonster();
}

Monster21Controller* Level21Controller::TryCreateNewMonster() {
  // The count from before this call is compared with the limit. With a limit of 2, the calls that
  // find 0 and 1 create a UFO and the one that finds 2 returns null.
  const int before = _countMonsters;
  // Asked every frame once the set is complete; the count must not wrap.
  if (_countMonsters < INT_MAX) ++_countMonsters;
  if (before >= _maxNumberMonsters) return nullptr;
  // Each fifth UFO shortens the wait by 0.1 s, down to the minimum. Easy, Medium and Hard stop at
  // two or three UFOs and never get here, so this speeds up only the endless variant.
  if (_countMonsters % 5 == 0)
    _timeSpawnNewMonster = std::clamp(_timeSpawnNewMonster - 0.1f, _minTimeNewMonster, 5.0f);
  Monster21Controller* ufo = CreateUfo(ShuffleBagCalculType.Next(), 0, std::nullopt, std::nullopt, true);
  if (ufo) _monsters.emplace_back(ufo);
  // Reset even when creation failed, so a missing template is not tried again on the very next
  // frame.
  _timeNewMonster = 0;
  return ufo;
}

Monster21Controller* Level21Controller::CreateUfo(int calculType, float delay, std::optional<float> initialX,
                                                  std::optional<float> finalX, bool playSound) {
  if (playSound) SoundManager::PlayThrow();
  SceneObject* object = engine::Instantiate(Ufo, {-20, 0, 0});
  if (!object) return nullptr;  // the engine has logged the missing template
  auto* ufo = object->GetComponent<Monster21Controller>();
  if (!ufo) {
    engine::LogError("Level21: the UFO template '" + Ufo + "' has no Monster21Controller");
    // The object already exists in the world, so it is removed here rather than left without a
    // behaviour to run it.
    engine::Destroy(object);
    return nullptr;
  }
  // Without given values, start and exit add up to 2.8. The bag's -3, 0 and 3 give starts of -2, 1
  // and 4 with exits of 4.8, 1.8 and -1.2.
  const float start = initialX ? *initialX : static_cast<float>(minShuffleBag.Next() + 1);
  const float exit = finalX ? *finalX : 2.8f - start;
  ufo->Initialization(start, exit, delay, calculType);
  return ufo;
}

void Level21Controller::CreateMultipleUfos() {
  // The bag is made in CustomAwake; before that there are no heights to draw.
  if (!ShuffleBag) return;
  FrameTheSwarm();
  for (int i = 0, n = ShuffleBag->Count(); i < n; ++i) {
    const float h = ShuffleBag->Next();
    // Start and exit are the same height, and the UFO carries no problem. It is not added to
    // _monsters, so the focus search never picks one of the swarm.
    CreateUfo(Monster21Controller::kNone, 0, h, h, false);
  }
}

void Level21Controller::FrameTheSwarm() {
  engine::Camera* cam = engine::Camera::Main();
  // The view is only ever widened; a camera that already shows enough is left as it is.
  if (!cam || cam->OrthographicSize() >= kSwarmHalfHeight) return;
  engine::Ref<engine::Camera> camRef = cam;
  Vec3 at = cam->transform().Position();
  // Real time: it plays on while the wipe freezes the game.
  Tween::To(
      this, [camRef] { return camRef ? camRef->OrthographicSize() : kSwarmHalfHeight; },
      [this, camRef, at](float half) {
        if (!camRef) return;
        camRef->SetOrthographicSize(half);
        // The orthographic size is half the view's height, so both sides are doubled: a half of 5
        // at an aspect of 2 covers 20 by 10. Running this on every step keeps the backdrop filling
        // the view while it grows.
        CoverView(at.x, at.y, 2 * half * camRef->Aspect(), 2 * half);
      },
      kSwarmHalfHeight, 0.9f)
      .SetEase(engine::Ease::OutQuad)
      .SetUpdate(engine::UpdateTime::Real);
}

void Level21Controller::SetFocusLatestUfo() {
  // The UFO closest to the exit; the earlier one on a tie.
  Monster21Controller* best = nullptr;
  for (const auto& ref : _monsters) {
    Monster21Controller* ufo = ref.Get();
    // A UFO may still be in the list while it is on its way out, and the focus must not land on
    // it.
    if (!ufo || ufo->DestroyRequested() || ufo->IsDestroyed) continue;
    if (!best || ufo->transform().Position().x > best->transform().Position().x) best = ufo;
  }
  // With none left, the next UFO comes at once instead of waiting for the timer. Once the set is
  // complete this gives null, the focus is empty and taps have no effect.
  if (!best) best = TryCreateNewMonster();
  _monsterFocus = best;
  if (best) best->SetFocus();
}

// ---------------------------------------------------------------- answers

std::optional<int> Level21Controller::DrawBetween(int a, int b) {
  // Equal bounds leave nothing to draw: for an answer of 10, the draws between 10 and c add no
  // values.
  if (a == b) return std::nullopt;
  return engine::Random().RangeInt(std::min(a, b), std::max(a, b));
}

std::vector<int> Level21Controller::AnswerCandidates(int c, int x, int y, int calculType, int buttonCount) {
  // Near misses a hurried player might compute.
  std::vector<int> pool;
  // c is the right result, x and y the operands. For 6 times 7, y * (x + 1) - 10 offers 39 and x *
  // (y + 1) - 10 offers 38.
  switch (calculType) {
    case Monster21Controller::kMultiplication:
      pool = {x + y,  x - y,  c + 5,  c + 1,  c + 2,  c - 2,  c + 4,  c + 21, c + 16,
              c - 4,  c - 10, c + 10, y * (x + 1) - 10, x * (y + 1) - 10, y * y - 10, x * x, y * y, 6 * x};
      break;
    case Monster21Controller::kSubtraction:
      pool = {c + 12, c + 16, c + 20, c + 30, c + 1,  c + 3,  c + 2,  c + 4,  c + 5,
              x + y,  c - 10, c + 10, c + 11, c - 11, c - 12, y - x + 10, y - x + 20, c - 3,
              c - 1,  c - 2,  c - 5,  c - 6,  c - 7,  c - 8,  c - 9,  c - 15};
      break;
    case Monster21Controller::kAddition:
      pool = {x - y,  c + 3,  c + 7,  c + 10, c + 2,  c + 4,  c + 6, c + 5, c + 20, c - 20, c - 10, c - 5,
              c - 1,  c + 1,  x + y + 2, c - 2, c - 3, c - 4, c - 8, c / 2 + 5, c - y / 2, c - x / 2, c - 15};
      break;
    default: break;
  }
  // Random values near the answer. Answers up to 10 would leave [10, c) empty; the bounds swap.
  auto draw = [&](int count, int lo, int hi) {
    for (int i = 0; i < count; ++i)
      if (std::optional<int> v = DrawBetween(lo, hi)) pool.push_back(*v);
  };
  // These draws may repeat a value or hit c itself; both are filtered out below.
  if (c < 50) {
    draw(14, 10, c);
    draw(8, 2, 50);
  } else {
    draw(8, 40, c + 15);
  }
  draw(14, c - 20, c + 20);

  // k wrong answers are to come from below c and 7 - k from above, which makes eight with c.
  // Because k is drawn, the right answer has no fixed place in the sorted row. The subtraction
  // needs k to be at most 7.
  const int k = engine::Random().RangeInt(0, 8);
  std::vector<int> distinct = pool;
  // std::unique removes only neighbouring repeats, so the values must be sorted first. Without
  // this one number could appear on two buttons.
  std::sort(distinct.begin(), distinct.end());
  distinct.erase(std::unique(distinct.begin(), distinct.end()), distinct.end());

  // Strict comparisons here and for the larger values keep c out, so it enters the list exactly
  // once, when it is pushed below.
  std::vector<int> list = Shuffled(Where(distinct, [c](int v) { return v >= 0 && v < c; }));
  if (list.size() > static_cast<size_t>(k)) list.resize(static_cast<size_t>(k));
  std::vector<int> above = Shuffled(Where(distinct, [c](int v) { return v > c; }));
  if (above.size() > static_cast<size_t>(7 - k)) above.resize(static_cast<size_t>(7 - k));
  list.insert(list.end(), above.begin(), above.end());
  list.push_back(c);

  // Small answers have few values below them. For an addition with c = 1 and k = 5 only 0
  // qualifies, and with two from above and c itself that makes four; the other four of a row of
  // eight come from the unused values.
  if (list.size() < static_cast<size_t>(std::max(buttonCount, 0))) {
    std::vector<int> rest = Shuffled(Where(distinct, [&](int v) {
      return v >= 0 && v != c && std::find(list.begin(), list.end(), v) == list.end();
    }));
    for (int v : rest) {
      if (list.size() >= static_cast<size_t>(buttonCount)) break;
      list.push_back(v);
    }
  }
  std::sort(list.begin(), list.end());
  if (list.size() > static_cast<size_t>(std::max(buttonCount, 0))) list.resize(static_cast<size_t>(std::max(buttonCount, 0)));
  return list;
}

void Level21Controller::UpdateCalcul(int newValue, int x, int y, int calculType) {
  std::vector<int> values = AnswerCandidates(newValue, x, y, calculType, static_cast<int>(Buttons.size()));
  // Values are in ascending order, so the row reads from low to high. A blank label is no number
  // to ParseAnswer, and a tap on it is ignored.
  for (size_t i = 0; i < Buttons.size(); ++i) {
    SceneObject* button = Buttons[i].Get();
    SimpleTextMesh* label = button ? button->GetComponent<SimpleTextMesh>() : nullptr;
    if (!label) continue;
    // A row longer than the pool (never with the pools above) shows blank buttons.
    label->text = i < values.size() ? std::to_string(values[i]) : std::string();
  }
}

std::optional<int> Level21Controller::ParseAnswer(const std::string& text) {
  int value = 0;
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, value);
  // The whole text must be one number: "12a", " 7" and "+5" are refused, as is a value too big for
  // an int, while "-3" is accepted.
  if (text.empty() || ec != std::errc() || ptr != end) return std::nullopt;
  return value;
}

void Level21Controller::OnAnswerTapped(SceneObject* button) {
  // The result is decided: a late tap must not change the score already reported.
  if (IsFinish() || !button) return;
  const SimpleTextMesh* label = button->GetComponent<SimpleTextMesh>();
  std::optional<int> value = ParseAnswer(label ? label->text : std::string());
  if (!value) {
    LoggerHelper::Log("Level21: button '" + button->Name() + "' shows no number; tap ignored");
    return;
  }
  if (Monster21Controller* focus = _monsterFocus.Get()) focus->AddInput(*value);
}

// ---------------------------------------------------------------- the button row

void Level21Controller::DisplayUi(float time) {
  // A fade still running is brought to its end first, so two sequences never work on the same
  // sprites.
  if (_uiHideSequence.IsActive()) _uiHideSequence.Complete();
  _uiHideSequence = Tween::Sequence(this);
  for (const auto& ref : Buttons) {
    SceneObject* button = ref.Get();
    if (!button) continue;
    // The digits appear at once; only the button's sprite fades in over the given time.
    if (auto* label = button->GetComponent<SimpleTextMesh>()) label->color.a = 255;
    if (auto* sprite = button->GetComponent<engine::SpriteRenderer>()) _uiHideSequence.Join(Tween::Fade(sprite, 1, time));
  }
}

// totalFade is the opacity the sprites end at, not a duration; the fade takes half a second, and
// the digits vanish immediately.
void Level21Controller::HideUi(float totalFade) {
  if (_uiHideSequence.IsActive()) _uiHideSequence.Complete();
  _uiHideSequence = Tween::Sequence(this);
  for (const auto& ref : Buttons) {
    SceneObject* button = ref.Get();
    if (!button) continue;
    if (auto* label = button->GetComponent<SimpleTextMesh>()) label->color.a = 0;
    if (auto* sprite = button->GetComponent<engine::SpriteRenderer>())
      _uiHideSequence.Join(Tween::Fade(sprite, totalFade, 0.5f));
  }
}

// ---------------------------------------------------------------- layout

void Level21Controller::LateInitializationFromScreenFitInternal() {
  SceneObject* left = GetBorderLeft();
  SceneObject* right = GetBorderRight();
  SceneObject* top = GetBorderTop();
  SceneObject* bottom = GetBorderBottom();
  if (!left || !right || !top || !bottom) {
    engine::LogWarning("Level21: screen borders missing; layout left as built");
    return;
  }
  const float l = left->transform().Position().x, r = right->transform().Position().x;
  const float t = top->transform().Position().y, b = bottom->transform().Position().y;
  if (UI) {
    Vec3 p = UI->transform().Position();
    UI->transform().SetPosition({(l + r) / 2, p.y, 0});
  }
  // The zone stands against the right edge, so a wider phone shows it where a narrow one does.
  if (DangerZone) {
    if (auto* sprite = DangerZone->GetComponent<engine::SpriteRenderer>()) {
      Vec3 p = DangerZone->transform().Position();
      // The position is the sprite's centre: with the border at 9 and a sprite 3 wide it goes to
      // 7.5.
      DangerZone->transform().SetPosition({r - sprite->LocalSize().x / 2, p.y, p.z});
    }
  }
  CoverView((l + r) / 2, (t + b) / 2, r - l, t - b);
}

void Level21Controller::CoverView(float x, float y, float width, float height) {
  auto cover = [](SceneObject* object, float w, float h, bool keepHeight) {
    auto* sprite = object ? object->GetComponent<engine::SpriteRenderer>() : nullptr;
    // The sizes are divisors below, so an empty sprite is left alone.
    if (!sprite || sprite->LocalSize().x <= 0 || sprite->LocalSize().y <= 0) return;
    float sx = std::max(1.0f, w / sprite->LocalSize().x);
    float sy = keepHeight ? 1.0f : std::max(1.0f, h / sprite->LocalSize().y);
    // The backdrop takes the larger factor both ways and keeps its proportions. A 16 by 9 sprite
    // asked to cover 20 by 10 needs 1.25 and 1.11, so it gets 1.25.
    if (!keepHeight) sx = sy = std::max(sx, sy);
    Vec3 s = object->transform().LocalScale();
    // The scale is set outright, not multiplied into the old one, so repeated calls during the
    // camera's tween do not add up.
    object->transform().SetLocalScale({sx, sy, s.z});
  };
  cover(Backdrop.Get(), width + 0.2f, height + 0.2f, false);
  if (Backdrop) {
    Vec3 p = Backdrop->transform().Position();
    Backdrop->transform().SetPosition({x, y, p.z});
  }
  // The console is only stretched sideways and keeps its own y, so the height passed here is not
  // used.
  cover(Console.Get(), width + 0.4f, 0, true);
  if (Console) {
    Vec3 p = Console->transform().Position();
    Console->transform().SetPosition({x, p.y, p.z});
  }
}

}  // namespace game
