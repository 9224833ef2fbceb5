// Hit the dogs' winner: swings the hammer onto the left dog, lets go while it falls, then onto
// the right one; turns by the gyroscope or tilts, whichever the hammer reads.
#include "engine/core/world.h"
#include "game/Levels/Level31/Player31Controller.h"
#include "game/Levels/Level31/Zombie31Controller.h"
#include "pilots.h"
#include "steering.h"

namespace {

using game::Player31Controller;
using game::Zombie31Controller;

Zombie31Controller* Dog(const char* name) {
  engine::SceneObject* o = engine::Find(name);
  return o ? o->GetComponent<Zombie31Controller>() : nullptr;
}
bool Hit(const Zombie31Controller* d) { return !d || d->StartAnimation || d->_isKilled; }

const pilots::Registration kWinner("Level31", [] {
  return pilots::Pilot([](engine::HeadlessApp& app) {
    auto* arm = engine::FindObjectOfType<Player31Controller>();
    if (!arm) return;
    Zombie31Controller* left = Dog(Player31Controller::LeftDog);
    Zombie31Controller* right = Dog(Player31Controller::RightDog);
    // Towards the left dog (+1) until it is hit; nothing while it falls; then the right (-1).
    int towards = 0;
    if (!Hit(left))
      towards = 1;
    else if (left && !left->_isKilled)
      towards = 0;
    else if (!Hit(right))
      towards = -1;
    auto& s = app.Sensors().Mutable();
    s.hasAccelerometer = true;
    if (arm->HasGyroscope) {
      s.acceleration = s.gravity = {0, -1, 0};
      s.rotationRate = {0, 0, 0.6f * static_cast<float>(towards)};
    } else {
      s.acceleration = s.gravity = steering::Gravity(-static_cast<float>(towards) * 24.0f);
      s.rotationRate = {};
    }
  });
});

}  // namespace
