// Pictures of a game in progress on three screen shapes, for looking at by eye (not run by
// default):
//   build/bin/tests_minigames --gtest_also_run_disabled_tests --gtest_filter='Level29Pictures.*'
// writes l29_<shape>_start.png, _lifted.png, _dropped.png and _caught.png into $L29_PICTURES
// (default /tmp).
#include <cstdlib>
#include <filesystem>
#include <string>

#include "level29_fixture.h"

using namespace l29;

namespace {

std::filesystem::path Out(const std::string& name) {
  const char* dir = std::getenv("L29_PICTURES");
  return std::filesystem::path(dir ? dir : "/tmp") / name;
}

TEST(Level29Pictures, DISABLED_StartLiftDropAndCatchOnEveryShape) {
  struct Shape {
    const char* name;
    int width, height;
  };
  for (const Shape& s : {Shape{"16x9", 1280, 720}, Shape{"4x3", 1024, 768}, Shape{"20x9", 1600, 720}}) {
    const std::string at = std::string("l29_") + s.name;
    Game g(3, true, WorldRunContext{}, s.width, s.height);
    g.h.StepSeconds(0.6f);
    EXPECT_TRUE(g.h.App().Screenshot(Out(at + "_start.png")));
    ASSERT_TRUE(g.SwingTo(Steer::Keys, g.AngleToCow()));
    g.h.StepSeconds(0.8f);
    EXPECT_TRUE(g.h.App().Screenshot(Out(at + "_lifted.png")));
    for (int i = 0; i < 60 && g.Lifted(); ++i) g.Turn(Steer::Keys, -1);
    for (int i = 0; i < 8; ++i) g.Turn(Steer::Keys, -1);
    g.Still(Steer::Keys);
    g.h.StepSeconds(0.25f);
    EXPECT_TRUE(g.h.App().Screenshot(Out(at + "_dropped.png")));
    g.h.StepSeconds(1.5f);
    ASSERT_TRUE(g.SwingTo(Steer::Keys, g.AngleToCow()));
    for (int i = 0; i < 8 * 60 && !g.cow->_isFinish; ++i) g.Frame();
    g.h.StepSeconds(0.5f);
    EXPECT_TRUE(g.h.App().Screenshot(Out(at + "_caught.png")));
  }
}

}  // namespace
