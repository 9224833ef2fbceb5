/*
 * Static front for the engine's TimeState: each call looks up the current engine's state and reads
 * or writes one field. No value is cached here, and advancing the clocks is not done here. An
 * engine must therefore exist before these are used.
 */
#include "engine/core/time.h"

#include <cmath>
#include <string>

#include "engine/core/engine.h"
#include "engine/core/log.h"

namespace engine {
namespace {
TimeState& T() { return Engine::Get().time(); }
}  // namespace

float Time::TimeScale() { return T().timeScale; }
void Time::SetTimeScale(float scale) {
  // The finite check is needed because NaN < 0 is false and would slip through.
  if (!std::isfinite(scale) || scale < 0) {
    LogWarning("refusing time scale " + std::to_string(scale));
    return;
  }
  T().timeScale = scale;
}
float Time::DeltaTime() { return T().deltaTime; }
float Time::UnscaledDeltaTime() { return T().unscaledDeltaTime; }
double Time::GameTime() { return T().time; }
double Time::TimeSinceLevelLoad() { return T().timeSinceLevelLoad; }
double Time::RealtimeSinceStartup() { return T().realtimeSinceStartup; }
long Time::FrameCount() { return T().frameCount; }
float Time::FixedDeltaTime() { return T().fixedDeltaTime; }
int Time::TargetFrameRate() { return T().targetFrameRate; }
void Time::SetTargetFrameRate(int fps) { T().targetFrameRate = fps; }
float Time::MaximumDeltaTime() { return T().maximumDeltaTime; }
void Time::SetMaximumDeltaTime(float seconds) {
  // Bad values are dropped without a log line, unlike a bad time scale.
  if (std::isfinite(seconds) && seconds > 0) T().maximumDeltaTime = seconds;
}

int ScreenSleep::Timeout() { return T().sleepTimeout; }
void ScreenSleep::SetTimeout(int value) { T().sleepTimeout = value; }

}  // namespace engine
