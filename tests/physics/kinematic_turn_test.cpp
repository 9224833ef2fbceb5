// Kinematic bodies turned through the simulation (MoveRotation), and dynamic bodies lying on
// them or held as their children.
#include "tests/physics/physics_fixture.h"

#include <algorithm>
#include <cmath>

namespace physics_test {
namespace {

class KinematicTurn : public PhysicsTest {};

TEST_F(KinematicTurn, MoveRotationArrivesInOneStepTheShortWayThenKeepsItsOwnSpin) {
  struct Case {
    const char* what;
    float spin;    // its own angular velocity, degrees a second
    float target;  // degrees from where it is
    float turned;  // degrees it turns in the step that moves it
  } cases[] = {
      {"a small turn", 0, 10, 10},
      {"the short way round", 0, 350, -10},
      {"from two turns round", 0, 725, 5},
      {"its own spin goes on after the move", 60, 20, 20},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SceneObject* plank = Box("plank", {1, 2}, {4, 0.5f}, kGround, Body::Kinematic);
    auto* rb = plank->GetComponent<Rigidbody2D>();
    rb->SetAngularVelocity(c.spin);
    Frame();
    const float before = rb->Rotation();
    rb->MoveRotation(before + c.target);
    Frame();
    EXPECT_NEAR(rb->Rotation() - before, c.turned, 0.01f);
    EXPECT_NEAR(DeltaAngle(before + c.turned, plank->transform().EulerAngles().z), 0, 0.01f);
    EXPECT_NEAR(rb->AngularVelocity(), c.spin, 0.001f);
    // It turns about its own position, which stays put.
    EXPECT_NEAR(rb->Position().x, 1, 1e-4f);
    EXPECT_NEAR(rb->Position().y, 2, 1e-4f);
    Frame();
    EXPECT_NEAR(rb->Rotation() - before, c.turned + c.spin / 60, 0.01f);
    Destroy(plank);
    Frame();
  }

  // Not a kinematic body, or not simulated yet: turned at once.
  SceneObject* loose = Box("loose", {0, 0}, {1, 1}, kDefault, Body::Dynamic);
  loose->GetComponent<Rigidbody2D>()->MoveRotation(30);
  EXPECT_NEAR(loose->transform().EulerAngles().z, 30, 1e-3f);
  LogCapture log;
  loose->GetComponent<Rigidbody2D>()->MoveRotation(std::nanf(""));
  EXPECT_TRUE(log.Contains("refusing rotation"));
  EXPECT_NEAR(loose->transform().EulerAngles().z, 30, 1e-3f);
}

// A ball lying on a plank that turns slowly, turned by MoveRotation every frame: it keeps in
// touch with the plank's surface (no hop, no push-out, no knock), whether or not it is held
// as the plank's child.
TEST_F(KinematicTurn, ABallOnASlowlyTurningPlankStaysOnItWithoutBouncing) {
  for (bool asChild : {false, true}) {
    SCOPED_TRACE(asChild ? "the ball a child of the plank" : "the ball on its own");
    constexpr float kHalfThickness = 0.2f, kRadius = 0.3f;
    SceneObject* plank = Box("plank", {0, 0}, {6, 2 * kHalfThickness}, kGround, Body::Kinematic);
    SceneObject* ball = Circle("ball", {0.4f, kHalfThickness + kRadius}, kRadius, kObject, Body::Dynamic);
    Frame(30);  // settled
    if (asChild) ball->transform().SetParent(&plank->transform(), true);
    auto* rb = plank->GetComponent<Rigidbody2D>();
    float angle = 0, lowest = 1, highest = -1, fastestOff = 0;
    for (int i = 0; i < 36; ++i) {
      angle += 30.0f / 60;  // 30 degrees a second
      rb->MoveRotation(angle);
      Frame();
      const Vec3 local = plank->transform().InverseTransformPoint(ball->transform().Position());
      const float gap = local.y - kHalfThickness - kRadius;
      lowest = std::min(lowest, gap);
      highest = std::max(highest, gap);
      const float turn = angle * kDeg2Rad;
      const Vec2 normal{-std::sin(turn), std::cos(turn)};
      const Vec2 v = ball->GetComponent<Rigidbody2D>()->Velocity();
      // The surface under the ball moves too: its speed along the normal is the turn rate
      // times the distance from the pivot.
      const float surface = 30 * kDeg2Rad * local.x;
      fastestOff = std::max(fastestOff, std::abs(v.x * normal.x + v.y * normal.y - surface));
    }
    EXPECT_NEAR(plank->transform().EulerAngles().z, 18, 0.01f);
    EXPECT_GT(lowest, 0) << "pushed into the plank";
    EXPECT_LT(highest, 0.02f) << "hopped off the plank";
    EXPECT_LT(fastestOff, 0.03f) << "bounced";
    const Vec3 local = plank->transform().InverseTransformPoint(ball->transform().Position());
    EXPECT_LT(std::abs(local.x), 1) << "still on the plank, near where it lay";
    EXPECT_EQ(ball->transform().Parent() == &plank->transform(), asChild);
    Destroy(plank);
    Destroy(ball);
    Frame();
  }
}

// A dynamic child keeps its own simulated pose when its parent's write-back moves it, also on
// a step where it did not move itself.
TEST_F(KinematicTurn, AStillDynamicChildIsNotCarriedOffByItsTurningParent) {
  SceneObject* arm = Box("arm", {0, 0}, {4, 0.2f}, kGround, Body::Kinematic);
  SceneObject* weight = Box("weight", {1.5f, 3}, {0.4f, 0.4f}, kObject, Body::Dynamic);
  auto* w = weight->GetComponent<Rigidbody2D>();
  w->SetGravityScale(0);
  w->SetFreezeRotation(true);
  weight->transform().SetParent(&arm->transform(), true);
  Frame();
  arm->GetComponent<Rigidbody2D>()->SetAngularVelocity(90);
  Frame(20);
  EXPECT_NEAR(weight->transform().Position().x, 1.5f, 1e-4f);
  EXPECT_NEAR(weight->transform().Position().y, 3, 1e-4f);
  EXPECT_NEAR(weight->transform().EulerAngles().z, 0, 1e-3f);
  EXPECT_NEAR(w->Position().x, 1.5f, 1e-4f);
}

}  // namespace
}  // namespace physics_test
