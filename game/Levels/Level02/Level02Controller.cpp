/*
 * Lays out the level's run of enemy formations and keeps it going. TriplePlatforms fills a bag of
 * heights, places the opening formations and then the player's plane; from then on CustomUpdate
 * adds formations at the right until _maxGeneration is reached. InstantiateTripleEnemies is the
 * shared step for both and draws its planes from the pool through TakePlane, so the pool must be
 * set up before it runs.
 */
#include "game/Levels/Level02/Level02Controller.h"

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/world.h"
#include "engine/render/flipbook.h"
#include "engine/render/sprite_renderer.h"

namespace game {

VariantTable Level02Controller::Variants() {
  return Table(this, {{"TriplePlatforms", &Level02Controller::TriplePlatforms}});
}

void Level02Controller::CustomAwake() { InitializationPooling(kPoolSize); }

void Level02Controller::TriplePlatforms() {
  ShuffleBag = std::make_unique<game::ShuffleBag<float>>();
  for (float y : {-1.5f, -2.f, -2.5f, 2.f, 2.5f, 0.f, 1.5f}) ShuffleBag->Add(y);
  ShuffleBag->Add(engine::Random().Range(-2.5f, 2.5f));
  ShuffleBag->Add(engine::Random().Range(-2.5f, 2.5f));
  // Formations stand at x = 7, 18, 29, 40 and 51.
  for (int i = 0; i < kFirstFormations; ++i)
    InstantiateTripleEnemies(kFirstX + kPitchX * static_cast<float>(i), ShuffleBag->Next());
  SceneObject* plane = engine::Instantiate(Player, {kPlayerX, 0, 0});
  if (!plane) {
    engine::LogError("Level02: no player's plane at '" + Player + "'");
    return;
  }
  plane->SetName("player");
  _player = plane;
}

SceneObject* Level02Controller::TakePlane(Vec3 at, int order) {
  SceneObject* plane = GetObstacle(at);
  if (!plane) return nullptr;
  // The order belongs to the place in the formation, so a reused copy gets it anew.
  if (auto* sprite = plane->GetComponent<engine::SpriteRenderer>()) sprite->SetSortingOrder(order);
  // The formation's planes never beat their propellers in step.
  if (auto* anim = plane->GetComponentInChildren<engine::FlipbookAnimation>(true)) {
    // Its first start would seek to startTime, a reused copy only to where it was.
    anim->startTime = engine::Random().Range(0.0f, kMaxAnimationStart);
    anim->Seek(anim->startTime);
  }
  return plane;
}

void Level02Controller::InstantiateTripleEnemies(float x, float y) {
  TakePlane({x - engine::Random().Range(0.0f, kMaxLag), y, 0}, kMiddleOrder);
  TakePlane({x, y + kWingY, 0}, kTopOrder);
  // The lowest plane has no random lag, so the next formation is measured from it.
  if (SceneObject* lowest = TakePlane({x, y - kWingY, 0}, kBottomOrder)) _latestEnemyPlane = lowest;
  _formations.push_back({x, y});
  // Counted even when a plane was missing, so the loop in CustomUpdate still ends.
  ++_currentGeneration;
}

void Level02Controller::CustomUpdate() {
  SceneObject* point = PointCreateEnemyPoint.Get();
  // A loop, as the rule says, though one frame never passes more than one formation.
  while (_currentGeneration < _maxGeneration && point && _latestEnemyPlane &&
         _latestEnemyPlane->transform().Position().x < point->transform().Position().x) {
    const float x = _latestEnemyPlane->transform().Position().x + engine::Random().Range(_minX, _maxX);
    InstantiateTripleEnemies(x, ShuffleBag ? ShuffleBag->Next() : 0);
  }
}

}  // namespace game
