// Pictures of "Control the bamboo sticks" on three screen shapes, for looking at by eye (not
// run by default):
//   build/bin/tests_minigames --gtest_also_run_disabled_tests --gtest_filter='Level05Pictures.*'
// writes l05_<variant>_<shape>_start.png, _mid.png, _won.png and _lost.png into $L05_PICTURES
// (default /tmp).
#include <cstdlib>
#include <filesystem>

#include "level05_fixture.h"

using namespace l05;

namespace {

std::filesystem::path Out(const std::string& name) {
  const char* dir = std::getenv("L05_PICTURES");
  return std::filesystem::path(dir ? dir : "/tmp") / name;
}

TEST(Level05Pictures, DISABLED_StartMidPlayAndBothEnds) {
  const std::pair<const char*, std::pair<int, int>> shapes[] = {
      {"16x9", {1280, 720}}, {"4x3", {1024, 768}}, {"20x9", {1600, 720}}};
  for (const char* variant : {"FlappyEasy", "Flappy"}) {
    for (const auto& [shape, size] : shapes) {
      const std::string prefix = std::string("l05_") + variant + "_" + shape + "_";
      {
        Game g(variant, 1, true, WorldRunContext{}, size.first, size.second);
        g.h.StepSeconds(1.0f);  // the bird in place, the hint showing
        EXPECT_TRUE(g.h.App().Screenshot(Out(prefix + "start.png")));
        for (int i = 0; i < 60 * 5; ++i) g.FlyThrough(Steer::Keys);
        EXPECT_TRUE(g.h.App().Screenshot(Out(prefix + "mid.png")));
        ASSERT_TRUE(g.PlayToTheEnd(Steer::Keys));
        g.h.StepSeconds(0.2f);
        EXPECT_TRUE(g.h.App().Screenshot(Out(prefix + "won.png")));
      }
      {
        Game g(variant, 1, true, WorldRunContext{}, size.first, size.second);
        ASSERT_TRUE(g.HoldUp(Steer::Keys));
        g.h.StepSeconds(0.25f);
        EXPECT_TRUE(g.h.App().Screenshot(Out(prefix + "lost.png")));
      }
    }
  }
}

}  // namespace
