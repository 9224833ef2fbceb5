// Pictures of a game in progress on three screen shapes, for looking at by eye (not run by
// default):
//   build/bin/tests_minigames --gtest_also_run_disabled_tests --gtest_filter='Level46Pictures.*'
// writes l46_<shape>_start.png, _mid.png, _won.png and _lost.png into $L46_PICTURES (default /tmp).
#include <cstdlib>
#include <filesystem>
#include <string>

#include "level46_fixture.h"

using namespace l46;

namespace {

std::filesystem::path Out(const std::string& name) {
  const char* dir = std::getenv("L46_PICTURES");
  return std::filesystem::path(dir ? dir : "/tmp") / name;
}

TEST(Level46Pictures, DISABLED_StartMidPlayAndTheEndOnEveryShape) {
  struct Shape {
    const char* name;
    int width, height;
  };
  for (const Shape& s : {Shape{"16x9", 1280, 720}, Shape{"4x3", 1024, 768}, Shape{"20x9", 1600, 720}}) {
    const std::string at = std::string("l46_") + s.name;
    {
      Game g("Medium", 3, true, WorldRunContext{}, s.width, s.height);
      g.h.StepSeconds(1.2f);
      EXPECT_TRUE(g.h.App().Screenshot(Out(at + "_start.png")));
      g.Feed(Steer::Gyroscope, 3.5f);
      EXPECT_TRUE(g.h.App().Screenshot(Out(at + "_mid.png")));
      g.Feed(Steer::Gyroscope, 40);
      g.h.StepSeconds(0.4f);
      EXPECT_TRUE(g.h.App().Screenshot(Out(at + "_won.png")));
    }
    {
      Game g("Hard", 4, true, WorldRunContext{}, s.width, s.height);
      g.Feed(Steer::Gyroscope, 40, /*greedyForPoison=*/true);
      g.h.StepSeconds(0.3f);
      EXPECT_TRUE(g.h.App().Screenshot(Out(at + "_lost.png")));
    }
  }
}

}  // namespace
