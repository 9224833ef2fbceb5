/*
 * Lays out a round in two steps. A variant creates the platforms and the star and stores where the
 * cat should stand; the screen-fit callback then creates the cat at that stored position, so the
 * variant has to run first. Created objects are held in references, which let a layout be cleared
 * and drawn again.
 */
#include "game/Levels/Level01/Level01Controller.h"

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/world.h"
#include "engine/tween/tween.h"
#include "game/Helpers/RandomHelper.h"
#include "game/Levels/Level01/Cat01Controller.h"

namespace game {

VariantTable Level01Controller::Variants() {
  return Table(this, {{"TriplePlatforms", &Level01Controller::TriplePlatforms},
                      {"DoublePlatforms", &Level01Controller::DoublePlatforms}});
}

float Level01Controller::StarHeight() { return static_cast<float>(engine::Random().RangeInt(3, 7)); }

void Level01Controller::MakePlatform(const char* resource, Vec3 position) {
  SceneObject* platform = engine::Instantiate(resource, position, engine::Quat{});
  if (!platform) {
    // A missing template costs only this platform: it is logged, and the rest of the variant still
    // runs.
    engine::LogError(std::string("Level01: no platform template '") + resource + "'");
    return;
  }
  _platforms.emplace_back(platform);
}

void Level01Controller::DoublePlatforms() {
  MakePlatform("platform10", {-6.5f, kPlatformY, 0});
  MakePlatform("platform10", {5.5f, kPlatformY, 0});
  const bool left = RandomHelper::GetRandomBool();
  // The star and the cat take opposite signs, so they are never over the same platform: a star at
  // x -4 puts the cat at x 4. Both spots lie over grass near the inner ends, as the 6.3-wide
  // colliders span about -9.65 to -3.35 and 2.35 to 8.65.
  const float x = left ? -4.0f : 4.0f;
  InstantiateGoal({x, StarHeight(), 0});
  _positionPlayer = {-x, kPlayerY, 0};
}

void Level01Controller::TriplePlatforms() {
  MakePlatform("platform7", {-9, kPlatformY, 0});
  MakePlatform("platform7", {0, kPlatformY, 0});
  MakePlatform("platform7", {9, kPlatformY, 0});
  const bool right = RandomHelper::GetRandomBool();
  const float x = right ? 9.0f : -9.0f;
  InstantiateGoal({x, StarHeight(), 0});
  // The star is over an outer platform, so the cat starts over the middle one or the opposite
  // outer one: with the star at 9, that is 0 or -9. It never starts under the star.
  _positionPlayer = {RandomHelper::GetRandomQuarter() ? -x : 0.0f, kPlayerY, 0};
}

void Level01Controller::ClearForRedraw() {
  // Each reference is tested first because its object may already be gone, as the star is once the
  // cat has caught it. The cat is left in place.
  for (auto& p : _platforms)
    if (p) engine::Destroy(p.Get());
  _platforms.clear();
  if (_goal) engine::Destroy(_goal.Get());
  _goal = nullptr;
}

void Level01Controller::LateInitializationFromScreenFitInternal() {
  if (_cat) return;  // one cat, however often the screen is fitted
  InstantiatePlayer(_positionPlayer);
}

SceneObject* Level01Controller::InstantiateGoal(Vec3 position) {
  SceneObject* goal = engine::Instantiate(Star, position, engine::Quat{});
  if (!goal) {
    engine::LogError("Level01: no star template '" + Star + "'");
    return nullptr;
  }
  goal->transform().SetLocalScale({StarScale, StarScale, 1});
  // The tween swells from the scale set above, so a scale of 1.4 with a pulse of 0.1 goes up to
  // 1.54 and back. A pulse of 0 leaves the star still.
  if (StarPulse > 0)
    engine::Tween::Scale(goal, StarScale * (1 + StarPulse), 0.5f)
        .SetLoops(-1, engine::LoopType::Yoyo)
        .SetEase(engine::Ease::InOutQuad);
  _goal = goal;
  return goal;
}

Cat01Controller* Level01Controller::InstantiatePlayer(Vec3 position) {
  engine::Quat rotation;
  SceneObject* cat = engine::Instantiate(Player, position, rotation);
  // Covers both failures in one test: no such template, or a template without the cat's
  // controller. In either case _cat stays unset.
  Cat01Controller* controller = cat ? cat->GetComponent<Cat01Controller>() : nullptr;
  if (!controller) {
    engine::LogError("Level01: no cat template '" + Player + "'");
    return nullptr;
  }
  _cat = controller;
  return controller;
}

}  // namespace game
