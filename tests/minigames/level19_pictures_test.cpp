// Pictures of a game in progress, for looking at by eye (not run by default):
//   build/bin/tests_minigames --gtest_also_run_disabled_tests --gtest_filter='Level19Pictures.*'
// writes l19_<shape>_start.png, l19_<shape>_traffic.png and l19_<shape>_star.png into
// $L19_PICTURES (default /tmp), on 16:9, 4:3 and 20:9.
#include <cstdlib>
#include <filesystem>
#include <string>

#include "level19_fixture.h"

using namespace l19;

namespace {

std::filesystem::path Out(const std::string& name) {
  const char* dir = std::getenv("L19_PICTURES");
  return std::filesystem::path(dir ? dir : "/tmp") / name;
}

TEST(Level19Pictures, DISABLED_StartTrafficAndTheStarOnThreeShapes) {
  struct Shape {
    const char* name;
    int w, h;
    const char* variant;
  };
  for (const Shape& s : {Shape{"16x9", 1280, 720, "Medium"}, Shape{"4x3", 1024, 768, "Hard2"},
                         Shape{"20x9", 1600, 720, "Hard"}}) {
    Game g(s.variant, 2, WorldRunContext{}, s.w, s.h);
    g.h.StepSeconds(0.8f);
    EXPECT_TRUE(g.h.App().Screenshot(Out(std::string("l19_") + s.name + "_start.png")));
    Driver d;
    g.Drive(d, 4);
    EXPECT_TRUE(g.h.App().Screenshot(Out(std::string("l19_") + s.name + "_traffic.png")));
    // Just before the star arrives.
    for (int f = 0; f < 60 * 60 && !g.h.Outcome(); ++f) {
      bool close = false;
      for (auto& v : g.level->Vehicles())
        if (v && v->IsStar && std::abs(v->transform().Position().x - g.BananaAt(0).x) < 3.5f) close = true;
      if (close) break;
      d(g.h.App());
      g.h.Step();
    }
    EXPECT_TRUE(g.h.App().Screenshot(Out(std::string("l19_") + s.name + "_star.png")));
  }
}

}  // namespace
