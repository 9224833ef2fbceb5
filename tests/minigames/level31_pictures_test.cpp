// Pictures of a game in progress on three screen shapes, for looking at by eye (not run by
// default):
//   build/bin/tests_minigames --gtest_also_run_disabled_tests --gtest_filter='Level31Pictures.*'
// writes l31_<shape>_start.png, _swing.png, _hit.png and _star.png into $L31_PICTURES
// (default /tmp).
#include <cstdlib>
#include <filesystem>
#include <string>

#include "level31_fixture.h"

using namespace l31;

namespace {

std::filesystem::path Out(const std::string& name) {
  const char* dir = std::getenv("L31_PICTURES");
  return std::filesystem::path(dir ? dir : "/tmp") / name;
}

TEST(Level31Pictures, DISABLED_StartSwingHitAndStarOnEachShape) {
  struct Shape {
    const char* name;
    int width, height;
  } shapes[] = {{"16x9", 1280, 720}, {"4x3", 1024, 768}, {"20x9", 1600, 720}};
  for (const Shape& s : shapes) {
    Game g("Easy", 3, Hand::Keys, WorldRunContext{}, s.width, s.height);
    g.h.StepSeconds(1.5f);  // the hammer grown, the swing hint shown
    EXPECT_TRUE(g.h.App().Screenshot(Out(std::string("l31_") + s.name + "_start.png")));
    g.Swing(1);
    g.h.Step(5);
    EXPECT_TRUE(g.h.App().Screenshot(Out(std::string("l31_") + s.name + "_swing.png")));
    ASSERT_TRUE(g.SwingUntilHit(1));
    g.h.Step(8);
    EXPECT_TRUE(g.h.App().Screenshot(Out(std::string("l31_") + s.name + "_hit.png")));
    g.WaitKnockedOut(1);
    g.Swing(-1);
    g.h.Step(20);
    EXPECT_TRUE(g.h.App().Screenshot(Out(std::string("l31_") + s.name + "_star.png")));
  }
}

}  // namespace
