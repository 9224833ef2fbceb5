/*
 * Learns the scene names by running the game's set-up on a throwaway engine, then prints them or
 * checks the requested scene against them.
 */
#include "engine/platform/scene_options.h"

#include <algorithm>
#include <cstdio>

#include "engine/core/log.h"

namespace engine {

std::vector<std::string> RegisteredSceneNames(const GameSetup& setup) {
  SetLogToStderr(false);
  std::vector<std::string> names;
  {
    // The inner block destroys scratch while stderr logging is still off, so lines from its
    // teardown stay out too.
    Engine scratch;
    if (setup) setup(scratch);
    for (int i = 0; i < scratch.SceneCount(); ++i) names.push_back(scratch.SceneName(i));
  }
  SetLogToStderr(true);
  return names;
}

int AnswerSceneOptions(const CommandLine& options, const GameSetup& setup, const std::string& programName) {
  if (!options.list && options.app.scene.empty()) return -1;
  std::vector<std::string> names = RegisteredSceneNames(setup);
  // --list wins: a --scene given with it is not checked.
  if (options.list) {
    for (const std::string& n : names) std::printf("%s\n", n.c_str());
    std::fflush(stdout);
    return 0;
  }
  if (std::find(names.begin(), names.end(), options.app.scene) == names.end()) {
    std::fprintf(stderr, "%s: unknown scene '%s' (use --list to see them)\n", programName.c_str(),
                 options.app.scene.c_str());
    return kExitUnknownScene;
  }
  return -1;
}

}  // namespace engine
