#pragma once
// --list and --scene answered alike by the game and scene-runner, from the scenes the game's
// set-up registers, before any window opens or any scene is built.
#include <string>
#include <vector>

#include "engine/platform/app.h"
#include "engine/platform/command_line.h"

namespace engine {

// Runs `setup` on a scratch engine and returns the scene names in build order. Its log lines
// are kept off stderr: the real start-up logs them again.
std::vector<std::string> RegisteredSceneNames(const GameSetup& setup);

// Prints the list (--list, one name a line on stdout) or says that --scene names no scene.
// Returns the exit status when the program is done, -1 when it should go on.
int AnswerSceneOptions(const CommandLine& options, const GameSetup& setup, const std::string& programName);

}  // namespace engine
