// The soak replays every run it makes: a run that draws once more than its replay is reported
// at the frame it did, with its replay kept for scene-runner; and the table gives the shares.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <initializer_list>
#include <string>

#include "../support/run_command.h"

namespace {

// Appended piece by piece: GCC 12 warns falsely about a chain of + on a short string.
std::string Command(std::initializer_list<std::string> parts) {
  std::string cmd = "SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy";
  for (const std::string& p : parts) {
    cmd += ' ';
    cmd += p;
  }
  return cmd;
}

std::string Line(const std::string& out, const std::string& start) {
  std::size_t at = out.find(start);
  if (at == std::string::npos) return "";
  return out.substr(at, out.find('\n', at) - at);
}

TEST(SoakReplay, ARunThatDivergesFromItsReplayIsAFaultAndItsReplayIsKept) {
  auto dir = std::filesystem::temp_directory_path() / ("miniworlds-soakreplay-" + std::to_string(getpid()));
  std::filesystem::remove_all(dir);
  auto run = testsupport::RunCommand(Command(
      {MW_SOAK_TOOL, "--level Level16 --variant Easy --seed 2 --diverge-at-frame 40 --replays", dir.string(), "2>&1"}));
  EXPECT_EQ(run.exitCode, 1) << run.out;
  EXPECT_NE(Line(run.out, "Level16 ").find("REPLAY DIVERGED"), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("diverges at frame 40: random differs"), std::string::npos) << run.out;
  std::string kept = (dir / "Level16-Easy-seed2.mwreplay").string();
  ASSERT_TRUE(std::filesystem::exists(kept)) << run.out;
  auto verify = testsupport::RunCommand(Command({MW_SCENE_RUNNER, "--replay", kept, "--verify 2>/dev/null"}));
  EXPECT_EQ(verify.exitCode, 1) << verify.out;
  EXPECT_NE(verify.out.find("at frame 40"), std::string::npos) << verify.out;
  std::filesystem::remove_all(dir);
}

TEST(SoakReplay, HonestRunsReplayAndTheTableGivesTheirShares) {
  auto run = testsupport::RunCommand(Command({MW_SOAK_TOOL, "--level Level16 --variant Easy --seeds 4 2>&1"}));
  EXPECT_EQ(run.exitCode, 0) << run.out;
  EXPECT_EQ(run.out.find("DIVERGED"), std::string::npos) << run.out;
  ASSERT_NE(run.out.find("mini-game variant"), std::string::npos) << run.out;
  std::string row = Line(run.out, "Level16 Easy ");
  int runs = -1, won = -1, lost = -1, running = -1, faults = -1, diverged = -1;
  ASSERT_EQ(std::sscanf(row.c_str(), "Level16 Easy %d %d%% %d%% %d%% %d %d", &runs, &won, &lost, &running, &faults,
                        &diverged),
            6)
      << row;
  EXPECT_EQ(runs, 4);
  EXPECT_EQ(won + lost + running, 100) << row;
  EXPECT_EQ(faults, 0);
  EXPECT_EQ(diverged, 0);
  EXPECT_NE(run.out.find("4 runs, 0 faults"), std::string::npos) << run.out;
}

}  // namespace
