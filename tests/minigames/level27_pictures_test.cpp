// Pictures of a game in progress on three screen shapes, for looking at by eye (not run by
// default):
//   build/bin/tests_minigames --gtest_also_run_disabled_tests --gtest_filter='Level27Pictures.*'
// writes l27_<shape>_start.png, _rolling.png and _filled.png into $L27_PICTURES (default /tmp).
#include <cstdlib>
#include <filesystem>
#include <string>

#include "level27_fixture.h"

using namespace l27;

namespace {

std::filesystem::path Out(const std::string& name) {
  const char* dir = std::getenv("L27_PICTURES");
  return std::filesystem::path(dir ? dir : "/tmp") / name;
}

TEST(Level27Pictures, DISABLED_StartRollingAndFilledOnEveryShape) {
  struct Shape {
    const char* name;
    int width, height;
  };
  for (const Shape& s : {Shape{"16x9", 1280, 720}, Shape{"4x3", 1024, 768}, Shape{"20x9", 1600, 720}}) {
    const std::string at = std::string("l27_") + s.name;
    Game g("Medium", 2, true, WorldRunContext{}, s.width, s.height);
    g.h.StepSeconds(0.8f);
    EXPECT_TRUE(g.h.App().Screenshot(Out(at + "_start.png")));
    ASSERT_TRUE(g.WaitForTheDrop());
    for (int i = 0; i < 75; ++i) g.SteerTowards(Steer::Keys, WantedAngle(*g.level));
    EXPECT_TRUE(g.h.App().Screenshot(Out(at + "_rolling.png")));
    SceneObject* ball = g.Ball();
    for (int i = 0; i < 600 && ball->ActiveSelf(); ++i) g.SteerTowards(Steer::Keys, WantedAngle(*g.level));
    g.h.StepSeconds(0.3f);
    EXPECT_TRUE(g.h.App().Screenshot(Out(at + "_filled.png")));
  }
}

}  // namespace
