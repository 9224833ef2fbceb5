// Pictures of a game in progress, for looking at by eye (not run by default):
//   build/bin/tests_minigames --gtest_also_run_disabled_tests --gtest_filter='Level35Pictures.*'
// writes l35_start.png, l35_wrong.png, l35_timeout.png and l35_wide.png into $L35_PICTURES
// (default /tmp).
#include <cstdlib>
#include <filesystem>

#include "level35_fixture.h"

using namespace l35;

namespace {

std::filesystem::path Out(const char* name) {
  const char* dir = std::getenv("L35_PICTURES");
  return std::filesystem::path(dir ? dir : "/tmp") / name;
}

TEST(Level35Pictures, DISABLED_StartAndEndings) {
  {
    Game g("Medium", 3);
    g.h.StepSeconds(1.6f);  // the signs on their way in
    EXPECT_TRUE(g.h.App().Screenshot(Out("l35_start.png")));
    g.Tap(g.Wrong());
    ASSERT_TRUE(g.h.StepUntilFinished(20));
    EXPECT_TRUE(g.h.App().Screenshot(Out("l35_wrong.png")));
  }
  {
    Game g("Hard3", 4, 1024, 768);
    ASSERT_TRUE(g.h.StepUntilFinished(30));
    EXPECT_TRUE(g.h.App().Screenshot(Out("l35_timeout.png")));
  }
  {
    Game g("Special", 9, 2340, 1080);
    g.h.StepSeconds(4);
    EXPECT_TRUE(g.h.App().Screenshot(Out("l35_wide.png")));
  }
}

}  // namespace
