/*
 * Rearranges the spikes and places new stars when the ball asks for it; nothing here runs by the
 * frame. A catch calls StarHit, which only raises a flag and updates the counters; the ball's next
 * bounce then calls DisableAndEnableSpikes and, after it, InstantiateStar. The spikes come from
 * the list the ring fills in its CustomStart, so a rearrangement before that would find none.
 */
#include "game/Levels/Level47/Level47Controller.h"

#include <algorithm>
#include <cmath>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/world.h"
#include "game/Levels/Level47/Circle47Controller.h"
#include "game/Levels/Level47/Spike47Controller.h"

namespace game {

namespace {
// The first counter's centre from the top-left corner (the menu button owns the top right).
constexpr float kHudInset = 1.1f;
}  // namespace

VariantTable Level47Controller::Variants() { return Table(this, {{"Hard2", &Level47Controller::Hard2}}); }

void Level47Controller::Hard2() {
  _minSpikeStraight = 4;
  _maxSpikeStraight = 6;
  _minSpikesCounts = 3;
  _maxSpikesCounts = 6;
}

void Level47Controller::LateInitializationFromScreenFitInternal() {
  SceneObject* row = HudRow.Get();
  SceneObject* top = GetBorderTop();
  SceneObject* left = GetBorderLeft();
  // With a border missing the row stays where the scene put it. With the left one at -12 and the
  // top one at 7.5 it goes to (-10.9, 6.4).
  if (!row || !top || !left) return;
  const Vec3 p = row->transform().Position();
  row->transform().SetPosition(
      {left->transform().Position().x + kHudInset, top->transform().Position().y - kHudInset, p.z});
}

void Level47Controller::DisableAndEnableSpikes() {
  // Both lists are filled before a fade starts, because GetDisableSpikes goes by which spikes are
  // active and FadeIn activates them.
  GetDisableSpikes();
  GetEnabledSpikes();
  ++_rearrangements;
  auto listed = [this](const Spike47Controller* s) {
    return std::any_of(_spikesToBeEnabled.begin(), _spikesToBeEnabled.end(),
                       [s](const engine::Ref<Spike47Controller>& e) { return e.Get() == s; });
  };
  for (auto& s : _spikesToBeDisabled)
    if (s && !listed(s.Get())) s->FadeOut();
  // Overlapping runs can list a spike twice; the second FadeIn just replaces the first.
  for (auto& s : _spikesToBeEnabled)
    if (s) s->FadeIn();
}

void Level47Controller::GetDisableSpikes() {
  _spikesToBeDisabled.clear();
  if (!CircleController) return;
  for (auto& s : CircleController->Spikes)
    if (s && s->sceneObject().ActiveSelf()) _spikesToBeDisabled.push_back(s);
}

void Level47Controller::GetEnabledSpikes() {
  _spikesToBeEnabled.clear();
  _lastRuns.clear();
  // With the upper bounds excluded, the default ranges give 3 to 5 runs of 4 or 5 spikes.
  const int runs = engine::Random().RangeInt(_minSpikesCounts, _maxSpikesCounts);
  for (int i = 0; i < runs; ++i) GetEnabledSpikes(engine::Random().RangeInt(_minSpikeStraight, _maxSpikeStraight));
}

void Level47Controller::GetEnabledSpikes(int count) {
  if (!CircleController || CircleController->Spikes.empty()) return;
  const int n = static_cast<int>(CircleController->Spikes.size());
  const int start = engine::Random().RangeInt(0, n);
  _lastRuns.push_back({start, count});
  // The run wraps past the end of the list: with 48 spikes, start 46 and count 4 give 46, 47, 0
  // and 1.
  for (int i = 0; i < count; ++i) _spikesToBeEnabled.push_back(CircleController->Spikes[static_cast<size_t>((start + i) % n)]);
}

SceneObject* Level47Controller::InstantiateStar() {
  const int a = engine::Random().RangeInt(0, 360);
  const float d = engine::Random().Range(kMinStarDistance, kMaxStarDistance);
  _starsMade.push_back({a, d});
  SceneObject* ring = CircleController ? &CircleController->sceneObject() : nullptr;
  SceneObject* star = engine::Instantiate(Star, {}, {}, ring);
  if (!star) {
    engine::LogError("Level47: no star template at '" + Star + "'");
    return nullptr;
  }
  const float angle = static_cast<float>(a);
  // Placed in world units after joining the ring, so the ring's present turn does not shift the
  // spot, while later turns carry the star along.
  star->transform().SetPosition({d * std::cos(angle), d * std::sin(angle), star->transform().Position().z});
  return star;
}

void Level47Controller::StarHit() {
  _mustInstantiateNewStar = true;
  HudUpdate();
}

}  // namespace game
