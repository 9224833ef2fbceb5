// Pictures of a game in progress on three screen shapes, for looking at by eye (not run by
// default):
//   build/bin/tests_minigames --gtest_also_run_disabled_tests --gtest_filter='Level45Pictures.*'
// writes l45_<shape>_start.png, _mid.png, _late.png and _lost.png into $L45_PICTURES (default /tmp).
#include <cstdlib>
#include <filesystem>
#include <string>

#include "level45_fixture.h"

using namespace l45;

namespace {

std::filesystem::path Out(const std::string& name) {
  const char* dir = std::getenv("L45_PICTURES");
  return std::filesystem::path(dir ? dir : "/tmp") / name;
}

TEST(Level45Pictures, DISABLED_StartMidPlayAndTheEndOnEveryShape) {
  struct Shape {
    const char* name;
    int width, height;
  };
  for (const Shape& s : {Shape{"16x9", 1280, 720}, Shape{"4x3", 1024, 768}, Shape{"20x9", 1600, 720}}) {
    const std::string at = std::string("l45_") + s.name;
    {
      Game g("Easy", 3, true, WorldRunContext{}, s.width, s.height);
      g.h.StepSeconds(0.8f);
      EXPECT_TRUE(g.h.App().Screenshot(Out(at + "_start.png")));
      g.Defend(Steer::Gyroscope, 3.4f);
      EXPECT_TRUE(g.h.App().Screenshot(Out(at + "_mid.png")));
    }
    {
      Game g("Special", 4, true, RecordRun(), s.width, s.height);
      g.Defend(Steer::Gyroscope, 40);
      EXPECT_TRUE(g.h.App().Screenshot(Out(at + "_late.png")));
      g.Play([&] { g.guard.Still(g.h.App()); }, 10);
      g.h.StepSeconds(0.3f);
      EXPECT_TRUE(g.h.App().Screenshot(Out(at + "_lost.png")));
    }
  }
}

}  // namespace
