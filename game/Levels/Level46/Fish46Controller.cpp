/*
 * Turns a swallowed fish into a coin sound, sparkles, the penguin's gulp and one more fish counted
 * by the level controller looked up at setup.
 */
#include "game/Levels/Level46/Fish46Controller.h"

#include "engine/core/world.h"
#include "game/Levels/Kit/SparkleBurst.h"
#include "game/Levels/Level46/Level46Controller.h"
#include "game/Levels/Level46/Player46Controller.h"
#include "game/Models/SoundManager.h"

namespace game {

void Fish46Controller::SetupAwake() {
  Move46Controller::SetupAwake();
  _level46Controller = engine::FindObjectOfType<Level46Controller>();
}

void Fish46Controller::Swallowed() {
  SoundManager::PlayCoin();
  // One above the fish's own sorting order, to draw the sparkles over it.
  SparkleBurst(transform().Position(), Renderer ? Renderer->SortingOrder() + 1 : 100, 6, 0.9f);
  if (auto* penguin = engine::FindObjectOfType<Player46Controller>()) penguin->Gulp();
  if (_level46Controller) _level46Controller->SwallowedFish();
}

}  // namespace game
