// "Eliminate the enemies" on every screen shape: each place an alien can start is in sight and
// clear of the menu button. Pictures of a game in progress for looking at by eye (not run by
// default):
//   build/bin/tests_minigames --gtest_also_run_disabled_tests --gtest_filter='Level23Screens.DISABLED*'
// writes l23_<shape>_start.png and _firing.png into $L23_PICTURES (default /tmp).
#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/render/sprite_renderer.h"
#include "level23_fixture.h"

using namespace l23;

namespace {

struct Shape {
  const char* name;
  int width, height;
};
constexpr Shape kShapes[] = {{"4x3", 1024, 768}, {"16x9", 1280, 720}, {"20x9", 1600, 720}, {"21x9", 1680, 720}};

// Boxes overlap when their centres are closer than the sum of their half sizes on both axes; z is
// ignored. The comparison is strict, so boxes that only touch do not count: half widths 1 and 2
// with centres 3 apart give false.
bool Overlap(const engine::Bounds& a, const engine::Bounds& b) {
  return std::abs(a.center.x - b.center.x) < a.extents.x + b.extents.x &&
         std::abs(a.center.y - b.center.y) < a.extents.y + b.extents.y;
}

TEST(Level23Screens, EveryStartingPlaceIsInSightAndClearOfTheMenuButton) {
  for (const Shape& s : kShapes) {
    SCOPED_TRACE(s.name);
    Game g("Hard", 1, true, WorldRunContext{}, s.width, s.height);
    g.Frame(30);
    BaseLevelController* level = g.h.Controller();
    ASSERT_NE(level->_menuObject.Get(), nullptr);
    const float left = level->GetBorderLeft()->transform().Position().x;
    const float right = level->GetBorderRight()->transform().Position().x;
    const float top = level->GetBorderTop()->transform().Position().y;
    const float bottom = level->GetBorderBottom()->transform().Position().y;
    auto* menu = level->_menuObject->GetComponentInChildren<engine::SpriteRenderer>();
    ASSERT_NE(menu, nullptr);
    const engine::Bounds button = menu->WorldBounds();
    // front() on an empty vector is undefined, so the test stops here if there are no aliens.
    ASSERT_FALSE(g.Aliens().empty());
    Alien23* alien = g.Aliens().front();
    // A copy of one alien's box: only its size matters, since the loop recentres it on each
    // starting place and the alien itself never moves.
    engine::Bounds b = alien->_sprite->WorldBounds();
    // The two sides are written out here while the heights come from the controller, so a change
    // to the starting x must be repeated by hand.
    for (float x : {-12.f, 12.f}) {
      for (float y : Level23Controller::kHeights) {
        SCOPED_TRACE("alien at (" + std::to_string(x) + ", " + std::to_string(y) + ")");
        b.center = {x, y, 0};
        // The whole sprite must fit, not just its centre; an edge exactly on a border passes.
        EXPECT_GE(b.Min().x, left);
        EXPECT_LE(b.Max().x, right);
        EXPECT_GE(b.Min().y, bottom);
        EXPECT_LE(b.Max().y, top);
        EXPECT_FALSE(Overlap(b, button));
      }
    }
  }
}

std::filesystem::path Out(const std::string& name) {
  const char* dir = std::getenv("L23_PICTURES");
  return std::filesystem::path(dir ? dir : "/tmp") / name;
}

TEST(Level23Screens, DISABLED_StartAndFiringOnEveryShape) {
  for (const Shape& s : kShapes) {
    const std::string at = std::string("l23_") + s.name;
    Game g("Hard", 3, true, WorldRunContext{}, s.width, s.height);
    g.h.StepSeconds(1.2f);
    EXPECT_TRUE(g.h.App().Screenshot(Out(at + "_start.png")));
    // The result is ignored because the picture is wanted whether or not every alien has been
    // shot.
    g.ShootThemAll(Steer::Keys, 5);
    g.h.StepSeconds(0.3f);
    EXPECT_TRUE(g.h.App().Screenshot(Out(at + "_firing.png")));
  }
}

}  // namespace
