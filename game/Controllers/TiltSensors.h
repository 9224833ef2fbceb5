#pragma once
// What the tilt controllers read from the device, once per frame: the accelerometer (in g,
// gravity's direction, portrait axes) and the gyroscope's rotation rate about the screen's
// z axis. Samples that are not numbers are refused with a log line instead of poisoning the
// filters for the rest of the mini-game.
#include <optional>

#include "engine/core/math.h"
#include "game/Controllers/LowPassFilter.h"

namespace game::tilt {

// The acceleration, or none when it is not a number.
std::optional<engine::Vec3> Acceleration();
// The rotation rate about z (rad/s, counter-clockwise positive); 0 when it is not a number.
float RotationRateZ();

// The tilt angle in degrees through the two filters: atan2(x, -y), positive to the right with
// the device upright. None (and no filter stepped) when there is no sample: no accelerometer,
// a reading of exactly (0, 0, 0), or a reading that is not a number.
std::optional<float> AccelerometerAngle(LowPassFilter& filterX, LowPassFilter& filterY, float frameTime);

// Whether the desktop's simulated phone stands in for motion sensors: what the help and the
// objective panel then show are the keys, the mouse and a controller's stick.
bool SimulatedDevice();

// On the desktop's simulated device, the turn its keys or stick ask for right now, in
// [-1, 1], negative to the left; none on a real device or while nothing steers it.
std::optional<float> SimulatedTurn();

// Nearest integer, halves to the even neighbour.
float RoundHalfEven(float value);

}  // namespace game::tilt
