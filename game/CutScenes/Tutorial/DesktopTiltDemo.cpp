#include "game/CutScenes/Tutorial/DesktopTiltDemo.h"

#include <cmath>
#include <numbers>

#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/render/sprite_renderer.h"

namespace game {

using engine::Input;
using engine::Vec3;
namespace Keys = engine::Keys;

namespace {

constexpr engine::Color kLit = engine::Color::Hex(0xA6D8FF);
// A held key sits a little lower, pressed into its lip.
constexpr float kPressDepth = 0.05f;
// How fast the picture follows what it is told, in full leans per second: quicker than the
// simulated phone's own ramp, so it never lags behind it.
constexpr float kFollow = 4;

Vec3 RestOf(const engine::Ref<engine::SpriteRenderer>& s) {
  return s ? s->transform().LocalPosition() : Vec3{};
}

}  // namespace

void DesktopTiltDemo::Start() {
  arrowRest_[0] = RestOf(LeftArrow);
  arrowRest_[1] = RestOf(RightArrow);
  letterRest_[0] = RestOf(KeyA);
  letterRest_[1] = RestOf(KeyD);
  if (StickCap) capRest_ = StickCap->transform().LocalPosition();
}

void DesktopTiltDemo::Light(engine::SpriteRenderer* key, Vec3 rest, bool lit) {
  if (!key) return;
  key->SetColor(lit ? kLit : engine::Color::White());
  key->transform().SetLocalPosition(lit ? rest - Vec3{0, kPressDepth, 0} : rest);
}

void DesktopTiltDemo::Update() {
  float dt = engine::Time::DeltaTime();
  const auto& simulated = Input::Sensors().Reading().simulated;
  float device = simulated && std::isfinite(simulated->tilt) ? simulated->tilt : 0.0f;
  bool left = Input::GetKey(Keys::Left), right = Input::GetKey(Keys::Right);
  bool a = Input::GetKey(Keys::A) || Input::GetKey(Keys::Q), d = Input::GetKey(Keys::D);

  // A and D steer at full strength at once (left first, as the mini-games ask); the arrows and
  // the stick lean the simulated phone, and the picture shows its lean.
  float target = a ? -1.0f : d ? 1.0f : device;
  bool player = left || right || a || d || std::abs(device) > 0.01f;
  idle_ = player ? 0 : idle_ + dt;
  bool demoLeft = false, demoRight = false;
  if (Demonstrating()) {
    demoClock_ += dt;
    float wave = std::sin(2 * std::numbers::pi_v<float> * demoClock_ / DemoPeriod);
    demoRight = wave > 0.5f;
    demoLeft = wave < -0.5f;
    target = demoRight ? 1.0f : demoLeft ? -1.0f : 0.0f;
  } else {
    demoClock_ = 0;
  }
  shown_ = engine::MoveTowards(shown_, target, dt * kFollow);

  if (Phone) Phone->transform().SetLocalEulerAngles({0, 0, -shown_ * MaxDegrees});
  Light(LeftArrow.Get(), arrowRest_[0], left || demoLeft);
  Light(RightArrow.Get(), arrowRest_[1], right || demoRight);
  Light(KeyA.Get(), letterRest_[0], a);
  Light(KeyD.Get(), letterRest_[1], d && !a);
  // The stick's cap shows a push that no key explains.
  bool keys = left || right || a || d || Demonstrating();
  if (StickCap) StickCap->transform().SetLocalPosition(capRest_ + Vec3{keys ? 0.0f : device * StickTravel, 0, 0});
}

}  // namespace game
