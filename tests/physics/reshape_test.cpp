// Shapes that change size every frame (a ring closing in, a platform stretched by a tween) are
// reshaped in place: no fixtures made anew while they keep their pieces, contacts as if they
// had been, and rebuilt as usual when the pieces change.
#include "tests/physics/physics_fixture.h"

#include <cmath>

namespace physics_test {
namespace {

class Reshape : public PhysicsTest {};

// An open arc of radius 1 round the origin with a gap at +x.
std::vector<Vec2> Arc() {
  std::vector<Vec2> points;
  for (int a = 30; a <= 330; a += 10) points.push_back({std::cos(a * kDeg2Rad), std::sin(a * kDeg2Rad)});
  return points;
}

TEST_F(Reshape, AClosingRingSweepsOverWhatItMeetsOnceAndGoesAtNothing) {
  Physics2D::SetGravity({0, 0});
  SceneObject* ring = CreateObject("ring");
  ring->SetLayer(kBad);
  auto* edge = ring->AddComponent<EdgeCollider2D>();
  edge->SetPoints(Arc());
  // Two kinematic walkers on the circle of radius 3: one facing the arc, one in its gap.
  SceneObject* hit = Circle("hit", {-3, 0}, 0.3f, kPlayer, Body::Kinematic);
  SceneObject* spared = Circle("spared", {3, 0}, 0.3f, kPlayer, Body::Kinematic);
  auto* hitLog = hit->AddComponent<Recorder>();
  auto* sparedLog = spared->AddComponent<Recorder>();
  ring->transform().SetLocalScale({5, 5, 1});
  Frame();
  ASSERT_TRUE(edge->InWorld());
  const uint64_t made = PhysicsWorld::Get().FixturesMade();
  float s = 5;
  int frames = 0;
  while (s > 0) {
    ring->transform().SetLocalScale({s, s, 1});
    Frame();
    ++frames;
    if (s > 0.01f) {
      const Bounds b = edge->GetBounds();
      ASSERT_NEAR(b.extents.y, s * std::sin(90 * kDeg2Rad), 0.02f * s + 0.012f) << s;
      ASSERT_NEAR(b.center.x - b.extents.x, -s, 0.02f * s + 0.012f) << s;
    }
    s -= 0.025f;
  }
  ring->transform().SetLocalScale({0, 0, 1});
  Frame();
  EXPECT_FALSE(edge->InWorld());
  EXPECT_EQ(hitLog->Count("CollisionEnter", "ring"), 1);
  EXPECT_EQ(hitLog->Count("CollisionExit", "ring"), 1);
  EXPECT_EQ(sparedLog->Count("CollisionEnter", "ring"), 0);
  EXPECT_EQ(PhysicsWorld::Get().ContactCount(), 0);
  // Reshaped, not made again, while all 31 segments were there; only the last, tiny frames,
  // whose segments weld together, built afresh.
  EXPECT_LT(PhysicsWorld::Get().FixturesMade() - made, 31u * 20) << frames << " frames";
  // Grown again from nothing, it is back.
  ring->transform().SetLocalScale({2, 2, 1});
  Frame();
  EXPECT_TRUE(edge->InWorld());
}

TEST_F(Reshape, AStretchedPlatformKeepsWhatRestsOnItAndAKindChangeStillRebuilds) {
  SceneObject* ground = Box("ground", {0, 0}, {2, 0.5f}, kGround);
  SceneObject* crate = Box("crate", {0, 0.55f}, {0.5f, 0.5f}, kObject, Body::Dynamic);
  auto* seen = crate->AddComponent<Recorder>();
  Frame(30);
  ASSERT_EQ(seen->Count("CollisionEnter", "ground"), 1);
  const uint64_t made = PhysicsWorld::Get().FixturesMade();
  for (int i = 0; i < 120; ++i) {
    ground->transform().SetLocalScale({1 + 0.02f * i, 1 + 0.002f * i, 1});
    Frame();
  }
  EXPECT_EQ(PhysicsWorld::Get().FixturesMade(), made) << "the box was made anew";
  EXPECT_EQ(seen->Count("CollisionEnter", "ground"), 1) << "the crate lost its footing";
  EXPECT_EQ(seen->Count("CollisionExit", "ground"), 0);
  EXPECT_NEAR(crate->transform().Position().y, 0.25f * 1.24f + 0.25f, 0.03f) << "it rides the thickening box";
  // Made a trigger, the ground is built anew and the crate falls through it.
  ground->GetComponent<BoxCollider2D>()->SetTrigger(true);
  Frame(40);
  EXPECT_GT(PhysicsWorld::Get().FixturesMade(), made);
  EXPECT_EQ(seen->Count("CollisionExit", "ground"), 1);
  EXPECT_LT(crate->transform().Position().y, 0);
}

}  // namespace
}  // namespace physics_test
