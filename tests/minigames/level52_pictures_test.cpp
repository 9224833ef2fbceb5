// Pictures of a game in progress, for looking at by eye (not run by default):
//   build/bin/tests_minigames --gtest_also_run_disabled_tests --gtest_filter='Level52Pictures.*'
// writes l52_<shape>_start.png, _play.png, _won.png and _met.png (two bubbles that touched)
// for 4:3, 16:9 and 20:9 into $L52_PICTURES (default /tmp).
#include <cstdlib>
#include <filesystem>
#include <string>

#include "level52_fixture.h"

using namespace l52;

namespace {

std::filesystem::path Out(const std::string& name) {
  const char* dir = std::getenv("L52_PICTURES");
  return std::filesystem::path(dir ? dir : "/tmp") / name;
}

TEST(Level52Pictures, DISABLED_StartPlayWinAndTwoThatMetOnThreeShapes) {
  for (Shape s : {Shape{1024, 768}, Shape{1280, 720}, Shape{2000, 900}}) {
    const std::string shape = std::to_string(s.w) + "x" + std::to_string(s.h);
    {
      Game g("Easy", 3, s.w, s.h);
      g.h.StepSeconds(0.6f);
      EXPECT_TRUE(g.h.App().Screenshot(Out("l52_" + shape + "_start.png")));
      g.Burst(12, 8);
      EXPECT_TRUE(g.h.App().Screenshot(Out("l52_" + shape + "_play.png")));
      g.Burst(10);
      ASSERT_EQ(g.h.Outcome(), true);
      g.h.Step(12);
      EXPECT_TRUE(g.h.App().Screenshot(Out("l52_" + shape + "_won.png")));
    }
    {
      Game g("Easy", 4, s.w, s.h);
      g.level->_timeBeforeNewBubble = 1e6f;
      g.Plant({-1, 0, 0}, true);
      g.Plant({1.2f, 0.3f, 0}, true);
      ASSERT_TRUE(g.h.StepUntilFinished(6));
      g.h.Step(3);
      EXPECT_TRUE(g.h.App().Screenshot(Out("l52_" + shape + "_met.png")));
    }
  }
}

}  // namespace
