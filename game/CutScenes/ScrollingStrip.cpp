/*
 * Slides its object to the left at a steady speed and sets it back by one period each time that
 * distance is covered, so a picture repeating at that interval seems endless.
 */
#include "game/CutScenes/ScrollingStrip.h"

#include <cmath>

#include "engine/core/scene_object.h"
#include "engine/core/time.h"

namespace game {

void ScrollingStrip::Start() { originX_ = transform().LocalPosition().x; }

void ScrollingStrip::Update() {
  if (period <= 0) return;
  // The remainder carries over: with period 20, an offset of 20.5 becomes 0.5, so no distance is
  // lost at the jump.
  offset_ = std::fmod(offset_ + speed * engine::Time::DeltaTime(), period);
  engine::Vec3 p = transform().LocalPosition();
  transform().SetLocalPosition({originX_ - offset_, p.y, p.z});
}

// Only the settings are copied; the copy takes its own origin in Start.
std::unique_ptr<engine::Component> ScrollingStrip::Clone() const {
  auto c = std::make_unique<ScrollingStrip>();
  c->speed = speed;
  c->period = period;
  return c;
}

}  // namespace game
