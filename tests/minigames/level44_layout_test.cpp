// The layout of "Avoid the alien dogs" on screen shapes from 4:3 to 21:9: the cat's whole way
// round stays on the screen and clear of the menu button, and the dogs' limits stand just
// outside every edge.
#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/world.h"
#include "engine/render/sprite_renderer.h"
#include "level44_fixture.h"

using namespace l44;

namespace {

TEST(Level44Layout, TheCatsWayRoundIsOnEveryScreenShapeClearOfTheMenuButtonWithTheLimitsJustOutside) {
  struct Shape {
    int w, h;
  } shapes[] = {{1024, 768}, {1280, 720}, {1600, 720}, {2520, 1080}};
  for (const Shape& s : shapes) {
    SCOPED_TRACE(std::to_string(s.w) + "x" + std::to_string(s.h));
    Game g("Special", 1, true, RecordRun(), s.w, s.h);
    g.CatCollider()->SetEnabled(false);
    g.h.StepSeconds(1.5f);  // the menu button is in
    const float left = g.level->GetBorderLeft()->transform().Position().x;
    const float right = g.level->GetBorderRight()->transform().Position().x;
    const float bottom = g.level->GetBorderBottom()->transform().Position().y;
    const float top = g.level->GetBorderTop()->transform().Position().y;
    engine::SpriteRenderer* menu = g.level->_menuObject ? g.level->_menuObject->GetComponent<engine::SpriteRenderer>() : nullptr;
    ASSERT_NE(menu, nullptr);
    const engine::Bounds button = menu->WorldBounds();
    // Once round with the keys, the cat's picture and the platform's checked all the way.
    g.h.Key(engine::Keys::A, true);
    for (int f = 0; f < 60 * 3; ++f) {
      g.Frame();
      for (engine::SpriteRenderer* r : {g.platform->Cat.Get(), g.platform->Renderer.Get()}) {
        const engine::Bounds b = r->WorldBounds();
        EXPECT_GE(b.Min().x, left);
        EXPECT_LE(b.Max().x, right);
        EXPECT_GE(b.Min().y, bottom);
        EXPECT_LE(b.Max().y, top);
        const bool overlaps = b.Min().x < button.Max().x && b.Max().x > button.Min().x && b.Min().y < button.Max().y &&
                              b.Max().y > button.Min().y;
        EXPECT_FALSE(overlaps) << "under the menu button";
      }
    }
    g.h.Key(engine::Keys::A, false);
    for (const char* name : {"LimitLeft", "LimitRight", "LimitTop", "LimitBottom"}) {
      SceneObject* limit = engine::Find(name);
      ASSERT_NE(limit, nullptr) << name;
      const Vec3 at = limit->transform().Position();
      const float gap = std::min({std::abs(at.x - left), std::abs(at.x - right), std::abs(at.y - bottom),
                                  std::abs(at.y - top)});
      EXPECT_NEAR(gap, level44::kLimitGap + level44::kLimitThickness / 2, 1e-3f) << name;
    }
  }
}

}  // namespace
