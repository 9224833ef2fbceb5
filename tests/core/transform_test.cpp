/*
 * Checks position, rotation and scale through a parent and child hierarchy. Each test that creates
 * objects declares an Engine first and keeps it to the end of the test. Expected values are worked
 * out by hand and compared within a tolerance.
 */
#include <gtest/gtest.h>

#include "engine/core/world.h"

using namespace engine;

namespace {

void ExpectNear(Vec3 a, Vec3 b, float eps = 1e-4f) {
  EXPECT_NEAR(a.x, b.x, eps);
  EXPECT_NEAR(a.y, b.y, eps);
  EXPECT_NEAR(a.z, b.z, eps);
}

TEST(Transform, EulerAnglesRoundTripInTheUsualRange) {
  struct Case {
    Vec3 in, out;
  } cases[] = {
      {{0, 0, -21}, {0, 0, 339}}, {{0, 180, 0}, {0, 180, 0}}, {{0, 0, 90}, {0, 0, 90}},
      {{30, 40, 50}, {30, 40, 50}}, {{0, 0, 360}, {0, 0, 0}},
  };
  // Angles come back from 0 up to 360, so -21 is expected as 339 and 360 as 0.
  for (auto& c : cases) ExpectNear(Quat::Euler(c.in).EulerAngles(), c.out, 1e-2f);
}

TEST(Transform, MirrorAboutYFlipsXAndChildrenFollowTheirParent) {
  Engine engine;
  SceneObject* parent = CreateObject("p");
  SceneObject* child = CreateObject("c", parent);
  child->transform().SetLocalPosition({2, 1, 0});
  parent->transform().SetPosition({10, 0, 0});
  parent->transform().SetEulerAngles({0, 180, 0});
  // The half turn about Y makes (2, 1, 0) into (-2, 1, 0); adding the parent's (10, 0, 0) gives
  // (8, 1, 0).
  ExpectNear(child->transform().Position(), {8, 1, 0});
  parent->transform().SetEulerAngles({0, 0, 90});
  parent->transform().SetLocalScale({2, 2, 1});
  // Scale applies before rotation: (2, 1, 0) doubles to (4, 2, 0), the quarter turn makes it (-2,
  // 4, 0), and the parent's position gives (8, 4, 0).
  ExpectNear(child->transform().Position(), {8, 4, 0});
}

TEST(Transform, ReparentKeepsWorldPositionWhenAskedAndRefusesCycles) {
  Engine engine;
  SceneObject* a = CreateObject("a");
  SceneObject* b = CreateObject("b");
  a->transform().SetPosition({5, 5, 0});
  a->transform().SetLocalScale({2, 2, 1});
  b->transform().SetPosition({7, 5, 0});
  b->transform().SetParent(&a->transform(), true);
  ExpectNear(b->transform().Position(), {7, 5, 0});
  // The offset in the world is 2 and the parent's scale is 2, so the local x is 1.
  ExpectNear(b->transform().LocalPosition(), {1, 0, 0});
  ExpectNear(b->transform().LossyScale(), {1, 1, 1});
  b->transform().SetParent(nullptr, false);
  // Detaching with false keeps the local values, so the local (1, 0, 0) is now the world position.
  ExpectNear(b->transform().Position(), {1, 0, 0});
  b->transform().SetParent(&a->transform());
  a->transform().SetParent(&b->transform());  // would be a cycle
  EXPECT_EQ(a->transform().Parent(), nullptr);
  EXPECT_EQ(a->transform().Find("b"), &b->transform());
}

TEST(Transform, DegenerateScaleInvertsWithoutNaN) {
  Engine engine;
  SceneObject* a = CreateObject("a");
  a->transform().SetLocalScale({0, 0, 0});
  // A zero scale has no reciprocal; a plain division here would spread infinities or NaN into the
  // result.
  Vec3 p = a->transform().InverseTransformPoint({1, 1, 0});
  EXPECT_FALSE(std::isnan(p.x));
  SceneObject* b = CreateObject("b");
  b->transform().SetParent(&a->transform(), true);
  EXPECT_FALSE(std::isnan(b->transform().LocalScale().x));
}

}  // namespace
