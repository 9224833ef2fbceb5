// Pictures of "Tilt the platform" on three screen shapes, for looking at by eye (not run by
// default):
//   build/bin/tests_minigames --gtest_also_run_disabled_tests --gtest_filter='Level32Pictures.*'
// writes l32_<shape>_start.png, _hint.png, _slide.png, _won.png and _lost.png into
// $L32_PICTURES (default /tmp).
#include <cstdlib>
#include <filesystem>

#include "tests/minigames/level32_fixture.h"

using namespace level32test;

namespace {

std::filesystem::path Out(const std::string& name) {
  // Read at each call and only joined to the name: no folder is created here.
  const char* dir = std::getenv("L32_PICTURES");
  return std::filesystem::path(dir ? dir : "/tmp") / name;
}

TEST(Level32Pictures, DISABLED_StartHintSlideAndBothEnds) {
  const std::pair<const char*, std::pair<int, int>> shapes[] = {
      {"16x9", {1280, 720}}, {"4x3", {1024, 768}}, {"20x9", {1600, 720}}};
  for (const auto& [shape, size] : shapes) {
    const std::string prefix = std::string("l32_") + shape + "_";
    {
      MiniGameHarness h(Options("Easy", 1).WithSize(size.first, size.second));
      testsupport::Held<Runner32Controller> r = RunnerOf();
      h.StepSeconds(0.3f);
      EXPECT_TRUE(h.App().Screenshot(Out(prefix + "start.png")));
      // Long enough for the cat to walk to the first far end and wait there, which is what brings
      // the tilt hint up.
      h.StepSeconds(4.5f);
      EXPECT_TRUE(h.App().Screenshot(Out(prefix + "hint.png")));
      Lean(h, 24);
      // One Lean holds until the next, so the platforms stay tilted through the 0.3 s that follow
      // and the picture catches the slide.
      ASSERT_TRUE(StepUntil(h, 3, [&] { return StandingOn(r) == 2; }));
      h.StepSeconds(0.3f);
      EXPECT_TRUE(h.App().Screenshot(Out(prefix + "slide.png")));
      // Takes over on the second platform, levelling the device while the cat walks and leaning it
      // again at the far end, and stops stepping once there is an outcome.
      PlayTheStairs(h, Sensor::Accelerometer);
      h.StepSeconds(0.3f);
      EXPECT_TRUE(h.App().Screenshot(Out(prefix + "won.png")));
    }
    {
      MiniGameHarness h(Options("Easy", 1).WithSize(size.first, size.second));
      h.StepSeconds(4.5f);
      // Hard enough to tip the waiting cat off to the left; at -40 it would keep its footing.
      Lean(h, -70);
      ASSERT_TRUE(h.StepUntilFinished(10));
      h.StepSeconds(0.3f);
      EXPECT_TRUE(h.App().Screenshot(Out(prefix + "lost.png")));
    }
  }
}

}  // namespace
