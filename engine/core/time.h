#pragma once
// Game time and real time. Game time is real time multiplied by the global time scale; it
// stops at scale 0. Frame times are clamped so a stall cannot blow the simulation up.

namespace engine {

struct TimeState {
  float timeScale = 1.0f;
  float deltaTime = 0;          // scaled, clamped
  float unscaledDeltaTime = 0;  // clamped
  double time = 0;              // game time since start-up
  double timeSinceLevelLoad = 0;
  double realtimeSinceStartup = 0;
  double sceneLoadRealtime = 0;
  long frameCount = 0;
  int targetFrameRate = 60;
  float maximumDeltaTime = 0.1f;
  float fixedDeltaTime = 1.0f / 60.0f;
  double fixedAccumulator = 0;
  int sleepTimeout = -2;  // -1 never sleep, -2 system setting, >= 0 seconds
};

class Time {
 public:
  static float TimeScale();
  // Negative or non-finite scales are refused (logged) and the current one kept.
  static void SetTimeScale(float scale);
  static float DeltaTime();
  static float UnscaledDeltaTime();
  static double GameTime();
  static double TimeSinceLevelLoad();
  static double RealtimeSinceStartup();
  static long FrameCount();
  static float FixedDeltaTime();
  static int TargetFrameRate();
  static void SetTargetFrameRate(int fps);
  static float MaximumDeltaTime();
  static void SetMaximumDeltaTime(float seconds);
};

// Screen sleep while the game runs.
class ScreenSleep {
 public:
  static constexpr int NeverSleep = -1;
  static constexpr int SystemSetting = -2;
  static int Timeout();
  static void SetTimeout(int value);
};

}  // namespace engine
