/*
 * Bobs the arrow on a sine about its starting height, and switches its object off once hp falls,
 * the car is gone or the game is finished.
 */
#include "game/Levels/Level07/Hint07Controller.h"

#include <cmath>

#include "engine/core/time.h"
#include "engine/render/sprite_renderer.h"
#include "game/Levels/BaseLevelController.h"
#include "game/Levels/Level07/Car07.h"

namespace game {

void Hint07Controller::Start() {
  _baseY = transform().LocalPosition().y;
  // Damage is judged against this value, so the car's first stage must be set before it is read.
  if (Car07* car = Car.Get()) _startHp = car->hp;
}

void Hint07Controller::Update() {
  if (!_showing) return;
  Car07* car = Car.Get();
  BaseLevelController* level = Level.Get();
  if (!car || car->hp < _startHp || (level && level->IsFinish())) {
    _showing = false;
    sceneObject().SetActive(false);
    return;
  }
  _phase += engine::Time::DeltaTime() * Speed;
  engine::Vec3 p = transform().LocalPosition();
  transform().SetLocalPosition({p.x, _baseY + Amplitude * std::sin(_phase), p.z});
}

}  // namespace game
