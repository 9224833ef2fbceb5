/*
 * Spawns all aliens of a variant at once and lets their delays stagger the entrance. CreateAlien
 * counts every alien it makes into TasksToComplete, so the length of a variant's delay list sets
 * how many must be shot.
 */
#include "game/Levels/Level23/Level23Controller.h"

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "game/Levels/Level23/Alien23.h"

namespace game {

VariantTable Level23Controller::Variants() {
  // Easy is never drawn: nothing declares it.
  return Table(this, {{"Medium", &Level23Controller::Medium}, {"Hard", &Level23Controller::Hard}});
}

// This has to run before a variant does: CreateAlien draws from both bags and counts up from the
// zero set here, reaching 4 for Medium and 6 for Hard when each spawn succeeds.
void Level23Controller::CustomAwake() {
  for (float x : kSides) _posX.Add(x);
  ShuffleBag = std::make_unique<game::ShuffleBag<float>>();
  for (float y : kHeights) ShuffleBag->Add(y);
  TasksToComplete = 0;
}

void Level23Controller::Easy() {
  for (float delay : {0.0f, 1.5f, 3.0f}) CreateAlien(delay);
}

void Level23Controller::Medium() {
  for (float delay : {0.0f, 1.5f, 3.0f, 4.5f}) CreateAlien(delay);
}

void Level23Controller::Hard() {
  for (float delay : {0.0f, 1.3f, 2.6f, 3.9f, 5.2f, 6.5f}) CreateAlien(delay);
}

Alien23* Level23Controller::CreateAlien(float delay) {
  ++TasksToComplete;
  const float x = _posX.Next();
  const float y = ShuffleBag ? ShuffleBag->Next() : 0;
  SceneObject* object = engine::Instantiate(AlienTemplate, {x, y, 0});
  auto* alien = object ? object->GetComponent<Alien23>() : nullptr;
  if (!alien) {
    // Nothing to shoot would leave the game unwinnable: the task goes with the alien.
    --TasksToComplete;
    engine::LogError(std::string("Level23: the template '") + AlienTemplate + "' gave no Alien23");
    if (object) engine::Destroy(object);
    return nullptr;
  }
  alien->Delay = delay;
  ++_aliensCreated;
  return alien;
}

}  // namespace game
