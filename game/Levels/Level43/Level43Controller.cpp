/*
 * Chooses an edge for the cat to enter by, makes it there, scatters the stars and counts them down
 * to the win. A variant method sets fruitsNumber and CanSnakeSpawnAtTop, and
 * LateInitializationFromScreenFitInternal reads both, so the variant must be applied first.
 * Positions are measured from the four borders, so nothing can be placed before those exist. After
 * that, FruitWasEaten is what moves the game on, turning the last star into a win.
 */
#include "game/Levels/Level43/Level43Controller.h"

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/world.h"
#include "game/Levels/Level43/Cat43Controller.h"

namespace game {

VariantTable Level43Controller::Variants() {
  return Table(this, {{"RandomShootEasy", &Level43Controller::RandomShootEasy},
                      {"RandomMedium", &Level43Controller::RandomMedium},
                      {"RandomHard1", &Level43Controller::RandomHard1},
                      {"RandomHard2", &Level43Controller::RandomHard2}});
}

void Level43Controller::RandomShootEasy() {
  fruitsNumber = 1;
  CanSnakeSpawnAtTop = false;
}

void Level43Controller::RandomMedium() {
  fruitsNumber = 2;
  CanSnakeSpawnAtTop = false;
}

void Level43Controller::RandomHard1() {
  fruitsNumber = 3;
  CanSnakeSpawnAtTop = true;
}

void Level43Controller::RandomHard2() {
  fruitsNumber = 3;
  CanSnakeSpawnAtTop = true;
}

void Level43Controller::LateInitializationFromScreenFitInternal() {
  // The edge methods and SpawnFruit use the borders without testing them, so this one test covers
  // them all.
  if (!GetBorderLeft() || !GetBorderRight() || !GetBorderTop() || !GetBorderBottom()) {
    engine::LogError("Level43Controller: the screen borders are missing; no cat and no stars");
    return;
  }
  HeadInitialization();
  for (int i = 0; i < fruitsNumber; ++i) SpawnFruit();
}

void Level43Controller::HeadInitialization() {
  const float v = engine::Random().Range(0.0f, 1.0f);
  if (CanSnakeSpawnAtTop) {
    if (v < 0.25f) GenerateLeft();
    else if (v < 0.5f) GenerateBottom();
    else if (v < 0.75f) GenerateRight();
    else GenerateTop();
  } else {
    // Without the top the draw is split in thirds, the right edge taking the extra hundredth. The
    // same draw can mean another edge here: 0.5 gives the bottom, but the right when the top is
    // allowed.
    if (v < 0.33f) GenerateLeft();
    else if (v < 0.66f) GenerateBottom();
    else GenerateRight();
  }
}

void Level43Controller::GenerateLeft() {
  _spawnEdge = 0;
  // With the bottom at -5 and the top at 5, an inset of 1 draws y between -4 and 4, clear of the
  // corners.
  const float y = engine::Random().Range(GetBorderBottom()->transform().Position().y + kEdgeInset,
                                         GetBorderTop()->transform().Position().y - kEdgeInset);
  Make({GetBorderLeft()->transform().Position().x + kEdgeInset, y, 0});
}

void Level43Controller::GenerateRight() {
  _spawnEdge = 2;
  const float y = engine::Random().Range(GetBorderBottom()->transform().Position().y + kEdgeInset,
                                         GetBorderTop()->transform().Position().y - kEdgeInset);
  Make({GetBorderRight()->transform().Position().x - kEdgeInset, y, 0});
}

void Level43Controller::GenerateBottom() {
  _spawnEdge = 1;
  const float x = engine::Random().Range(GetBorderLeft()->transform().Position().x + kEdgeInset,
                                         GetBorderRight()->transform().Position().x - kEdgeInset);
  Make({x, GetBorderBottom()->transform().Position().y + kEdgeInset, 0});
}

void Level43Controller::GenerateTop() {
  _spawnEdge = 3;
  const float x = engine::Random().Range(GetBorderLeft()->transform().Position().x + kEdgeInset,
                                         GetBorderRight()->transform().Position().x - kEdgeInset);
  Make({x, GetBorderTop()->transform().Position().y - kEdgeInset, 0});
}

void Level43Controller::Make(Vec3 at) {
  // Kept even when the template fails, so SpawnPoint still tells what was drawn while Cat gives
  // null.
  _spawnAt = at;
  SceneObject* made = InstantiateResource(Snake, at);
  _cat = made ? made->GetComponent<Cat43Controller>() : nullptr;
  if (!_cat) engine::LogError("Level43Controller: the template '" + Snake + "' gives no cat");
}

void Level43Controller::SpawnFruit() {
  const float x = engine::Random().Range(GetBorderLeft()->transform().Position().x + kEdgeInset,
                                         GetBorderRight()->transform().Position().x - kEdgeInset);
  const float y = engine::Random().Range(GetBorderTop()->transform().Position().y - kEdgeInset,
                                         GetBorderBottom()->transform().Position().y + kEdgeInset);
  if (!InstantiateResource("goal", {x, y, 0})) engine::LogError("Level43Controller: no 'goal' template");
}

void Level43Controller::FruitWasEaten() {
  // Never below zero: a star met after the end counts for nothing.
  if (fruitsNumber <= 0 || IsFinish()) return;
  // The test sees the count before the decrement: with 3 stars the calls see 3, 2 and 1, and the
  // third one wins.
  if (fruitsNumber-- == 1) Finish(true, 0);
}

}  // namespace game
