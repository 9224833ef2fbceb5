/*
 * Reports a swallowed poison: the penguin, if the scene has one, sickens before the level is
 * finished as lost.
 */
#include "game/Levels/Level46/Poison46Controller.h"

#include "engine/core/world.h"
#include "game/Levels/Level46/Player46Controller.h"
#include "game/Models/SoundManager.h"

namespace game {

void Poison46Controller::Swallowed() {
  if (auto* penguin = engine::FindObjectOfType<Player46Controller>()) penguin->Sicken();
  Finish(false, 0);
  SoundManager::PlayHit();
}

}  // namespace game
