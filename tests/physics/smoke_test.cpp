/*
 * Drops a dynamic ball onto a ground box and checks its resting height and the collision callbacks
 * recorded over 120 frames.
 */
#include "tests/physics/physics_fixture.h"

namespace physics_test {
namespace {
class Smoke : public PhysicsTest {};
TEST_F(Smoke, BallLandsOnGround) {
  Box("ground", {0, 0}, {10, 1}, kGround);
  SceneObject* ball = Circle("ball", {0, 3}, 0.5f, kPlayer, Body::Dynamic);
  auto* rec = ball->AddComponent<Recorder>();
  Frame(120);
  // The ground's top at 0.5 plus the ball's radius of 0.5 gives 1.0.
  EXPECT_NEAR(ball->transform().Position().y, 1.0f, 0.05f);
  EXPECT_EQ(rec->Count("CollisionEnter", "ground"), 1);
  EXPECT_EQ(rec->Count("CollisionExit"), 0);
  EXPECT_GT(rec->Count("CollisionStay"), 10);
}
}  // namespace
}  // namespace physics_test
