/*
 * Shows the device's attitude as text. Start looks up the label once, and Update formats the
 * latest reading through AttitudeText each frame; without a label Start logs one line and Update
 * does nothing.
 */
#include "game/Controllers/LevelAccelerometerController.h"

#include <cstdio>

#include "engine/core/scene_object.h"
#include "engine/input/input.h"
#include "game/Helpers/LoggerHelper.h"

namespace game {

void LevelAccelerometerController::Start() {
  _text = GetComponent<engine::TextLabel>();
  if (!_text) LoggerHelper::Log(sceneObject().Name() + ": no text label to show the attitude on");
  _lowPassFilterFactor = AccelerometerUpdateInterval / LowPassKernelWidthInSeconds;
}

void LevelAccelerometerController::Update() {
  if (engine::TextLabel* text = _text.Get()) text->SetText(AttitudeText(engine::Input::Sensors().Reading().attitude));
}

std::string LevelAccelerometerController::AttitudeText(engine::Quat attitude) {
  // Raw components on purpose, not a unit rotation: the numbers are read, not applied.
  engine::Quat turn{1, 0, 0, -1.5707964f};
  engine::Quat q = attitude * turn;
  // A %g float takes at most 12 characters, so three of them plus the fixed text stay below 96.
  char buffer[96];
  std::snprintf(buffer, sizeof buffer, "x(%g) - y(%g) - z(%g)", static_cast<double>(q.x), static_cast<double>(q.y),
                static_cast<double>(q.z));
  return buffer;
}

}  // namespace game
