// Pictures of a game in progress on three screen shapes, for looking at by eye (not run by
// default):
//   build/bin/tests_minigames --gtest_also_run_disabled_tests --gtest_filter='Level47Pictures.*'
// writes l47_<shape>_start.png, _mid.png, _won.png and _lost.png into $L47_PICTURES (default /tmp).
#include <cstdlib>
#include <filesystem>
#include <string>

#include "level47_fixture.h"

using namespace l47;

namespace {

std::filesystem::path Out(const std::string& name) {
  const char* dir = std::getenv("L47_PICTURES");
  return std::filesystem::path(dir ? dir : "/tmp") / name;
}

TEST(Level47Pictures, DISABLED_StartMidPlayAndBothEndsOnEveryShape) {
  struct Shape {
    const char* name;
    int width, height;
  };
  for (const Shape& s : {Shape{"16x9", 1280, 720}, Shape{"4x3", 1024, 768}, Shape{"20x9", 1600, 720}}) {
    const std::string at = std::string("l47_") + s.name;
    {
      Game g(2, true, WorldRunContext{}, s.width, s.height);
      g.h.StepSeconds(1.2f);
      EXPECT_TRUE(g.h.App().Screenshot(Out(at + "_start.png")));
      // Just after the first rearrangement: new spikes fading in, old ones fading out.
      g.player.how = Steer::Gyroscope;
      bool shot = false;
      g.Play(
          [&] {
            g.player.Act(g.h.App());
            if (shot || g.level->Rearrangements() == 0) return;
            g.h.StepSeconds(0.3f);
            EXPECT_TRUE(g.h.App().Screenshot(Out(at + "_mid.png")));
            shot = true;
          },
          60);
      // The last counter filled, as the green wipe begins.
      EXPECT_TRUE(g.h.App().Screenshot(Out(at + "_won.png")));
    }
    {
      Game g(4, true, WorldRunContext{}, s.width, s.height);
      g.Frame();
      g.ring->_currentAngle = -63.75f;
      g.ring->transform().SetLocalEulerAngles({0, 0, -63.75f});
      g.Play([] {}, 5);
      g.h.StepSeconds(0.3f);
      EXPECT_TRUE(g.h.App().Screenshot(Out(at + "_lost.png")));
    }
  }
}

}  // namespace
