/*
 * Runs a shell game with three or four cups. A variant calls Setup, which clones the cups and
 * starts Process; that routine shows the star, lets a cup cover it, then plays a fixed number of
 * shuffle steps through the Swap overloads, which share Travel for the movement. The star becomes
 * a child of its cup before the shuffle, and HandleTouch later judges the choice by that parent
 * link. Taps count from the moment _canClick is set after the last step until _alreadyClick closes
 * the choice.
 */
#include "game/Levels/Level16/Level16Controller.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween.h"
#include "game/Helpers/LoggerHelper.h"
#include "game/Helpers/RandomHelper.h"
#include "game/Helpers/SceneObjectHelper.h"
#include "game/Levels/Kit/SparkleBurst.h"
#include "game/Levels/Kit/TapTarget.h"
#include "game/Levels/Level16/Level16CupShadow.h"
#include "game/Models/SoundManager.h"

namespace game {

using engine::Routine;
using engine::Time;
using engine::Tween;

namespace {

// Distance from the row to an arc's centre. A centre above the row gives the lower arc: cups at x
// -4 and 4 lie 5 from a centre 3 above their midpoint, so the one swinging under it dips 5 - 3 = 2
// below the row.
constexpr Vec3 kArcLift{0, 3, 0};
// The lower arc is drawn in front, the upper one behind, the still cups in between.
constexpr int kFront = 102, kBack = 100;
// Seconds after the tap when the rising cups have cleared the top of the star.
constexpr float kStarSeen = 0.45f;

// Turns `from` into `to` by angle while the length changes linearly (in the plane of the table).
Vec3 SlerpOffset(Vec3 from, Vec3 to, float t) {
  float lf = std::hypot(from.x, from.y), lt = std::hypot(to.x, to.y);
  if (lf < 1e-5f || lt < 1e-5f) return Vec3::Lerp(from, to, t);
  float af = std::atan2(from.y, from.x);
  float turn = std::atan2(to.y, to.x) - af;
  // Both angles lie between -pi and pi, so one correction is enough to get the shorter way round.
  // From 170 to -170 degrees the raw turn is -340, which becomes 20.
  if (turn > std::numbers::pi_v<float>) turn -= 2 * std::numbers::pi_v<float>;
  if (turn <= -std::numbers::pi_v<float>) turn += 2 * std::numbers::pi_v<float>;
  float a = af + turn * t, l = engine::Lerp(lf, lt, t);
  return {std::cos(a) * l, std::sin(a) * l, engine::Lerp(from.z, to.z, t)};
}

Vec3 PositionOf(const Level16Controller::CupRef& cup) { return cup->transform().Position(); }

}  // namespace

VariantTable Level16Controller::Variants() {
  return Table(this, {{"Easy", &Level16Controller::Easy},
                      {"Easy2", &Level16Controller::Easy2},
                      {"Medium", &Level16Controller::Medium},
                      {"Hard", &Level16Controller::Hard},
                      {"Special", &Level16Controller::Special}});
}

// The arguments are the seconds per swap, the cups' x positions, the number of steps, and the
// first step (from 0) in which all the cups trade places in one ring. Here steps 0 to 6 swap two
// cups and step 7 moves all three.
void Level16Controller::Easy() { Setup(0.28f, {-4, 0, 4}, 8, 7); }
void Level16Controller::Easy2() { Setup(0.28f, {-4, 0, 4}, 8, 4); }
void Level16Controller::Medium() { Setup(0.28f, {-6, -2, 2, 6}, 8, 3); }
void Level16Controller::Hard() { Setup(0.25f, {-6, -2, 2, 6}, 8, 1); }
void Level16Controller::Special() { Setup(engine::Random().Range(0.21f, 0.25f), {-6, -2, 2, 6}, 10, 0); }

void Level16Controller::Setup(float timeSwap, std::initializer_list<float> xs, int loop, int startDouble) {
  _timeSwap = timeSwap;
  if (!Cup) {
    engine::LogError("Level16: no cup template in the scene; nothing to play");
    return;
  }
  engine::Quat rotation = Cup->transform().Rotation();
  for (float x : xs) {
    SceneObject* cup = engine::Engine::Get().Clone(*Cup, {x, 0, 0}, rotation);
    cup->SetActive(true);
    auto* sprite = cup->GetComponent<engine::SpriteRenderer>();
    if (!sprite) {
      engine::LogError("Level16: the cup template has no sprite");
      engine::Destroy(cup);
      continue;
    }
    _cups.emplace_back(sprite);
    Level16CupShadow::Create(cup);
    engine::Ref<Level16Controller> self = this;
    TapTarget::Add(cup, [self, cup = engine::Ref<SceneObject>(cup)](const Tap& tap) {
      if (self && tap.phase == engine::TouchPhase::Began) self->OnCupTapped(cup.Get());
    });
  }
  // Process works on a copy of _cups, so dropping dead refs there leaves the member list alone.
  StartRoutine(this, Process(loop, startDouble, _cups));
}

// Puts the star where the cup stands now, so it has to run before the cup is lifted.
SceneObject* Level16Controller::InitializeGoal(SceneObject* cup) {
  SceneObject* goal = SceneObjectHelper::InstantiateResource(GoalResource, cup->transform().Position(), nullptr);
  if (!goal) return nullptr;
  // Big enough to spot at a glance, still well inside the cup's mouth.
  goal->transform().SetLocalScale({1.6f, 1.6f, 1});
  if (auto* sprite = goal->GetComponent<engine::SpriteRenderer>()) sprite->SetSortingOrder(GoalOrder);
  _goal = goal;
  return goal;
}

// ---------------------------------------------------------------- showing and shuffling

Routine Level16Controller::InitializationCups(Cups cups) {
  if (cups.empty()) co_return;
  CupRef selected = cups[static_cast<size_t>(engine::Random().RangeInt(0, static_cast<int>(cups.size())))];
  if (!selected) co_return;
  engine::Ref<SceneObject> goal = InitializeGoal(&selected->sceneObject());
  for (const CupRef& cup : cups)
    if (cup) cup->transform().SetPosition(PositionOf(cup) + Vec3{0, 2, 0});
  co_await engine::WaitForSeconds(1);
  // From 2 above the start the cups go down by 1.5, towards y 0.5, the resting height in
  // Level16CupShadow. The moves run side by side, and the wait below matches their one second.
  for (const CupRef& cup : cups)
    if (cup) StartRoutine(this, MoveToPosition(cup, PositionOf(cup) - Vec3{0, 1.5f, 0}, 1));
  co_await engine::WaitForSeconds(1);
  SoundManager::PlayHit1();  // the cups touch the table
  co_await engine::WaitForSeconds(0.5f);
  // Parenting waits until the cup is down; done earlier, the star would have been carried along
  // with the moving cup.
  if (goal && selected) goal->transform().SetParent(&selected->transform(), true);
}

Routine Level16Controller::Process(int loop, int startDouble, Cups cups) {
  co_await InitializationCups(cups);
  std::erase_if(cups, [](const CupRef& c) { return !c; });
  if (cups.size() < 2) {
    engine::LogError("Level16: fewer than two cups; no shuffle");
    co_return;
  }
  for (int i = 0; i < loop; ++i) {
    // Clears the orders left by the last step, so a cup that sits this one out lies between the
    // front and back arcs.
    for (const CupRef& cup : cups)
      if (cup) cup->SetSortingOrder(CupOrder);
    // A fresh random key for every cup, every step.
    std::vector<std::pair<float, CupRef>> keyed;
    for (const CupRef& cup : cups) keyed.emplace_back(engine::Random().Next01(), cup);
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    Cups s;
    for (auto& [key, cup] : keyed) s.push_back(cup);

    SoundManager::PlayThrow2();
    // Before startDouble, three cups swap s[0] with s[1] while s[2] rests, and four swap as two
    // pairs; from then on all of them move in a ring. Medium has startDouble 3, so steps 0 to 2
    // are pairs and 3 to 7 are rings. Two cups trade places in either case.
    if (i >= startDouble && s.size() == 3) {
      co_await Swap(s[0], s[1], s[2]);
    } else if (i < startDouble || s.size() < 4) {
      // Same length and the same frame times: both pairs land on the same frame.
      if (s.size() >= 4) StartRoutine(this, Swap(s[2], s[3]));
      co_await Swap(s[0], s[1]);
    } else {
      co_await Swap(s[0], s[1], s[2], s[3]);
    }
    ++_stepsDone;
  }
  _canClick = true;
  InviteChoice();
}

Level16Controller::Arc Level16Controller::MakeArc(const CupRef& cup, Vec3 end, Vec3 centre) {
  return {cup, centre, PositionOf(cup) - centre, end - centre};
}

Routine Level16Controller::Travel(std::vector<Arc> arcs) {
  float elapsed = 0;
  while (elapsed < _timeSwap) {
    elapsed += Time::DeltaTime();
    // The clamp turns a long last frame into exactly 1: with 0.32 s elapsed of 0.28 the ratio is
    // 1.14, cut to 1, which triggers the exact landing below.
    float t = std::clamp(elapsed / _timeSwap, 0.0f, 1.0f);
    for (const Arc& arc : arcs) {
      if (!arc.cup) continue;
      // The last frame lands exactly, so the cups keep trading the very same places.
      arc.cup->transform().SetPosition(t >= 1 ? arc.centre + arc.to : arc.centre + SlerpOffset(arc.from, arc.to, t));
    }
    co_await engine::WaitForNextFrame();
  }
}

Routine Level16Controller::Swap(CupRef cup1, CupRef cup2) {
  if (!cup1 || !cup2) co_return;
  // The coin picks the cup for the lower arc. The centres lie on opposite sides of the row, so the
  // two cups pass one above the other instead of meeting in the middle.
  bool b = RandomHelper::GetRandomBool();
  Vec3 p1 = PositionOf(cup1), p2 = PositionOf(cup2), m = (p1 + p2) * 0.5f;
  Vec3 c1 = b ? m + kArcLift : m - kArcLift;
  Vec3 c2 = b ? m - kArcLift : m + kArcLift;
  cup1->SetSortingOrder(b ? kFront : kBack);
  cup2->SetSortingOrder(b ? kBack : kFront);
  std::vector<Arc> arcs{MakeArc(cup1, p2, c1), MakeArc(cup2, p1, c2)};
  co_await Travel(std::move(arcs));
}

Routine Level16Controller::Swap(CupRef cup1, CupRef cup2, CupRef cup3) {
  if (!cup1 || !cup2 || !cup3) co_return;
  bool b = RandomHelper::GetRandomBool();
  bool b3 = RandomHelper::GetRandomBool();
  // The places are read before anything moves, and the cups form a ring: 1 goes to p3, 2 to p1, 3
  // to p2. The centres share the midpoint of p1 and p2, so a radius can change on the way: with x
  // -4, 0 and 4, cup 1 may start at (-2, -3) from its centre and end at (6, -3), growing from
  // about 3.6 to 6.7.
  Vec3 p1 = PositionOf(cup1), p2 = PositionOf(cup2), p3 = PositionOf(cup3), m = (p1 + p2) * 0.5f;
  Vec3 c1 = b ? m + kArcLift : m - kArcLift;
  Vec3 c2 = b ? m - kArcLift : m + kArcLift;
  Vec3 c3 = b3 ? m - kArcLift : m + kArcLift;
  cup1->SetSortingOrder(b ? kFront : kBack);
  cup2->SetSortingOrder(b ? kBack : kFront);
  cup3->SetSortingOrder(b3 ? kBack : kFront);
  std::vector<Arc> arcs{MakeArc(cup1, p3, c1), MakeArc(cup2, p1, c2), MakeArc(cup3, p2, c3)};
  co_await Travel(std::move(arcs));
}

Routine Level16Controller::Swap(CupRef cup1, CupRef cup2, CupRef cup3, CupRef cup4) {
  if (!cup1 || !cup2 || !cup3 || !cup4) co_return;
  bool b = RandomHelper::GetRandomBool();
  bool b2 = RandomHelper::GetRandomBool();
  // The same ring with four: 1 goes to p4, 2 to p1, 3 to p2, 4 to p3. Cups 1 and 2 take opposite
  // arcs, as do 3 and 4, so two are in front and two behind whatever the coins say.
  Vec3 p1 = PositionOf(cup1), p2 = PositionOf(cup2), p3 = PositionOf(cup3), p4 = PositionOf(cup4);
  Vec3 m = (p1 + p2) * 0.5f;
  Vec3 c1 = b ? m + kArcLift : m - kArcLift;
  Vec3 c2 = b ? m - kArcLift : m + kArcLift;
  Vec3 c3 = b2 ? m + kArcLift : m - kArcLift;
  Vec3 c4 = b2 ? m - kArcLift : m + kArcLift;
  cup1->SetSortingOrder(b ? kFront : kBack);
  cup2->SetSortingOrder(b ? kBack : kFront);
  cup3->SetSortingOrder(b2 ? kFront : kBack);
  cup4->SetSortingOrder(b2 ? kBack : kFront);
  std::vector<Arc> arcs{MakeArc(cup1, p4, c1), MakeArc(cup2, p1, c2), MakeArc(cup3, p2, c3), MakeArc(cup4, p3, c4)};
  co_await Travel(std::move(arcs));
}

Routine Level16Controller::MoveToPosition(CupRef cup, Vec3 newPosition, float time) {
  if (!cup) co_return;
  Vec3 start = PositionOf(cup);
  float elapsed = 0;
  while (elapsed < time) {
    // The cup can be destroyed while this routine waits, so the ref is checked again after a frame
    // has passed.
    if (!cup) co_return;
    cup->transform().SetPosition(Vec3::Lerp(start, newPosition, elapsed / time));
    elapsed += Time::DeltaTime();
    co_await engine::WaitForNextFrame();
  }
}

// ---------------------------------------------------------------- choosing and revealing

void Level16Controller::HandleTouchBegin(int /*touchFingerId*/, Vec3 touchPosition) {
  // Cups (and the star, which stands for its cup) answer through their tap targets; anything
  // else a finger lands on leaves the choice open.
  if (!_canClick || _alreadyClick) return;
  if (SceneObject* touched = GetObject(touchPosition))
    LoggerHelper::Log("Level16: '" + touched->Name() + "' is not a cup; the choice stays open");
}

void Level16Controller::OnCupTapped(SceneObject* cup) {
  if (!_canClick || _alreadyClick || !cup) return;
  StartRoutine(this, HandleTouch(cup));
}

Routine Level16Controller::HandleTouch(SceneObject* chosen) {
  _alreadyClick = true;
  SoundManager::PlayClick2();
  // Has to be read before the loop below detaches the children, because the star's parent is the
  // record of the right cup.
  bool right = chosen->transform().ChildCount() > 0;
  for (const CupRef& cup : _cups) {
    if (!cup) continue;
    // Children are freed before the lift, or the star would rise with its cup.
    engine::Transform& t = cup->transform();
    while (t.ChildCount() > 0) t.GetChild(t.ChildCount() - 1)->SetParent(nullptr, true);
    StartRoutine(this, MoveToPosition(cup, t.Position() + Vec3{0, 2, 0}, 1));
  }
  CelebrateReveal(chosen, right);
  // The level finishes while the cups still have 0.3 s to rise. The star's effects start at 0.45
  // s, 0.25 s before that. Only the result is used after the wait, so the chosen cup need not
  // outlive it.
  co_await engine::WaitForSeconds(0.7f);
  Finish(right, 0);
}

// ---------------------------------------------------------------- flourishes

void Level16Controller::InviteChoice() {
  // Every cup swells for a moment: "your turn". Growing only, so no rim lifts off the star.
  for (const CupRef& cup : _cups) {
    if (!cup) continue;
    SceneObject* o = &cup->sceneObject();
    // Kept as the target of the second tween, so the cup returns to its own size.
    Vec3 s = o->transform().LocalScale();
    Tween::Sequence(o)
        .Append(Tween::Scale(o, Vec3{s.x * 1.08f, s.y * 1.08f, s.z}, 0.12f).SetEase(engine::Ease::OutQuad))
        .Append(Tween::Scale(o, s, 0.2f).SetEase(engine::Ease::OutQuad));
  }
  SoundManager::VibrateSelection();
}

// Runs alongside the lift: the shake changes the cup's rotation while MoveToPosition writes its
// position, so the two don't compete.
void Level16Controller::CelebrateReveal(SceneObject* chosen, bool right) {
  SceneObject* goal = _goal.Get();
  if (!right) {
    SoundManager::VibrateFailure();
    // The chosen cup shakes its head as it goes up empty.
    Tween::Sequence(chosen)
        .Append(Tween::Rotate(chosen, {0, 0, 9}, 0.08f))
        .Append(Tween::Rotate(chosen, {0, 0, -9}, 0.14f))
        .Append(Tween::Rotate(chosen, {0, 0, 6}, 0.12f))
        .Append(Tween::Rotate(chosen, {0, 0, 0}, 0.1f));
  }
  if (!goal) return;
  // Everything about the star waits until the rising cups let it be seen.
  Vec3 s = goal->transform().LocalScale();
  auto seq = Tween::Sequence(goal).AppendInterval(kStarSeen);
  if (right) {
    seq.AppendCallback([goal = engine::Ref<SceneObject>(goal)] {
      SoundManager::PlayCoin();
      SoundManager::VibrateSuccess();
      if (goal) Sparkles(goal->transform().Position());
    });
    seq.Append(Tween::Scale(goal, s * 1.35f, 0.2f).SetEase(engine::Ease::OutQuad))
        .Append(Tween::Scale(goal, s, 0.35f).SetEase(engine::Ease::OutBack));
  } else {
    seq.Append(Tween::Scale(goal, s * 1.2f, 0.15f)).Append(Tween::Scale(goal, s, 0.2f));
  }
}

// Order 111 draws the burst above the front cups at 102.
void Level16Controller::Sparkles(Vec3 at) { SparkleBurst(at, CupOrder + 10); }

}  // namespace game
