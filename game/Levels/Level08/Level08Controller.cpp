/*
 * Sets up the snake and its fruits, then counts the fruits down to the win. The variants fill in
 * the fruit count, the tail length and whether the top edge may be used.
 * LateInitializationFromScreenFitInternal reads these once the borders can be measured, placing
 * the head first and the fruits after it. FruitWasEaten lowers the same count that set how many
 * were spawned.
 */
#include "game/Levels/Level08/Level08Controller.h"

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/world.h"
#include "game/Levels/Level08/Snake08.h"

namespace game {

VariantTable Level08Controller::Variants() {
  return Table(this, {{"RandomHard2", &Level08Controller::RandomHard2},
                      {"RandomHard1", &Level08Controller::RandomHard1},
                      {"RandomMedium", &Level08Controller::RandomMedium},
                      {"RandomShootEasy", &Level08Controller::RandomShootEasy}});
}

void Level08Controller::RandomHard2() {
  fruitsNumber = 3;
  SnakeTailCount = engine::Random().RangeInt(300, 500);
  CanSnakeSpawnAtTop = true;
}

void Level08Controller::RandomHard1() {
  fruitsNumber = engine::Random().RangeInt(3, 5);
  SnakeTailCount = 250;
  CanSnakeSpawnAtTop = true;
}

void Level08Controller::RandomMedium() {
  fruitsNumber = 2;
  SnakeTailCount = 200;
  CanSnakeSpawnAtTop = false;
}

void Level08Controller::RandomShootEasy() {
  fruitsNumber = 1;
  SnakeTailCount = 200;
  CanSnakeSpawnAtTop = false;
}

void Level08Controller::LateInitializationFromScreenFitInternal() {
  // HeadInitialization and SpawnFruit use the four borders without testing them, so this check has
  // to come first.
  if (!GetBorderLeft() || !GetBorderRight() || !GetBorderTop() || !GetBorderBottom()) {
    engine::LogError("Level08Controller: the screen borders are missing; no snake and no stars");
    return;
  }
  HeadInitialization();
  for (int i = 0; i < fruitsNumber; ++i) SpawnFruit();
}

void Level08Controller::HeadInitialization() {
  const float left = GetBorderLeft()->transform().Position().x + kEdgeInset;
  const float right = GetBorderRight()->transform().Position().x - kEdgeInset;
  const float bottom = GetBorderBottom()->transform().Position().y + kEdgeInset;
  const float top = GetBorderTop()->transform().Position().y - kEdgeInset;
  const float v = engine::Random().Range(0.0f, 1.0f);
  // Edges are 0 left, 1 bottom, 2 right and 3 top. A draw of 0.6 gives the right edge when the top
  // is allowed, but the bottom when it is not, as the three remaining edges share the range almost
  // evenly.
  if (CanSnakeSpawnAtTop) _spawnEdge = v < 0.25f ? 0 : v < 0.5f ? 1 : v < 0.75f ? 2 : 3;
  else _spawnEdge = v < 0.33f ? 0 : v < 0.66f ? 1 : 2;
  Vec3 at;
  // One coordinate is fixed to the chosen edge and the other is drawn along it, both kept
  // kEdgeInset inside the borders.
  switch (_spawnEdge) {
    case 0: at = {left, engine::Random().Range(bottom, top), 0}; break;
    case 2: at = {right, engine::Random().Range(bottom, top), 0}; break;
    case 1: at = {engine::Random().Range(left, right), bottom, 0}; break;
    default: at = {engine::Random().Range(left, right), top, 0}; break;
  }
  SceneObject* head = engine::Instantiate(Snake, at);
  Snake08* snake = head ? head->GetComponent<Snake08>() : nullptr;
  // Leaving here keeps the burrow where it was and _head unset; the caller still goes on to spawn
  // the fruits.
  if (!snake) {
    engine::LogError("Level08Controller: the template '" + Snake + "' gives no snake head");
    return;
  }
  snake->TailCount = SnakeTailCount;
  if (SceneObject* burrow = Burrow.Get()) {
    // The burrow moves to the point where the head appears but keeps its own z, and so its depth
    // in the scene.
    burrow->transform().SetPosition({at.x, at.y, burrow->transform().Position().z});
    burrow->SetActive(true);
  }
  _head = snake;
}

void Level08Controller::SpawnFruit() {
  const float x = engine::Random().Range(GetBorderLeft()->transform().Position().x + kEdgeInset,
                                         GetBorderRight()->transform().Position().x - kEdgeInset);
  const float y = engine::Random().Range(GetBorderTop()->transform().Position().y - kEdgeInset,
                                         GetBorderBottom()->transform().Position().y + kEdgeInset);
  if (!engine::Instantiate("goal", {x, y, 0})) engine::LogError("Level08Controller: no 'goal' template");
}

void Level08Controller::FruitWasEaten() {
  --fruitsNumber;
  // The test is for exactly 0: with two fruits the first call leaves 1 and the second wins, and a
  // further call, at -1, does not finish the game again.
  if (fruitsNumber == 0) Finish(true, 0);
}

}  // namespace game
