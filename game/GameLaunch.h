#pragma once
// How the game was set up before its first scene, beyond the scenes it registers: opened on a
// scene directly (the music and the screen setting the menu would have made), a variant forced
// by a test, a world run made up by a test or the soak. The apps and the test harness write
// these as launch options into replays, and a replay sets the game up again from them.
#include <string>
#include <utility>
#include <vector>

#include "engine/core/engine.h"

namespace game {

using LaunchOptions = std::vector<std::pair<std::string, std::string>>;

// The made-up world run of the harness (see MiniGameHarness).
struct LaunchWorldRun {
  int Index = 1;
  int IndexLevelEasy = 3;
  int NumberStars = 3;
  bool IsSpecialOnly = false;
  bool ResultIsFromOnlyGame = false;
  int Lives = 3;
};

namespace launch {
// "opened" = "scene": a scene opened directly from the command line.
inline constexpr const char* kOpened = "opened";
inline constexpr const char* kVariant = "variant";        // the variant's method name
inline constexpr const char* kWorldRun = "world-run";     // LaunchWorldRun's six fields, comma separated
inline constexpr const char* kSoundManager = "sound-manager";  // "1": a sound manager in place
}  // namespace launch

std::string EncodeWorldRun(const LaunchWorldRun& run);
// After SetUpGame, before the first scene (which must be `firstScene`). Unknown keys are logged.
void ApplyLaunch(engine::Engine& engine, const LaunchOptions& options, const std::string& firstScene);

}  // namespace game
