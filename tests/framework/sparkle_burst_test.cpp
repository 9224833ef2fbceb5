// The catch celebration of the mini-game kit: a ring of sparkles that flies out, fades and
// leaves nothing behind.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/world.h"
#include "engine/render/sprite_renderer.h"
#include "game/GameSetup.h"
#include "game/Levels/Kit/SparkleBurst.h"

namespace {

using engine::Vec3;

std::vector<engine::SpriteRenderer*> Sparkles() {
  std::vector<engine::SpriteRenderer*> out;
  for (auto* r : engine::FindObjectsOfType<engine::SpriteRenderer>())
    if (r->sceneObject().Name() == "sparkle") out.push_back(r);
  return out;
}

TEST(SparkleBurst, ARingFliesOutToItsReachFadesAndIsGone) {
  engine::Engine e;
  game::SetUpGame(e);
  const Vec3 at{2, -1, 0};
  e.RegisterScene("S", [&] { game::SparkleBurst(at, 42, 6, 2.0f); });
  e.LoadSceneNow("S");
  e.RunFrame(0);
  ASSERT_EQ(Sparkles().size(), 6u);
  for (auto* s : Sparkles()) {
    EXPECT_EQ(s->SortingOrder(), 42);
    EXPECT_NE(s->GetSprite(), nullptr) << "the sparkle sprite is found";
  }

  for (int i = 0; i < 33; ++i) e.RunFrame(1.0 / 60);  // past the 0.5 s flight
  std::vector<engine::SpriteRenderer*> flying = Sparkles();
  ASSERT_EQ(flying.size(), 6u);
  Vec3 sum{};
  for (auto* s : flying) {
    Vec3 p = s->transform().Position();
    EXPECT_NEAR(Vec3::Distance(p, at), 2.0f, 1e-3) << "each one at the reach";
    sum = sum + (p - at);
  }
  EXPECT_NEAR(sum.x, 0, 1e-3) << "spread evenly round the point";
  EXPECT_NEAR(sum.y, 0, 1e-3);

  for (int i = 0; i < 20; ++i) e.RunFrame(1.0 / 60);  // the 0.25 s fade and a frame more
  EXPECT_TRUE(Sparkles().empty()) << "nothing left in the scene";
}

}  // namespace
