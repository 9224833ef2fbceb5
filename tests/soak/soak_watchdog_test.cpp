// The soak tool's watchdog: every run is a child process with a wall-clock limit, and a run
// stuck inside one frame is killed and reported as a hang with the command that replays it.
#include <gtest/gtest.h>

#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <functional>
#include <string>

#include "../support/run_command.h"
#include "child_run.h"
#include "game/Levels/LevelRegistry.h"
#include "game/Levels/LevelScenes.h"

namespace {

using soak::ChildRun;
using soak::RunInChild;

// The bodies cover each way a child can end: returning, dying of a signal, and outliving the limit
// either while burning CPU or while sleeping, so the limit has to count wall-clock time and not
// CPU time.
TEST(SoakWatchdog, ChildRunsEndAsTheyDidOrAreKilledAtTheLimit) {
  struct Case {
    const char* name;
    std::function<int(double&)> body;
    ChildRun::End end;
    // The returned value for Exited, the signal number for Signalled, and 0 for Hung.
    int code;
  };
  const Case cases[] = {
      {"finishes", [](double& fps) { fps = 123; return 0; }, ChildRun::End::Exited, 0},
      {"fails", [](double&) { return 11; }, ChildRun::End::Exited, 11},
      {"dies of a signal", [](double&) { raise(SIGKILL); return 0; }, ChildRun::End::Signalled,
       SIGKILL},
      {"stuck in a loop",
       [](double&) {
         // An endless loop without side effects is undefined behaviour in C++, so the atomic add
         // makes this one really spin.
         std::atomic<unsigned long> spin{0};
         for (;;) spin.fetch_add(1, std::memory_order_relaxed);
         return 0;
       },
       ChildRun::End::Hung, 0},
      {"asleep", [](double&) { for (;;) pause(); return 0; }, ChildRun::End::Hung, 0},
  };
  constexpr double kLimit = 0.5;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ChildRun run = RunInChild(c.body, kLimit);
    EXPECT_EQ(run.end, c.end);
    EXPECT_EQ(run.code, c.code);
    if (c.end == ChildRun::End::Hung) {
      // A child killed early would also end as Hung, so the time shows that it got its full limit.
      EXPECT_GE(run.seconds, kLimit);
    }
  }
  // The body sets fps in the child's own memory, so seeing 123 here proves the value is carried
  // back to the parent.
  EXPECT_EQ(RunInChild([](double& fps) { fps = 123; return 0; }, 5).fps, 123);
}

testsupport::RunResult RunTool(const std::string& command) { return testsupport::RunCommand(command + " 2>&1"); }

// Gives the text from the first match of `start` up to its newline, or to the end of the output if
// there is none, because substr cuts an oversized count. No match gives an empty string.
std::string Line(const std::string& out, const std::string& start) {
  std::size_t at = out.find(start);
  if (at == std::string::npos) return "";
  return out.substr(at, out.find('\n', at) - at);
}

TEST(SoakWatchdog, AStuckFrameIsReportedAsAHangWithTheCommandThatReplaysIt) {
  // Level and variant come from the game's own tables, and these asserts guard front(), the
  // pointer and back() below.
  ASSERT_FALSE(game::MiniGames().empty());
  const std::string level(game::MiniGames().front().scene);
  const game::LevelDeclaration* declaration = game::FindLevelDeclaration(level);
  ASSERT_TRUE(declaration && !declaration->variants.empty());
  const std::string variant = declaration->variants.back().method;
  // Built with += : GCC 12 sees a false out-of-bounds read in a chain of + on literals.
  std::string command = MW_SOAK_TOOL;
  command += " --level " + level;
  command += " --variant " + variant;
  // Frame 5 never finishes, so the low run limit decides how long the test waits.
  command += " --seed 2 --run-limit 1 --stall-at-frame 5";
  testsupport::RunResult run = RunTool(command);
  EXPECT_EQ(run.exitCode, 1) << run.out;
  std::string verdict = Line(run.out, level);
  EXPECT_NE(verdict.find(" " + variant + " "), std::string::npos) << run.out;
  EXPECT_NE(verdict.find("seed 2: HANG"), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("1 runs, 1 faults"), std::string::npos) << run.out;

  // The printed command plays exactly that run again, and it hangs again.
  const std::string prefix = "  rerun: ";
  std::string rerun = Line(run.out, prefix);
  // Without a match Line returns an empty string, and the substr below would throw instead of
  // failing with the output shown.
  ASSERT_TRUE(rerun.starts_with(prefix)) << run.out;
  rerun = rerun.substr(prefix.size());
  EXPECT_NE(rerun.find("--stall-at-frame 5"), std::string::npos) << rerun;
  testsupport::RunResult again = RunTool(rerun);
  EXPECT_EQ(again.exitCode, 1) << again.out;
  // The whole line is compared, so a verdict must hold nothing that changes from run to run.
  EXPECT_EQ(Line(again.out, level), verdict);
  // The rerun must print the same command again, so no option is lost or added along the way.
  EXPECT_EQ(Line(again.out, prefix), prefix + rerun);
}

}  // namespace
