/*
 * Builds the ring's round rim at the start, then turns the ring from the device or the keys.
 * CustomStart collects the spikes that Level47Controller draws from and sizes the rim, whose
 * radius the ball reads to stay inside. CustomUpdate runs the base controller first, then either
 * adds to the angle by gyroscope or sets it from tilt and keys together.
 */
#include "game/Levels/Level47/Circle47Controller.h"

#include <cmath>

#include "engine/core/time.h"
#include "engine/physics/collider2d.h"
#include "engine/render/sprite_renderer.h"
#include "game/Helpers/LoggerHelper.h"
#include "game/Levels/BaseLevelController.h"
#include "game/Levels/Level47/Spike47Controller.h"
#include "game/Models/SoundManager.h"

namespace game {

void Circle47Controller::CustomStart() {
  GyroscopeController2::CustomStart();
  Spikes.clear();
  // Level47Controller takes neighbours in this list as neighbours on the rim, so the order
  // matters, and the spikes hidden at the start must be in it too.
  for (Spike47Controller* s : sceneObject().GetComponentsInChildren<Spike47Controller>(true)) Spikes.emplace_back(s);
  CreateCollider();
  std::vector<engine::SpriteRenderer*> pictures;
  for (auto& p : Pictures)
    if (p) pictures.push_back(p.Get());
  if (pictures.empty() && Renderer) pictures.push_back(Renderer.Get());
  IntroductionFlash(&pictures, true, 1);
}

void Circle47Controller::CreateCollider() {
  engine::SpriteRenderer* floor = Floor ? Floor.Get() : Renderer.Get();
  float width = 0;
  if (floor && floor->GetSprite()) {
    width = floor->GetSprite()->Size().x * std::abs(floor->transform().LossyScale().x);
  }
  const float r = width / 2 - 0.05f;
  LoggerHelper::Log("Level47 rim radius " + std::to_string(r));
  // With no picture the width is 0 and r is -0.05: no rim is made and RimRadius stays 0, which the
  // ball takes as no ring to keep inside.
  if (!(r > 0)) {
    LoggerHelper::Log("Level47: the ring has no floor picture to size its rim");
    return;
  }
  auto* edge = GetComponent<engine::EdgeCollider2D>();
  if (!edge) edge = sceneObject().AddComponent<engine::EdgeCollider2D>();
  // The points are in the ring's own units.
  const float local = r / std::abs(transform().LossyScale().x);
  std::vector<engine::Vec2> points;
  points.reserve(static_cast<size_t>(_numberEdges) + 1);
  for (int i = 0; i < _numberEdges; ++i) {
    const float t = static_cast<float>(i) * 2 * engine::kPi / static_cast<float>(_numberEdges);
    points.push_back({local * std::cos(t), local * std::sin(t)});
  }
  // An edge collider is an open chain, so the first point is repeated to close it: 120 sides take
  // 121 points, 3 degrees apart.
  points.push_back(points.front());
  edge->SetPoints(std::move(points));
  _rimRadius = r;
}

void Circle47Controller::CustomUpdate() {
  GyroscopeController2::CustomUpdate();
  const float dt = engine::Time::DeltaTime();
  if (HasGyroscope) {
    const bool left = IsMovementLeft(), right = IsMovementRight();
    if (left) _currentAngle += GetCurrentAngleAbsolute() * moveSpeed * dt;
    if (right) _currentAngle -= GetCurrentAngleAbsolute() * moveSpeed * dt;
    if (left || right) transform().SetLocalEulerAngles({0, 0, _currentAngle});
    if (ShouldHandleVibration(transform().Rotation().z, kVibrationStep)) SoundManager::VibrateLightImpact();
    return;
  }
  if (const float keys = KeyTurn(); keys != 0) {
    // Read as a tilt, a held key would only ever put the ring at one of two places.
    _keyOffset -= keys * KeySpeed() * dt;
  } else if (IsMovementLeft()) {
    _tiltAngle = NbIteration * kTiltDegrees * kTiltFrameSeconds;
  } else if (IsMovementRight()) {
    _tiltAngle = NbIteration * -kTiltDegrees * kTiltFrameSeconds;
  } else {
    // A level device leaves the ring where it was.
    return;
  }
  // The two parts are kept apart so that a new tilt does not wipe out the keys' turn: 30 degrees
  // left by keys and 2 steps of left tilt give 30 + 40 = 70.
  _currentAngle = _keyOffset + _tiltAngle;
  transform().SetLocalEulerAngles({0, 0, _currentAngle});
}

}  // namespace game
