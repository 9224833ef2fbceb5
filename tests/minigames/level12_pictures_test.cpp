// Pictures of a game in progress on three screen shapes, for looking at by eye (not run by
// default):
//   build/bin/tests_minigames --gtest_also_run_disabled_tests --gtest_filter='Level12Pictures.*'
// writes l12_<shape>_start.png, _mid.png and _hard.png into $L12_PICTURES (default /tmp).
#include <cstdlib>
#include <filesystem>
#include <string>

#include "level12_fixture.h"

using namespace l12;

namespace {

std::filesystem::path Out(const std::string& name) {
  const char* dir = std::getenv("L12_PICTURES");
  return std::filesystem::path(dir ? dir : "/tmp") / name;
}

TEST(Level12Pictures, DISABLED_StartAndMidPlayOnEveryShape) {
  struct Shape {
    const char* name;
    int width, height;
  };
  for (const Shape& s : {Shape{"16x9", 1280, 720}, Shape{"4x3", 1024, 768}, Shape{"20x9", 1600, 720}}) {
    const std::string at = std::string("l12_") + s.name;
    {
      Game g("Random", 3, true, WorldRunContext{}, s.width, s.height);
      g.h.StepSeconds(0.4f);
      EXPECT_TRUE(g.h.App().Screenshot(Out(at + "_start.png")));
      g.Dodge(Steer::Keys, 5.6f);
      EXPECT_TRUE(g.h.App().Screenshot(Out(at + "_mid.png")));
    }
    Game g("Hard", 4, true, WorldRunContext{}, s.width, s.height);
    g.Dodge(Steer::Keys, 8.2f);
    EXPECT_TRUE(g.h.App().Screenshot(Out(at + "_hard.png")));
  }
}

}  // namespace
