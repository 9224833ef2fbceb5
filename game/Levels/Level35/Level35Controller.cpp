/*
 * Runs a comparing game: two herds wander in the halves of the screen, and the player taps the
 * sign that tells how the left count relates to the right one. A variant sets the ranges, the
 * counts are drawn from them, and walls, herds and timer are set up once the borders can be read.
 * A tap or the end of the timer leads to MakeFinish, which accepts only the first answer. It
 * numbers the units one by one, shows the right sign and both totals, and then ends the level. The
 * signs' entrance, the timer and the ending are separate sequences, and the first two are stopped
 * before the third begins.
 */
#include "game/Levels/Level35/Level35Controller.h"

#include <algorithm>
#include <array>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/text_util.h"
#include "engine/core/world.h"
#include "engine/physics/collider2d.h"
#include "engine/tween/ease.h"
#include "game/Helpers/LoggerHelper.h"
#include "game/Helpers/RandomHelper.h"
#include "game/Levels/Level35/Unit35Controller.h"
#include "game/Models/SoundManager.h"

namespace game {

using engine::Tween;
using engine::TextLabel;

namespace {

constexpr float kWallThickness = 1;

// Drops the alpha a sign has in the scene, because these colors are also the targets of the
// entrance and the colors of the count labels.
engine::Color Opaque(engine::Color c) { return {c.r, c.g, c.b, 1}; }

SceneObject* ObjectOf(const TextLabel* label) { return label ? &label->sceneObject() : nullptr; }

}  // namespace

VariantTable Level35Controller::Variants() {
  return Table(this, {{"Easy", &Level35Controller::Easy},
                      {"Medium", &Level35Controller::Medium},
                      {"Hard1", &Level35Controller::Hard1},
                      {"Hard2", &Level35Controller::Hard2},
                      {"Hard3", &Level35Controller::Hard3},
                      {"Special", &Level35Controller::Special}});
}

// The first pair bounds the count of one herd, the second pair the gap to the other. A minimum gap
// of 0 allows equal herds; Hard3, with 2, rules them out.
void Level35Controller::SetVariant(int min1, int max1, int minDifference, int maxDifference) {
  Min1 = min1;
  Max1 = max1;
  MinDifference = minDifference;
  MaxDifference = maxDifference;
}

void Level35Controller::Easy() { SetVariant(3, 7, 0, 3); }
void Level35Controller::Medium() { SetVariant(6, 12, 0, 4); }
void Level35Controller::Hard1() { SetVariant(9, 13, 0, 3); }
void Level35Controller::Hard2() { SetVariant(7, 12, 0, 2); }
void Level35Controller::Hard3() { SetVariant(12, 16, 2, 4); }
void Level35Controller::Special() { SetVariant(12, 27, 0, 2); }

// Gives the sign's parent object, or the sign's own object when it has no parent. MakeFinish takes
// the height of the totals from it.
SceneObject* Level35Controller::Holder(const TextLabel* sign) {
  SceneObject* o = ObjectOf(sign);
  if (!o) return nullptr;
  engine::Transform* parent = o->transform().Parent();
  return parent ? &parent->sceneObject() : o;
}

engine::Color Level35Controller::SceneColor(const TextLabel* sign) const {
  if (sign == Inferior.Get()) return _inferiorColor;
  if (sign == Superior.Get()) return _superiorColor;
  if (sign == Equal.Get()) return _equalColor;
  return engine::Color::White();
}

// Reads the signs from left to right: 5 on the left and 7 on the right give Inferior. The result
// is null when that sign is missing from the scene.
TextLabel* Level35Controller::RightSign() const {
  if (_left > _right) return Superior.Get();
  if (_left < _right) return Inferior.Get();
  return Equal.Get();
}

// ---------------------------------------------------------------- the signs' entrance

void Level35Controller::CustomAwake() {
  if (!Inferior || !Superior || !Equal) {
    engine::LogError("Level35: a sign is missing from the scene; answers on it cannot be given");
  }
  // The colors must be saved before the loop below turns the signs into transparent white, or the
  // entrance would have nothing to fade to.
  _inferiorColor = Inferior ? Opaque(Inferior->GetColor()) : engine::Color::White();
  _superiorColor = Superior ? Opaque(Superior->GetColor()) : engine::Color::White();
  _equalColor = Equal ? Opaque(Equal->GetColor()) : engine::Color::White();
  for (const Label& sign : {Inferior, Superior, Equal}) {
    if (!sign) continue;
    sign->SetColor({1, 1, 1, 0});
    sign->transform().SetLocalScale({0, 0, 1});
  }
  for (const Label& result : {ResultLeft, ResultRight})
    if (result) result->SetAlpha(0);

  _sequence = Tween::Sequence(this);
  _sequence.AppendInterval(1);
  const std::array<std::pair<Label, float>, 3> entrance{{{Inferior, 0}, {Superior, 0.2f}, {Equal, 0.4f}}};
  for (const auto& [sign, delay] : entrance) {
    if (!sign) continue;
    // The signs start at 1, 1.2 and 1.4 s and take a second each, so the last one is in place at
    // 2.4 s.
    float at = 1 + delay;
    _sequence.Insert(at, Tween::Fade(sign.Get(), 1, 1));
    _sequence.Insert(at, Tween::Color(sign.Get(), SceneColor(sign.Get()), 1));
    _sequence.Insert(at, Tween::Scale(ObjectOf(sign.Get()), Vec3{1, 1, 1}, 1).SetEase(engine::Ease::OutBack));
  }
  // A slow breathing of the three signs keeps the eye on them while the herds wander.
  for (int i = 0; i < 20; ++i) {
    // One round takes 2.4 + 0.8 + 0.2 + 0.8 = 4.2 s, so the twenty rounds last 84 s. Each ends
    // with the signs back at scale 1.
    _sequence.AppendInterval(2.4f);
    bool first = true;
    for (const Label& sign : {Inferior, Superior, Equal}) {
      if (!sign) continue;
      Tween grow = Tween::Scale(ObjectOf(sign.Get()), Vec3{1.2f, 1.2f, 1}, 0.8f);
      // The first sign present is appended and the others join it, so they move together even if
      // one is missing.
      first ? (void)_sequence.Append(grow) : (void)_sequence.Join(grow);
      first = false;
    }
    _sequence.AppendInterval(0.2f);
    first = true;
    for (const Label& sign : {Inferior, Superior, Equal}) {
      if (!sign) continue;
      Tween back = Tween::Scale(ObjectOf(sign.Get()), Vec3{1, 1, 1}, 0.8f);
      first ? (void)_sequence.Append(back) : (void)_sequence.Join(back);
      first = false;
    }
  }
}

// The walls and the herds are both laid out from the borders' positions, so they wait for this
// hook. The counts are drawn before the timer is built, since its callback judges by them.
void Level35Controller::LateInitializationFromScreenFitInternal() {
  PlaceWalls();
  Initialization();
  SetCounter();
}

// ---------------------------------------------------------------- the herds

void Level35Controller::PlaceWalls() {
  SceneObject *l = GetBorderLeft(), *r = GetBorderRight(), *t = GetBorderTop(), *b = GetBorderBottom();
  if (!l || !r || !t || !b || !MiddleLeftBorder || !MiddleRightBorder) {
    engine::LogError("Level35: borders missing; the herds have no walls");
    return;
  }
  float left = l->transform().Position().x, right = r->transform().Position().x;
  float top = t->transform().Position().y, bottom = b->transform().Position().y;
  // The middle walls are 0.4 wide and centred 0.2 from these lines, so the face a herd meets lies
  // exactly on the line: with midL at -1 the wall spans -1 to -0.6.
  float midL = MiddleLeftBorder->transform().Position().x, midR = MiddleRightBorder->transform().Position().x;
  // The extra thickness at both ends closes the corners. With the edges at -5 and 5 the top wall
  // is 12 wide and reaches over the side walls, which span -6 to -5 and 5 to 6.
  float width = right - left + 2 * kWallThickness, height = top - bottom + 2 * kWallThickness;
  struct Wall {
    const char* name;
    Vec3 at;
    engine::Vec2 size;
  };
  // Just outside the screen edges, and just inside the middle band, so no herd leaves its half.
  const Wall walls[] = {
      {"WallLeft", {left - kWallThickness / 2, (top + bottom) / 2, 0}, {kWallThickness, height}},
      {"WallRight", {right + kWallThickness / 2, (top + bottom) / 2, 0}, {kWallThickness, height}},
      {"WallTop", {(left + right) / 2, top + kWallThickness / 2, 0}, {width, kWallThickness}},
      {"WallBottom", {(left + right) / 2, bottom - kWallThickness / 2, 0}, {width, kWallThickness}},
      {"WallMiddleLeft", {midL + 0.2f, (top + bottom) / 2, 0}, {0.4f, height}},
      {"WallMiddleRight", {midR - 0.2f, (top + bottom) / 2, 0}, {0.4f, height}},
  };
  for (const Wall& w : walls) {
    SceneObject* o = engine::CreateObject(w.name);
    o->transform().SetPosition(w.at);
    o->SetLayer(BasePlayerController::Layers().LimitLayer);
    o->AddComponent<engine::BoxCollider2D>()->SetSize(w.size);
  }
}

void Level35Controller::Initialization() {
  if (Max1 <= Min1) {
    engine::LogError("Level35: no variant set the counts; nothing to compare");
    return;
  }
  Counts counts = DrawCounts(Min1, Max1, MinDifference, MaxDifference);
  // These two numbers, not the units on the screen, are what the answer is judged by and what the
  // totals show.
  _left = counts.left;
  _right = counts.right;
  for (int i = 0; i < _left; ++i) GenerateUnitLeft();
  for (int i = 0; i < _right; ++i) GenerateUnitRight();
}

// Draws one count, then a gap, then the gap's sign and the side each count goes to. minDifference
// is a reference, so raising it here changes the caller's MinDifference too.
Level35Controller::Counts Level35Controller::DrawCounts(int min1, int max1, int& minDifference, int maxDifference) {
  int a = engine::Random().RangeInt(min1, max1);
  // Equal herds only on a third of the games that allow them.
  if (minDifference == 0 && RandomHelper::GetRandomThird()) minDifference = 1;
  int d = engine::Random().RangeInt(minDifference, maxDifference);
  // The gap is subtracted only while it is smaller than a, so the other herd keeps at least one
  // unit. From a = 7 and d = 2 come 7 and 5, or 7 and 9; from a = 3 and d = 3 only 3 and 6.
  if (d < a && !RandomHelper::GetRandomBool()) d = -d;
  // A second draw picks the side, so the count drawn first is not tied to the left herd.
  if (RandomHelper::GetRandomBool()) return {a, a + d};
  return {a + d, a};
}

// Picks a spot inset from the left half's borders, so that a unit doesn't start in a wall. If a
// border is missing no unit is made.
void Level35Controller::GenerateUnitLeft() {
  SceneObject *l = GetBorderLeft(), *t = GetBorderTop(), *b = GetBorderBottom();
  if (!l || !t || !b || !MiddleLeftBorder) return;
  if (Unit35Controller* u = GenerateUnit(Position::Left, l->transform().Position().x + 1,
                                         MiddleLeftBorder->transform().Position().x - differencePosition,
                                         b->transform().Position().y + 1,
                                         t->transform().Position().y - differencePosition))
    _lefts.emplace_back(u);
}

void Level35Controller::GenerateUnitRight() {
  SceneObject *r = GetBorderRight(), *t = GetBorderTop(), *b = GetBorderBottom();
  if (!r || !t || !b || !MiddleRightBorder) return;
  if (Unit35Controller* u = GenerateUnit(Position::Right, MiddleRightBorder->transform().Position().x + differencePosition,
                                         r->transform().Position().x - differencePosition, b->transform().Position().y + 1,
                                         t->transform().Position().y - 1))
    _rights.emplace_back(u);
}

// Makes a unit at a random point of the given rectangle and returns null if that fails. The caller
// keeps the result in its herd's list, which the final count goes through.
Unit35Controller* Level35Controller::GenerateUnit(Position side, float minX, float maxX, float minY, float maxY) {
  Vec3 at{engine::Random().Range(minX, maxX), engine::Random().Range(minY, maxY), 0};
  SceneObject* o = engine::Instantiate(Unit, at, engine::Quat::Identity());
  if (!o) {
    engine::LogError("Level35: no unit template at '" + Unit + "'");
    return nullptr;
  }
  auto* unit = o->GetComponent<Unit35Controller>();
  if (!unit) {
    engine::LogError("Level35: the unit template has no Unit35Controller");
    // Without its controller the object could be neither steered nor counted, so it is not left on
    // the screen.
    engine::Destroy(o);
    return nullptr;
  }
  // The side and the controller are set before the first direction is chosen, so that the choice
  // can depend on them.
  unit->Position = side;
  unit->_level35Controller = this;
  unit->UpdateNewDirection(true);
  return unit;
}

// ---------------------------------------------------------------- timer and answer

void Level35Controller::SetCounter() {
  _timer = Tween::Sequence(this);
  _timer.AppendInterval(2.3f);
  bool first = true;
  for (const auto& bar : {LeftCounter, RightCounter}) {
    if (!bar) continue;
    Tween shrink = Tween::ScaleY(bar.Get(), 0, _time).SetEase(engine::Ease::Linear);
    first ? (void)_timer.Append(shrink) : (void)_timer.Join(shrink);
    first = false;
  }
  // With no bars in the scene the time still has to pass, or the loss would come straight after
  // the first wait.
  if (first) _timer.AppendInterval(_time);
  // The callback holds a Ref rather than this, so it can tell when the controller is gone.
  engine::Ref<Level35Controller> self = this;
  _timer.AppendCallback([self] {
    if (!self) return;
    TextLabel* ok = self->RightSign();
    TextLabel *notOk = nullptr, *notOk2 = nullptr;
    if (ok == self->Superior.Get()) {
      notOk = self->Inferior.Get();
      notOk2 = self->Equal.Get();
    } else if (ok == self->Inferior.Get()) {
      notOk = self->Superior.Get();
      notOk2 = self->Equal.Get();
    } else {
      notOk = self->Superior.Get();
      notOk2 = self->Inferior.Get();
    }
    // Running out of time passes both wrong signs, which MakeFinish turns black; a tap passes one
    // at most.
    self->MakeFinish(false, ok, notOk, notOk2);
  });
}

void Level35Controller::HandleTouchBegin(int /*touchFingerId*/, Vec3 touchPosition) {
  if (IsFinish()) return;
  // The first answer stands. Between it and the end of the level, a tap only hurries the ending
  // along.
  if (_hasClick) {
    // Skips the count: the result is already decided.
    _endSequence.Complete();
    return;
  }
  SceneObject* touched = GetObject(touchPosition);
  if (!touched) return;
  // The answer is found by the touched object's name, in upper or lower case, so renaming a sign's
  // object in the scene stops it from answering. A tap on anything else is ignored.
  const std::string& name = touched->Name();
  TextLabel* tapped = nullptr;
  bool right = false;
  if (engine::EqualsIgnoreCase(name, "inferior")) {
    tapped = Inferior.Get();
    right = _left < _right;
  } else if (engine::EqualsIgnoreCase(name, "superior")) {
    tapped = Superior.Get();
    right = _left > _right;
  } else if (engine::EqualsIgnoreCase(name, "equal")) {
    tapped = Equal.Get();
    right = _left == _right;
  } else {
    return;
  }
  if (!tapped) return;
  SoundManager::PlayClick2();
  if (right) {
    SoundManager::VibrateSuccess();
    MakeFinish(true, tapped, nullptr, nullptr);
  } else {
    SoundManager::VibrateFailure();
    // The right sign is passed as ok so that it is the one that grows, while the tapped one goes
    // black.
    MakeFinish(false, RightSign(), tapped, nullptr);
  }
}

// ---------------------------------------------------------------- the count and the end

void Level35Controller::MakeFinish(bool finish, TextLabel* ok, TextLabel* notOk, TextLabel* notOk2) {
  if (_hasClick) return;
  _hasClick = true;
  // Jumps to the end of the entrance and the breathing, so a quick answer still finds the signs
  // visible and at full size, and no old scaling works against the tweens below.
  _sequence.Complete();
  // Stops the bars where they are and keeps the time-out from following an answer.
  _timer.Kill();

  _endSequence = AddValueToUnits();

  // The dimming is a sequence of its own, because it runs while the units are being counted and
  // not after them.
  engine::Sequence dim = Tween::Sequence(this);
  bool first = true;
  for (const Label& sign : {Inferior, Superior, Equal}) {
    if (!sign) continue;
    Tween fade = Tween::Fade(sign.Get(), 0.3f, 0.6f);
    first ? (void)dim.Append(fade) : (void)dim.Join(fade);
    first = false;
  }

  engine::Ref<Level35Controller> self = this;
  _endSequence.AppendCallback([self, dim]() mutable {
    // If a tap skips the count, the 0.6 s fade may still be running; it has to stop first or it
    // would pull the signs back down to 0.3.
    dim.Kill();
    if (!self) return;
    for (const Label& sign : {self->Inferior, self->Superior, self->Equal})
      if (sign) sign->SetAlpha(1);
  });
  // Everything below starts together, once the count is over.
  bool appended = false;
  auto together = [&](const Tween& t) {
    appended ? (void)_endSequence.Join(t) : (void)_endSequence.Append(t);
    appended = true;
  };
  // After a right tap notOk is null and the other two signs shrink away. After a wrong tap the
  // tapped sign goes black and the third shrinks. After a time-out both wrong signs go black and
  // none shrinks.
  if (notOk) {
    together(Tween::Color(notOk, engine::Color::Black(), 0.5f));
    if (notOk2) together(Tween::Color(notOk2, engine::Color::Black(), 0.5f));
  }
  if (ok) together(Tween::Scale(ObjectOf(ok), Vec3{1.5f, 1.5f, 1}, 0.5f));
  if (!notOk2) {
    for (const Label& sign : {Inferior, Superior, Equal})
      if (sign && sign.Get() != ok && sign.Get() != notOk) together(Tween::Scale(ObjectOf(sign.Get()), Vec3{0, 0, 1}, 0.5f));
  }
  engine::Color color = SceneColor(RightSign());
  float y = RightSign() ? Holder(RightSign())->transform().Position().y : 0;
  const std::array<std::pair<Label, int>, 2> results{{{ResultLeft, _left}, {ResultRight, _right}}};
  for (const auto& [label, value] : results) {
    if (!label) continue;
    // The text is set at once, while the count still runs, but the alpha of 0 hides the total
    // until its fade begins.
    label->SetText(std::to_string(value));
    label->SetColor({color.r, color.g, color.b, 0});
    Vec3 p = label->transform().Position();
    label->transform().SetPosition({p.x, y, p.z});
    together(Tween::Fade(label.Get(), 1, 0.5f));
  }
  // The level ends only after the totals have faded in, so the player sees why the answer was
  // right or wrong.
  _endSequence.AppendCallback([self, finish] {
    if (self) self->Finish(finish, 0);
  });
}

// Stops both herds, then numbers the left one and after it the right one. Each unit takes 0.14 s
// and each herd adds a pause of 0.25 s, so herds of 5 and 7 take 12 * 0.14 + 0.5 = 2.18 s. The
// caller appends the rest of the ending to the returned sequence.
engine::Sequence Level35Controller::AddValueToUnits() {
  for (const auto& herd : {&_lefts, &_rights})
    for (const auto& unit : *herd)
      if (unit) unit->StandStill();

  engine::Sequence count = Tween::Sequence(this);
  engine::Ref<Level35Controller> self = this;
  auto countHerd = [&](const std::vector<engine::Ref<Unit35Controller>>& herd, engine::Color color) {
    std::vector<engine::Ref<Unit35Controller>> order;
    for (const auto& u : herd)
      if (u) order.push_back(u);
    // Read like a page: top row first, left to right.
    std::stable_sort(order.begin(), order.end(), [](const auto& a, const auto& b) {
      Vec3 pa = a->transform().Position(), pb = b->transform().Position();
      // Heights are compared exactly, so left to right decides only between units at the very same
      // height: one at 2.01 comes before one at 2.00 however far right it stands.
      if (pa.y != pb.y) return pa.y > pb.y;
      return pa.x < pb.x;
    });
    int n = 0;
    for (const auto& unit : order) {
      // Each callback needs its own copy, because n has reached the herd's size by the time the
      // callbacks run.
      int value = ++n;
      count.AppendCallback([self, unit, value, color] {
        if (self && unit) self->AddSequenceOnUnit(unit.Get(), value, color);
      });
      count.AppendInterval(0.14f);
    }
    count.AppendInterval(0.25f);
  };
  // The color tells the herds apart, not the larger from the smaller: the left numbers take the
  // Superior sign's color and the right ones the Inferior sign's, whatever the result.
  countHerd(_lefts, _superiorColor);
  countHerd(_rights, _inferiorColor);
  return count;
}

// Puts a copy of the UnitValue label where the unit stands and lets its number grow from font size
// 0 to 12. The growth takes 0.5 s and the next unit follows after 0.14 s, so several numbers grow
// at once.
void Level35Controller::AddSequenceOnUnit(Unit35Controller* unit, int count, engine::Color color) {
  if (!unit || !UnitValue) return;
  SceneObject* o = engine::Engine::Get().Clone(*UnitValue, unit->transform().Position(), UnitValue->transform().Rotation());
  // The copy is switched on explicitly, so the template itself may stay inactive in the scene.
  o->SetActive(true);
  if (auto* label = o->GetComponent<TextLabel>()) {
    label->SetText(std::to_string(count));
    label->SetColor(color);
    label->SetFontSize(0);
    label->SetSortingOrder(1);
    Tween::FontSize(label, 12, 0.5f);
  } else {
    engine::LogError("Level35: the count label template has no text label");
  }
  SoundManager::PlayHit();
}

}  // namespace game
