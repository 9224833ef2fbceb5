// Point, circle and ray queries, the depth-aware pick, and the debug outlines.
#include "tests/physics/physics_fixture.h"

#include <algorithm>
#include <cmath>

namespace physics_test {
namespace {

// Places colliders at known spots and depths, then checks which ones the Physics2D queries return
// and in what order. Names turns results into object names without sorting them, so a comparison
// covers order as well as content. Most scenes are bodyless 2 x 2 boxes made by At, which reach
// one unit from their centre; this is where the expected distances come from. Several tests query
// straight after changing a transform, with no frame in between.
class Queries : public PhysicsTest {
 protected:
  // Box places the object at depth 0, so the full position is set again to apply z.
  SceneObject* At(const std::string& name, Vec3 pos, int layer = kDefault, bool trigger = false) {
    SceneObject* o = Box(name, pos.xy(), {2, 2}, layer, Body::None, trigger);
    o->transform().SetPosition(pos);
    return o;
  }
  static std::vector<std::string> Names(const std::vector<Collider2D*>& v) {
    std::vector<std::string> out;
    for (auto* c : v) out.push_back(c->sceneObject().Name());
    return out;
  }
  static std::vector<std::string> Names(const std::vector<RaycastHit2D>& v) {
    std::vector<std::string> out;
    for (auto& h : v) out.push_back(h.object->Name());
    return out;
  }
};

// Results are sorted by rising z: -1, -1, 1, 2, 3. The ignored, disabled and inactive boxes lie at
// z = -5, so any of them that slipped through would show up at the front.
TEST_F(Queries, PointQueriesReturnEveryColliderUnderThePointNearestTheCameraFirst) {
  At("far", {0, 0, 3});
  At("near", {0, 0, -1});
  At("middle", {0, 0, 1}, kGoal, true);
  At("near too", {0, 0, -1}, kPlayer);  // same depth as "near": creation order decides
  // Its centre is 0.5 from the queried point and its radius is 1, so the point is inside. The
  // builder leaves z at 0, hence the second position.
  SceneObject* body = Circle("body", {0.5f, 0}, 1, kBad, Body::Kinematic);
  body->transform().SetPosition({0.5f, 0, 2});
  At("ignored", {0, 0, -5}, kIgnoreRaycast);
  At("disabled", {0, 0, -5})->GetComponent<Collider2D>()->SetEnabled(false);
  At("inactive", {0, 0, -5})->SetActive(false);
  SceneObject* edge = CreateObject("edge");
  edge->AddComponent<EdgeCollider2D>()->SetPoints({{-1, 0}, {1, 0}});  // no inside
  Frame();

  const std::vector<std::string> all = {"near", "near too", "middle", "body", "far"};
  EXPECT_EQ(Names(Physics2D::OverlapPointAll({0, 0})), all);
  EXPECT_EQ(Physics2D::OverlapPoint({0, 0})->sceneObject().Name(), "near");
  // A zero direction is the same point query; every hit starts inside, at distance 0.
  auto hits = Physics2D::RaycastAll({0, 0}, {0, 0}, 1);
  EXPECT_EQ(Names(hits), all);
  for (auto& h : hits) {
    EXPECT_EQ(h.distance, 0);
    EXPECT_EQ(h.point, Vec2(0, 0));
  }
  RaycastHit2D first = Physics2D::Raycast({0, 0}, {0, 0}, 1);
  ASSERT_TRUE(first);
  EXPECT_EQ(first.object->Name(), "near");
  // The mask leaves just the circle, the one object here that has a body to report.
  EXPECT_EQ(Physics2D::Raycast({0, 0}, {0, 0}, 1, Layers::Mask(kBad)).rigidbody, body->GetComponent<Rigidbody2D>());

  // Each mask is tried on both query types, which must agree. A mask of 0 matches nothing, and
  // AllLayers brings back the ignored layer but not the disabled or inactive boxes.
  struct MaskCase {
    unsigned mask;
    std::vector<std::string> expected;
  } masks[] = {
      {Layers::Mask(kGoal), {"middle"}},
      {Layers::Mask(kPlayer) | Layers::Mask(kDefault), {"near", "near too", "far"}},
      {Layers::Mask(kIgnoreRaycast), {"ignored"}},  // only when asked for
      {Physics2D::AllLayers, {"ignored", "near", "near too", "middle", "body", "far"}},
      {0, {}},
  };
  for (auto& m : masks) {
    SCOPED_TRACE(m.mask);
    EXPECT_EQ(Names(Physics2D::OverlapPointAll({0, 0}, m.mask)), m.expected);
    EXPECT_EQ(Names(Physics2D::RaycastAll({0, 0}, {0, 0}, 1, m.mask)), m.expected);
  }
  // A miss is a null collider for overlap queries and a result that tests false for raycasts.
  EXPECT_EQ(Physics2D::OverlapPoint({10, 10}), nullptr);
  EXPECT_FALSE(Physics2D::Raycast({10, 10}, {0, 0}, 1));
}

TEST_F(Queries, RaysReportEveryColliderCrossedInDistanceOrder) {
  At("start", {0, 0, 0});
  At("second", {5, 0, 0});
  At("first", {3, 0.5f, 0}, kGoal, true);
  At("beyond", {20, 0, 0});
  At("aside", {5, 5, 0});
  Frame();
  // The direction has length 2 but distances still come out in world units: "first" begins at x =
  // 3 - 1 = 2 and "second" at x = 5 - 1 = 4. "beyond" begins at 19, past the limit of 15, and
  // "aside" lies above the ray.
  auto hits = Physics2D::RaycastAll({0, 0}, {2, 0}, 15);
  ASSERT_EQ(Names(hits), (std::vector<std::string>{"start", "first", "second"}));
  EXPECT_EQ(hits[0].distance, 0);  // starts inside
  EXPECT_NEAR(hits[1].distance, 2, 0.02f);
  EXPECT_NEAR(hits[1].point.x, 2, 0.02f);
  EXPECT_NEAR(hits[1].normal.x, -1, 1e-3f);
  EXPECT_NEAR(hits[2].distance, 4, 0.02f);
  // Without a limit "beyond" joins the other three.
  EXPECT_EQ(Names(Physics2D::RaycastAll({0, 0}, {1, 0}, Physics2D::Infinity)).size(), 4u);
  EXPECT_EQ(Names(Physics2D::RaycastAll({-3, 0}, {1, 0}, 15, Layers::Mask(kGoal))),
            (std::vector<std::string>{"first"}));
  // The nearest edge is that of "start" at x = -1, two units away, so a ray of 1.5 falls short.
  EXPECT_EQ(Physics2D::Raycast({-3, 0}, {1, 0}, 1.5f).collider, nullptr);
  // Straight up through "second" and on to "aside".
  EXPECT_EQ(Names(Physics2D::RaycastAll({5, -3}, {0, 1}, 10)), (std::vector<std::string>{"second", "aside"}));

  // Created after the valid queries so that it sees only the bad ones. Each of the four must
  // return nothing and log one line at warning level or above.
  LogCapture logs;
  EXPECT_TRUE(Physics2D::RaycastAll({NAN, 0}, {1, 0}).empty());
  EXPECT_TRUE(Physics2D::RaycastAll({0, 0}, {1, 0}, -1).empty());
  EXPECT_TRUE(Physics2D::OverlapCircleAll({0, 0}, NAN).empty());
  EXPECT_TRUE(Physics2D::OverlapPointAll({INFINITY, 0}).empty());
  EXPECT_EQ(logs.lines.size(), 4u);
}

TEST_F(Queries, RayIntersectionPicksTheFirstColliderAlongTheRay) {
  At("deep", {0, 0, 5});
  At("shallow", {0, 0, 1}, kGoal);
  At("middle", {0, 0, 3}, kPlayer);
  At("behind the camera", {0, 0, -20});
  At("ignore raycast", {0, 0, 0}, kIgnoreRaycast);
  Frame();
  // The x and y lie inside all the boxes at the origin, so depth alone decides the order.
  Vec3 camera{0.2f, 0.3f, -10};
  RaycastHit2D hit = Physics2D::GetRayIntersection(camera, {0, 0, 1});
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit.object->Name(), "shallow");
  // Measured along the ray from z = -10 to the plane at z = 1.
  EXPECT_NEAR(hit.distance, 11, 1e-4f);
  EXPECT_EQ(hit.point, Vec2(0.2f, 0.3f));
  EXPECT_EQ(Names(Physics2D::GetRayIntersectionAll(camera, {0, 0, 1}, Physics2D::Infinity, Physics2D::AllLayers)),
            (std::vector<std::string>{"shallow", "middle", "deep"}));
  EXPECT_EQ(Physics2D::GetRayIntersection(camera, {0, 0, 1}, Physics2D::Infinity, Layers::Mask(kPlayer)).object->Name(),
            "middle");
  // "shallow" is 11 away: a limit of 12 reaches it and the limit of 10 below does not.
  EXPECT_EQ(Physics2D::GetRayIntersection(camera, {0, 0, 1}, 12).object->Name(), "shallow");
  EXPECT_FALSE(Physics2D::GetRayIntersection(camera, {0, 0, 1}, 10));
  // A slanted ray meets each plane at its own x: at z = 1 it is at x = 11, past "shallow".
  SceneObject* off = At("off axis", {11, 0, 1});
  EXPECT_EQ(Physics2D::GetRayIntersection({0, 0, -10}, {1, 0, 1}).collider, off->GetComponent<Collider2D>());
  EXPECT_FALSE(Physics2D::GetRayIntersection(camera, {1, 0, 0}));  // parallel to every plane
}

TEST_F(Queries, OverlapCircleFindsTheGroundUnderTheFeetOnTheGroundMask) {
  Box("ground", {0, 0}, {10, 1}, kGround);
  Box("platform", {0, 3}, {2, 0.5f}, kObject);
  SceneObject* cat = Circle("cat", {0, 1.5f}, 0.5f, kPlayer, Body::Dynamic);
  unsigned groundMask = Layers::Mask(kGround) | Layers::Mask(kObject);
  Frame(30);
  // Centre minus radius gives the lowest point of the circle. After landing this is close to the
  // ground's top at y = 0.5, so a small circle there touches both.
  Vec2 feet = cat->transform().Position().xy() - Vec2(0, 0.5f);
  EXPECT_EQ(Physics2D::OverlapCircle(feet, 0.1f, groundMask)->sceneObject().Name(), "ground");
  // Without a mask the cat finds itself too, which is why ground checks need one. Both lie at
  // depth 0 and come in creation order.
  EXPECT_EQ(Names(Physics2D::OverlapCircleAll(feet, 0.1f)), (std::vector<std::string>{"ground", "cat"}));
  EXPECT_EQ(Physics2D::OverlapCircle(feet, 0.1f, Layers::Mask(kObject)), nullptr);
  // At about y = 1.5 the circle is clear of the ground and of the platform, whose underside is at
  // 2.75. The cat is there but not in the mask.
  EXPECT_EQ(Physics2D::OverlapCircle(feet + Vec2(0, 1), 0.1f, groundMask), nullptr);
  // A radius of 0 is valid and acts as a point: 2.8 lies within the platform's 2.75 to 3.25.
  EXPECT_EQ(Physics2D::OverlapCircle({0, 2.8f}, 0, groundMask)->sceneObject().Name(), "platform");
}

TEST_F(Queries, QueriesSeeObjectsMovedOrCreatedWhilePhysicsIsFrozen) {
  SceneObject* button = At("button", {0, 0, 0});
  SceneObject* ball = Circle("ball", {5, 5}, 0.5f, kDefault, Body::Dynamic);
  Frame();
  // With time stopped, the queries below can't rely on a physics step to pick up the moves, and no
  // frame runs before them either.
  Time::SetTimeScale(0);
  button->transform().SetPosition({-3, 0, 0});
  ball->transform().SetPosition({3, 0, 0});
  SceneObject* popup = At("popup", {0, 4, 0});
  EXPECT_EQ(Physics2D::OverlapPoint({-3, 0}), button->GetComponent<Collider2D>());
  EXPECT_EQ(Physics2D::OverlapPoint({3, 0}), ball->GetComponent<Collider2D>());
  EXPECT_EQ(Physics2D::OverlapPoint({0, 4}), popup->GetComponent<Collider2D>());
  Frame(10);
  // Ten frozen frames neither let the dynamic ball fall nor put it back where it was before the
  // move.
  EXPECT_EQ(ball->transform().Position(), Vec3(3, 0, 0));
  // The scale is set through a static call, so it is restored for whatever runs next.
  Time::SetTimeScale(1);
}

TEST_F(Queries, DebugOutlinesAreOffByDefaultAndTraceEveryColliderInTheWorld) {
  EXPECT_FALSE(Physics2D::DebugDrawEnabled());
  SceneObject* box = Box("box", {2, 0}, {2, 1});
  box->transform().SetLocalScale({2, 1, 1});
  SceneObject* ball = Circle("ball", {0, 5}, 1, kDefault, Body::Dynamic);
  Box("goal", {-5, 0}, {1, 1}, kGoal, Body::None, true);
  Box("gone", {9, 9}, {1, 1})->SetActive(false);
  Frame();
  // Read after the frame, because the dynamic ball may have moved during it.
  Vec2 ballCenter = ball->transform().Position().xy();
  auto near = [](Vec2 p, Vec2 q) { return Vec2::Distance(p, q) < 1e-4f; };
  // The box is 4 x 1 after scaling, centred on x = 2.
  const Vec2 corners[] = {{0, -0.5f}, {4, -0.5f}, {4, 0.5f}, {0, 0.5f}};
  auto isCorner = [&](Vec2 p) { return std::any_of(std::begin(corners), std::end(corners), [&](Vec2 c) { return near(p, c); }); };
  int boxLines = 0, circleLines = 0, triggerLines = 0, other = 0;
  Physics2D::ForEachDebugLine([&](Vec2 a, Vec2 b, Color c) {
    // Sorts each line into the first group that fits: both ends on box corners, then an end one
    // radius from the ball's centre, then the trigger colour. The goal is far from both other
    // shapes, so its four sides are counted by colour.
    if (isCorner(a) && isCorner(b)) ++boxLines;
    else if (std::abs(Vec2::Distance(b, ballCenter) - 1) < 1e-3f) ++circleLines;
    else if (c == Color{1, 0.85f, 0.2f}) ++triggerLines;
    else ++other;
  });
  EXPECT_EQ(boxLines, 4);
  EXPECT_EQ(triggerLines, 4);
  // A lower bound only, so the circle may be drawn with more segments.
  EXPECT_GE(circleLines, 16);
  EXPECT_EQ(other, 0);  // nothing of the inactive box
  Physics2D::SetDebugDraw(true);
  EXPECT_TRUE(Physics2D::DebugDrawEnabled());
  // Switched off again because the flag is set through a static call and this test expects to find
  // it off.
  Physics2D::SetDebugDraw(false);
}

}  // namespace
}  // namespace physics_test
