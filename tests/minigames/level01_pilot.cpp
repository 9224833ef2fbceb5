// Get the star's winner: hops toward the star by tilting the phone, one island at a time.
#include <memory>

#include "level01_fixture.h"
#include "pilots.h"

namespace {

const pilots::Registration kWinner("Level01", [] {
  auto steering = std::make_shared<l01::Steering>();
  return pilots::Pilot([steering](engine::HeadlessApp& app) {
    auto* level = engine::FindObjectOfType<game::Level01Controller>();
    game::Cat01Controller* cat = level ? level->Cat() : nullptr;
    engine::SceneObject* star = level ? level->Goal() : nullptr;
    auto& sensors = app.Sensors().Mutable();
    sensors.hasAccelerometer = true;
    const float degrees = cat && star ? steering->Degrees(*cat, star->transform().Position().x) : 0.0f;
    sensors.acceleration = sensors.gravity = l01::TiltOf(degrees);
  });
});

}  // namespace
