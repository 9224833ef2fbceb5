#pragma once
// The command lines of the game and of scene-runner. The options both take (--scene, --size,
// --lang, --data-dir, --list, --help) are parsed here once, so they mean the same in both.
#include <string>
#include <utility>
#include <vector>

#include "engine/platform/app.h"

namespace engine {

enum class CommandLineProgram {
  Game,         // adds --version, --fullscreen, --windowed
  SceneRunner,  // adds --frames, --seed, --screenshot, --replay and its options
};

struct CommandLine {
  AppOptions app;       // scene, size, data folder, seed, full screen
  std::string lang;     // empty = the device's language
  bool help = false;
  bool version = false;
  bool list = false;
  long long frames = 60;
  std::string screenshot;
  // Replays (docs/REPLAYS.md): --record FILE is in app.recordFile.
  std::string replay;    // scene-runner --replay FILE
  bool verify = false;
  std::vector<std::pair<long long, std::string>> screenshotsAt;
  long long until = -1;  // the last frame to play; -1 = all
};

struct ParsedCommandLine {
  CommandLine options;
  std::string error;  // empty when every argument was understood
  bool ok() const { return error.empty(); }
};

// `args` are the arguments after the program's name.
ParsedCommandLine ParseCommandLine(CommandLineProgram program, const std::vector<std::string>& args);
std::vector<std::string> ArgumentsOf(int argc, char** argv);
// The usage text for the program, one option a line, ending with a newline.
std::string UsageText(CommandLineProgram program, const std::string& programName);

// Exit statuses shared by both programs.
constexpr int kExitBadUsage = 2;
constexpr int kExitUnknownScene = 3;

}  // namespace engine
