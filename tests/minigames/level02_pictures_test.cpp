// Pictures of a game in progress on three screen shapes, for looking at by eye (not run by
// default):
//   build/bin/tests_minigames --gtest_also_run_disabled_tests --gtest_filter='Level02Pictures.*'
// writes l02_<shape>_start.png, _mid.png and _end.png into $L02_PICTURES (default /tmp).
#include <cstdlib>
#include <filesystem>
#include <string>

#include "level02_fixture.h"

using namespace l02;

namespace {

std::filesystem::path Out(const std::string& name) {
  const char* dir = std::getenv("L02_PICTURES");
  return std::filesystem::path(dir ? dir : "/tmp") / name;
}

TEST(Level02Pictures, DISABLED_StartMidPlayAndTheStarOnEveryShape) {
  struct Shape {
    const char* name;
    int width, height;
  };
  for (const Shape& s : {Shape{"16x9", 1280, 720}, Shape{"4x3", 1024, 768}, Shape{"20x9", 1600, 720}}) {
    const std::string at = std::string("l02_") + s.name;
    Game g(3, true, WorldRunContext{}, s.width, s.height);
    g.h.StepSeconds(0.5f);
    EXPECT_TRUE(g.h.App().Screenshot(Out(at + "_start.png")));
    g.Fly(Steer::Keys, false, 3.5f);
    EXPECT_TRUE(g.h.App().Screenshot(Out(at + "_mid.png")));
    g.Fly(Steer::Keys, false, 6.9f);
    EXPECT_TRUE(g.h.App().Screenshot(Out(at + "_end.png")));
  }
}

}  // namespace
