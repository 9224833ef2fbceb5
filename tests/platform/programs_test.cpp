// The real game and scene-runner binaries: what they print and the status they exit with.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "../support/run_command.h"
#include "engine/core/engine.h"
#include "game/GameSetup.h"

namespace {

struct Outcome {
  int status = -1;
  std::string output;  // stdout and stderr together
};

// `command` runs under `timeout`, so a program that never ends fails instead of hanging.
Outcome RunCommand(const std::string& command, int seconds = 30) {
  auto r = testsupport::RunCommand("timeout -s KILL " + std::to_string(seconds) + " " + command + " 2>&1");
  return {r.exitCode, r.out};
}

// Appended piece by piece: GCC 12 warns falsely about a chain of + on a short string.
std::string Bin(const char* name) {
  std::string path = MW_BINARY_DIR;
  path += "/bin/";
  path += name;
  return path;
}

TEST(Programs, ExitStatusesAndMessages) {
  struct Case {
    std::string command;
    int status;
    const char* outputHas;
  } cases[] = {
      {Bin("game") + " --help", 0, "--fullscreen"},
      {Bin("game") + " -h", 0, "--data-dir DIR"},
      {Bin("game") + " --version", 0, "Mini Worlds "},
      {Bin("game") + " --bogus", 2, "unknown option --bogus"},
      {Bin("game") + " --bogus", 2, "usage: game"},
      {Bin("game") + " --size 12", 2, "--size needs WxH"},
      {Bin("game") + " --frames 3", 2, "unknown option --frames"},
      {Bin("game") + " --scene NoSuchScene", 3, "unknown scene 'NoSuchScene'"},
      {Bin("scene-runner") + " --scene NoSuchScene", 3, "unknown scene 'NoSuchScene'"},
      {Bin("scene-runner") + " --scene EngineDemo --frames lots", 2, "usage: scene-runner"},
      {Bin("scene-runner") + " --help", 0, "--screenshot FILE.png"},
      {Bin("scene-runner") + " --scene EngineDemo --frames 2", 0, "scene loaded: EngineDemo"},
  };
  for (const Case& c : cases) {
    Outcome o = RunCommand(c.command);
    EXPECT_EQ(o.status, c.status) << c.command << "\n" << o.output;
    EXPECT_NE(o.output.find(c.outputHas), std::string::npos) << c.command << "\n" << o.output;
  }
}

TEST(Programs, TheGameWithoutAnyDisplaySaysSoAndFails) {
  // No X, no Wayland, no driver asked for: SDL would fall back to drawing nowhere.
  Outcome o = RunCommand("env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER SDL_AUDIODRIVER=dummy " + Bin("game"), 20);
  EXPECT_EQ(o.status, 1) << o.output;
  EXPECT_NE(o.output.find("no display was found"), std::string::npos) << o.output;
}

TEST(Programs, TheGameOpensTheSceneItIsGiven) {
  // The dummy driver, asked for by name, still runs; an interrupt ends the game as closing
  // its window does.
  Outcome o = RunCommand("env SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy timeout --preserve-status -s INT 6 " + Bin("game") +
                      " --scene Level16 --size 800x450 --data-dir " + std::string(MW_BINARY_DIR) +
                      "/test-output/game-scene-data",
                  30);
  EXPECT_EQ(o.status, 0) << o.output;
  EXPECT_NE(o.output.find("scene loaded: Level16"), std::string::npos) << o.output;
  EXPECT_EQ(o.output.find("scene loaded: Menu"), std::string::npos) << o.output;
}

TEST(Programs, SceneRunnerListsTheScenesAndNothingElse) {
  std::vector<std::string> expected;
  {
    engine::Engine e;
    game::SetUpGame(e);
    for (int i = 0; i < e.SceneCount(); ++i) expected.push_back(e.SceneName(i));
  }
  ASSERT_FALSE(expected.empty());
  Outcome o = RunCommand(Bin("scene-runner") + " --list");
  EXPECT_EQ(o.status, 0);
  std::vector<std::string> lines;
  std::istringstream in(o.output);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  EXPECT_EQ(lines, expected) << o.output;
}

}  // namespace
