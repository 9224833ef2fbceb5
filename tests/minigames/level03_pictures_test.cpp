// Pictures of a game in progress, for looking at by eye (not run by default):
//   build/bin/tests_minigames --gtest_also_run_disabled_tests --gtest_filter='Level03Pictures.*'
// writes l03_<shape>_start.png, l03_<shape>_middle.png (a climber on its way down) and
// l03_<shape>_star.png (the star in sight) into $L03_PICTURES (default /tmp), for 16:9, 4:3
// and 20:9.
#include <cstdlib>
#include <filesystem>

#include "level03_fixture.h"

using namespace l03;

namespace {

std::filesystem::path Out(const std::string& name) {
  const char* dir = std::getenv("L03_PICTURES");
  return std::filesystem::path(dir ? dir : "/tmp") / name;
}

}  // namespace

TEST(Level03Pictures, DISABLED_StartMiddleAndTheStarOnThreeShapes) {
  struct Shape {
    const char* name;
    int w, h;
  } shapes[] = {{"16x9", 1280, 720}, {"4x3", 1024, 768}, {"20x9", 1600, 720}};
  for (const Shape& s : shapes) {
    Game g("RandomPlatformsMedium", 2, WorldRunContext{}, s.w, s.h);
    g.h.StepSeconds(0.5f);
    EXPECT_TRUE(g.h.App().Screenshot(Out(std::string("l03_") + s.name + "_start.png")));
    g.Play(Climber, 3.5f);
    EXPECT_TRUE(g.h.App().Screenshot(Out(std::string("l03_") + s.name + "_middle.png")));
    for (int f = 0; f < 60 * 20 && !g.h.Outcome(); ++f) {
      Climber(g.h.App());
      g.h.Step();
      SceneObject* star = g.level->StarObject();
      engine::Camera* cam = engine::Camera::Main();
      if (star && star->transform().Position().y > cam->transform().Position().y - cam->OrthographicSize() + 1.5f) break;
    }
    EXPECT_TRUE(g.h.App().Screenshot(Out(std::string("l03_") + s.name + "_star.png")));
  }
}
