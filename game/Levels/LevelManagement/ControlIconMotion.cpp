/*
 * Turns unscaled time into a phase from 0 up to 1 within the period, then into either a sine
 * rocking of the object or the choice of one frame for its image. A copy takes the settings but
 * starts its own cycle from zero.
 */
#include "game/Levels/LevelManagement/ControlIconMotion.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/ui/ui_element.h"

namespace game {

void ControlIconMotion::Update() {
  clock_ += engine::Time::UnscaledDeltaTime();
  double phase = std::fmod(clock_, static_cast<double>(period)) / period;
  if (kind == Kind::Tilt) {
    float angle = tiltDegrees * static_cast<float>(std::sin(2 * std::numbers::pi * phase));
    transform().SetLocalEulerAngles({0, 0, angle});
    return;
  }
  if (frames.empty()) return;
  size_t frame = 0;
  if (kind == Kind::Keys) {
    // None, right, none, left: a quarter of the period each.
    constexpr size_t kOrder[] = {1, 2, 1, 0};
    // At phase 0.3 the product is 1.2, so slot 1 picks frame 2; the min keeps the slot within the
    // four entries.
    frame = kOrder[std::min<size_t>(static_cast<size_t>(phase * 4), 3)];
  } else if (phase >= 0.5) {
    // Finger up for the first half, then the touch and its ripple.
    frame = phase < 0.7 ? 1 : 2;
  }
  // With fewer frames than the motion asks for, the last one stands in; the empty check above
  // keeps size() - 1 from wrapping.
  frame = std::min(frame, frames.size() - 1);
  if (auto* image = GetComponent<engine::UIImage>(); image && image->GetSprite() != frames[frame])
    image->SetSprite(frames[frame]);
}

std::unique_ptr<engine::Component> ControlIconMotion::Clone() const {
  auto c = std::make_unique<ControlIconMotion>();
  c->kind = kind;
  c->frames = frames;
  c->period = period;
  c->tiltDegrees = tiltDegrees;
  return c;
}

}  // namespace game
