/*
 * Runs the traffic and the verge highlights. A variant sets the intervals, speeds, directions and
 * bananas; after that, each frame adds to the lane timers, and a lane whose timer passes its
 * interval sends a car or a star and draws a new interval. The lane timers are shared with the
 * star that blocks the road, which holds them at zero and later sets them to the minimum interval.
 * Held bananas are counted so that overlapping holds share one highlight.
 */
#include "game/Levels/Level19/Level19Controller.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "game/Levels/Level19/Car19Controller.h"
#include "game/Values/ShuffleBag.h"

namespace game {

using engine::Tween;

namespace {

// Made with the template's own rotation, at `at`.
SceneObject* Make(const std::string& path, engine::Vec3 at) {
  SceneObject* o = engine::Engine::Get().Instantiate(path);
  // The template's builder leaves the object at its own position, so a null result is passed on
  // for the caller to check.
  if (o) o->transform().SetPosition(at);
  return o;
}

}  // namespace

VariantTable Level19Controller::Variants() {
  return Table(this, {{"Medium", &Level19Controller::Medium},
                      {"Hard", &Level19Controller::Hard},
                      {"Hard2", &Level19Controller::Hard2}});
}

void Level19Controller::SetUp(float minInterval, float maxInterval, float minSpeed, float maxSpeed, int bananas) {
  InitializationGeneration(minInterval, maxInterval);
  _minMoveSpeed = minSpeed;
  _maxMoveSpeed = maxSpeed;
  InitializationRandomDirection();
  InitializationBanana(bananas);
}

// Hard shortens the longest wait and speeds up the cars; Hard2 keeps Medium's traffic but makes
// two bananas.
void Level19Controller::Medium() { SetUp(1.4f, 2.9f, 7, 7.8f, 1); }
void Level19Controller::Hard() { SetUp(1.4f, 2.7f, 8, 8.8f, 1); }
void Level19Controller::Hard2() { SetUp(1.4f, 2.9f, 7, 7.8f, 2); }

void Level19Controller::CustomAwake() {
  TimeRoads.fill(0);
  for (int i = 0; i < kLanes; ++i) {
    const std::string name = "road" + std::to_string(i + 1);
    // Index 0 is "road1". A missing lane is logged and its traffic runs at height 0.
    if (SceneObject* road = engine::Find(name)) {
      _positionsY[static_cast<size_t>(i)] = road->transform().Position().y;
    } else {
      engine::LogError("Level19: no lane named '" + name + "'");
      _positionsY[static_cast<size_t>(i)] = 0;
    }
  }
  _starSequence = Tween::Sequence(this);
}

// The minimum is kept because it also serves as the timers' value when the traffic is released.
void Level19Controller::InitializationGeneration(float min, float max) {
  MinGeneration = min;
  _maxGeneration = max;
  for (float& t : _timeGenerations) t = engine::Random().Range(min, max);
  UpdateBiggestGenerationValue();
}

// Lengthens the longest first wait by a second: 1.5, 2.0, 2.8, 1.9, 2.2 turns 2.8 into 3.8. It
// lasts one round, since HandleRoad draws a plain interval afterwards.
void Level19Controller::UpdateBiggestGenerationValue() {
  // The first of the largest (max_element keeps the first on a tie).
  auto longest = std::max_element(_timeGenerations.begin(), _timeGenerations.end());
  *longest += 1;
}

// Ten entries, half of them true, serve five draws, so nothing here forces a mix: the lanes may
// all run the same way.
void Level19Controller::InitializationRandomDirection() {
  game::ShuffleBag<bool> bag;
  for (int i = 0; i < 5; ++i) bag.Add(true);
  for (int i = 0; i < 5; ++i) bag.Add(false);
  for (bool& d : _directions) d = bag.Next();
}

void Level19Controller::InitializationBanana(int total) {
  if (total > static_cast<int>(Bananas.size())) {
    engine::LogError("Level19: " + std::to_string(total) + " bananas asked, " + std::to_string(Bananas.size()) +
                     " in the scene");
    total = static_cast<int>(Bananas.size());
  }
  // Integer division: one banana lands at x 0, two at 2 and 0.
  float x = 2.0f * static_cast<float>(total / 2);
  for (int i = 0; i < total; ++i, x -= 2) {
    SceneObject* banana = Make(Bananas[static_cast<size_t>(i)], {x, 0, 0});
    if (banana) MadeBananas.emplace_back(banana);
  }
}

const std::string& Level19Controller::GetRandomCar() const {
  // Static, so the reference returned for an empty list stays valid after the call.
  static const std::string none;
  if (Cars.empty()) return none;
  return Cars[static_cast<size_t>(engine::Random().RangeInt(0, static_cast<int>(Cars.size())))];
}

void Level19Controller::CustomUpdate() {
  const float dt = engine::Time::DeltaTime();
  for (int i = 0; i < kLanes; ++i) {
    TimeRoads[static_cast<size_t>(i)] += dt;
    HandleRoad(i);
  }
}

void Level19Controller::HandleRoad(int i) {
  const auto lane = static_cast<size_t>(i);
  // After a release at 1.4, a lane with an interval of 2.0 sends its vehicle about 0.6 s later.
  if (!(TimeRoads[lane] > _timeGenerations[lane])) return;
  // Counts turns over the five lanes together, including those where nothing could be made; turns
  // 14 and 28 are the star's.
  ++_spwanCount;
  const bool fromRight = _directions[lane];
  const engine::Vec3 at{fromRight ? kSpawnX : -kSpawnX, _positionsY[lane], 0};
  SceneObject* vehicle = nullptr;
  Car19Controller* car = nullptr;
  if (_spwanCount % _spwanStarEvery != 0) {
    const std::string& path = GetRandomCar();
    if (!path.empty() && engine::Engine::Get().HasTemplate(path)) {
      vehicle = Make(path, at);
      if (vehicle) {
        engine::Vec3 e = vehicle->transform().EulerAngles();
        // The car template is turned 90 degrees, so its up axis points left; negating gives -90,
        // pointing right.
        if (!fromRight) e.z = -e.z;  // it faces the other way
        vehicle->transform().SetEulerAngles(e);
        car = vehicle->GetComponent<Car19Controller>();
      }
    } else {
      engine::LogError("Level19: no car template '" + path + "'");
    }
  } else if (!Star.empty()) {
    vehicle = Make(Star, at);
    if (vehicle) {
      // The star template has no turn of its own, so both directions are set here.
      vehicle->transform().Rotate({0, 0, fromRight ? 90.0f : -90.0f});
      // Its face stays upright while it drives sideways.
      for (engine::Transform* child : vehicle->transform().Children()) child->SetRotation(engine::Quat::Identity());
      // The template carries no driver, so it is added here and marked before the star can meet a
      // banana.
      car = vehicle->AddComponent<Car19Controller>();
      car->IsStar = true;
    }
  }
  // Without a driver it would stay at the spawn point, so it is removed and not listed.
  if (vehicle && !car) {
    engine::LogError("Level19: the vehicle '" + vehicle->Name() + "' has no Car19Controller");
    engine::Destroy(vehicle);
  }
  if (car) {
    car->moveSpeed = engine::Random().Range(_minMoveSpeed, _maxMoveSpeed);
    vehicles_.emplace_back(car);
  }
  // Done even when no vehicle was made, so a failing lane waits a new interval instead of trying
  // again next frame.
  TimeRoads[lane] = 0;
  _timeGenerations[lane] = engine::Random().Range(MinGeneration, _maxGeneration);
}

// Drops vehicles that have since been destroyed. The result is the live list, which later spawns
// and calls change.
const std::vector<engine::Ref<Car19Controller>>& Level19Controller::Vehicles() {
  std::erase_if(vehicles_, [](const engine::Ref<Car19Controller>& c) { return !c; });
  return vehicles_;
}

void Level19Controller::StopStarSequence() {
  if (_starSequence.IsActive()) _starSequence.Kill();
}

void Level19Controller::FadeStars(float alpha, float delay) {
  // A fade still running the other way would fight the new one over the same sprites.
  StopStarSequence();
  _starSequence = Tween::Sequence(this);
  if (delay > 0) _starSequence.AppendInterval(delay);
  bool first = true;
  for (const auto& ref : RendererStarsInScope) {
    engine::SpriteRenderer* sprite = ref.Get();
    if (!sprite) continue;
    Tween fade = Tween::Fade(sprite, alpha, 0.6f);
    // Joined to the first so they fade together in 0.6 s; appended, fourteen stars would take 8.4
    // s.
    if (first) _starSequence.Append(fade);
    else _starSequence.Join(fade);
    first = false;
  }
}

void Level19Controller::DisplayStar() {
  // A second banana raises the count to 2 without restarting the fade.
  if (++_countDisplayStar == 1) FadeStars(1, 0.1f);
}

void Level19Controller::HideStar() {
  if (_countDisplayStar <= 0) return;  // more releases than holds: nothing is shown
  // With two held, the first release leaves 1 and the stars stay lit.
  if (--_countDisplayStar == 0) FadeStars(0, 0);
}

}  // namespace game
