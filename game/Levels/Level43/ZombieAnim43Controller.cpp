/*
 * Stops the trot while the dog's last step, a distance per call and not per second, is shorter
 * than _minSpeed.
 */
#include "game/Levels/Level43/ZombieAnim43Controller.h"

#include "game/Levels/Level43/Zombie43Controller.h"

namespace game {

void ZombieAnim43Controller::CustomAnimationStart() {
  if (!_zombie) _zombie = GetComponent<Zombie43Controller>();
  if (_zombie && !PlayerRenderer) PlayerRenderer = _zombie->Renderer;
}

bool ZombieAnim43Controller::ShouldStopAnimation() { return !_zombie || _zombie->TranslationSpeed < _minSpeed; }

}  // namespace game
