// The enlarged touch target that drags a small object, and the goal star's entrance.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "engine/core/layers.h"
#include "engine/core/world.h"
#include "engine/physics/collider2d.h"
#include "engine/platform/app.h"
#include "engine/render/sprite_renderer.h"
#include "game/GameSetup.h"
#include "game/Helpers/SceneObjectHelper.h"
#include "game/Levels/GoalStar.h"
#include "game/Levels/ISceneObjectCollider.h"
#include "game/Levels/Kit/ObjectDef.h"
#include "game/Levels/Kit/SceneFrame.h"
#include "game/Levels/SceneObjectToIncreaseCollider.h"
#include "tests/support/held.h"

using namespace game;
using engine::SceneObject;
using engine::TouchPhase;
using engine::Vec3;

namespace {

// A small draggable thing that records what its wrapper tells it.
class Pebble : public engine::Behaviour, public ISceneObjectCollider {
 public:
  // The default bounds are wide enough not to limit a drag. A test may narrow them after the scene
  // is built, which works only as long as the wrapper asks for the bounds during the drag and does
  // not keep early copies.
  float minX = -100, maxX = 100, minY = -100, maxY = 100;
  // These are counters and not flags, so that a repeated selection or release can be told from a
  // single one.
  int selected = 0, unselected = 0;
  float BoundMinReachedY() override { return minY; }
  float BoundMaxReachedY() override { return maxY; }
  float BoundMinReachedX() override { return minX; }
  float BoundMaxReachedX() override { return maxX; }
  void OnObjectSelected() override { ++selected; }
  void OnObjectUnselected() override { ++unselected; }
};

// `slots` is how many fingers can hold the object at once, and `rotate` makes the wrapper turn
// along the drag.
struct Spec {
  Vec3 at;
  int slots = 2;
  bool rotate = false;
};

// The scene builder fills `pebbles` and `wrappers` from `specs`, and it may run while `app` is
// being constructed. Those three members must stay declared before `app`, or the builder would use
// vectors that do not exist yet.
struct Scene {
  std::vector<Spec> specs;
  std::vector<testsupport::Held<Pebble>> pebbles;
  std::vector<testsupport::Held<SceneObjectToIncreaseCollider>> wrappers;
  engine::HeadlessApp app;

  explicit Scene(std::vector<Spec> s)
      : specs(std::move(s)),
        app(
            [] {
              engine::AppOptions o;
              o.scene = "S";
              return o;
            }(),
            [this](engine::Engine& e) {
              SetUpGame(e);
              e.RegisterScene("S", [this] {
                MakeSceneFrame();
                for (const Spec& spec : specs) {
                  // The 0.2 by 0.1 box, enlarged ten times, becomes 2 by 1. The wrapper thus
                  // reaches 1 unit to each side and 0.5 up and down, and the touch points in the
                  // tests are chosen against those distances.
                  SceneObject* o = MakeObject({.name = "Pebble", .position = spec.at, .collider = Fit::Box,
                                               .colliderSize = {0.2f, 0.1f}});
                  auto* p = o->AddComponent<Pebble>();
                  pebbles.emplace_back(p);
                  // Both vectors grow once per spec in the same pass, so index i names a pebble
                  // and its own wrapper.
                  wrappers.emplace_back(
                      SceneObjectHelper::AddSceneObjectToIncreaseCollider(o, p, 10, spec.slots, spec.rotate));
                }
              });
            }) {
    app.Step(2);
  }
  // This is the wrapper's position. The drag moves the wrapper, and the pebble follows as its
  // child.
  Vec3 At(size_t i) { return wrappers[i]->transform().Position(); }
};

TEST(EnlargedCollider, WrapsTheObjectWithATenTimesLargerBoxUnderAUniqueName) {
  Scene s({{{1, 2, 0}}, {{-3, 0, 0}}});
  std::set<std::string> names;
  for (size_t i = 0; i < 2; ++i) {
    SceneObjectToIncreaseCollider* w = s.wrappers[i];
    EXPECT_EQ(w->sceneObject().Layer(), engine::Layers::NameToLayer("ObjectCanOverlap"));
    auto* box = w->sceneObject().GetComponent<engine::BoxCollider2D>();
    ASSERT_NE(box, nullptr);
    EXPECT_NEAR(box->Size().x, 2, 1e-4);
    EXPECT_NEAR(box->Size().y, 1, 1e-4);
    EXPECT_EQ(s.pebbles[i]->transform().Parent(), &w->transform());
    // There is one entry per slot, and -1 marks a free one.
    EXPECT_EQ(w->_touchIds, (std::vector<int>{-1, -1}));
    names.insert(w->sceneObject().Name());
  }
  EXPECT_NEAR(s.At(0).x, 1, 1e-5);
  EXPECT_EQ(names.size(), 2u);
}

// A move of 1 is expected to carry the wrapper 2.4. In the third case both axes would pass their
// upper bound, so x stops at 1.5 and y at 0.5; the fourth case does the same with the lower
// bounds.
TEST(EnlargedCollider, TheFirstFingerDragsTwoAndAHalfTimesItsMoveWithinTheBounds) {
  struct Case {
    Vec3 move;
    float minX, maxX, minY, maxY;
    Vec3 expected;
  };
  const Case cases[] = {
      {{1, 0, 0}, -100, 100, -100, 100, {2.4f, 0, 0}},
      {{0, -1, 0}, -100, 100, -100, 100, {0, -2.4f, 0}},
      {{1, 1, 0}, -100, 1.5f, -100, 0.5f, {1.5f, 0.5f, 0}},   // clamped above
      {{-1, -1, 0}, -2, 100, -1, 100, {-2, -1, 0}},           // clamped below
  };
  for (const Case& c : cases) {
    Scene s({{{0, 0, 0}}});
    s.pebbles[0]->minX = c.minX, s.pebbles[0]->maxX = c.maxX, s.pebbles[0]->minY = c.minY, s.pebbles[0]->maxY = c.maxY;
    s.app.TouchDownWorld(1, {0.5f, 0.2f, 0});  // off the pebble, inside its wrapper
    s.app.Step();
    EXPECT_EQ(s.pebbles[0]->selected, 1);
    for (int i = 1; i <= 4; ++i) {
      // Each position is computed from the start point and not from the previous step, so the
      // fourth step lands on the full move without added rounding.
      s.app.TouchMoveWorld(1, Vec3{0.5f, 0.2f, 0} + c.move * (i / 4.0f));
      s.app.Step();
    }
    EXPECT_NEAR(s.At(0).x, c.expected.x, 0.02f);
    EXPECT_NEAR(s.At(0).y, c.expected.y, 0.02f);
    EXPECT_EQ(s.At(0).z, 0);
    // The finger is lifted at the origin and not where the drag ended, so the position has to be
    // checked before this call.
    s.app.TouchUpWorld(1, {});
    s.app.Step();
    EXPECT_EQ(s.pebbles[0]->unselected, 1);
  }
}

TEST(EnlargedCollider, ExtraFingersHoldWithoutDraggingAndTheObjectIsSelectedOnce) {
  Scene s({{{0, 0, 0}, 2}});
  Pebble* p = s.pebbles[0];
  // The app numbers fingers from 0 in the order they come down.
  s.app.TouchDownWorld(0, {0, 0, 0});
  s.app.TouchDownWorld(1, {0.3f, 0, 0});
  s.app.TouchDownWorld(2, {-0.3f, 0, 0});  // no slot left: ignored
  s.app.Step();
  EXPECT_EQ(s.wrappers[0]->_touchIds, (std::vector<int>{0, 1}));
  EXPECT_EQ(p->selected, 1) << "a second finger on the same object is not a second selection";
  // The second finger moves: nothing is dragged.
  s.app.TouchMoveWorld(1, {0.8f, 0, 0});
  // Finger 1 goes from 0.3 to 0.8 while finger 0 holds the first slot. Only the finger in the
  // first slot drags.
  s.app.Step();
  EXPECT_NEAR(s.At(0).x, 0, 1e-4);
  // The first lifts: still held, and the second finger drags from where it is now.
  s.app.TouchUpWorld(0, {0, 0, 0});
  s.app.Step();
  EXPECT_EQ(p->unselected, 0);
  // Finger 1 has moved up from the second slot to the first, which makes it the dragging finger.
  EXPECT_EQ(s.wrappers[0]->_touchIds, (std::vector<int>{1, -1}));
  s.app.TouchMoveWorld(1, {1.3f, 0, 0});
  s.app.Step();
  // The drag counts from 0.8, where finger 1 was when it took over: 0.5 times 2.4 is 1.2. Counting
  // from 0.3, where it came down, would give 2.4.
  EXPECT_NEAR(s.At(0).x, 1.2f, 0.02f);
  s.app.TouchUpWorld(1, {1.3f, 0, 0});
  s.app.Step();
  EXPECT_EQ(p->unselected, 1);
  EXPECT_EQ(s.wrappers[0]->_touchIds, (std::vector<int>{-1, -1}));
}

TEST(EnlargedCollider, WithOneSlotASecondFingerWaitsUntilTheFirstLifts) {
  Scene s({{{0, 0, 0}, 1}});
  s.app.TouchDownWorld(0, {0, 0, 0});
  s.app.Step();
  s.app.TouchDownWorld(1, {0.2f, 0, 0});
  s.app.Step();
  EXPECT_EQ(s.wrappers[0]->_touchIds, (std::vector<int>{0}));
  // Finger 1 is still down at this point. A slot is taken only when a touch begins, so a finger
  // that was turned away does not move in when the slot becomes free.
  s.app.TouchUpWorld(0, {0, 0, 0});
  s.app.Step();
  EXPECT_EQ(s.wrappers[0]->_touchIds, (std::vector<int>{-1})) << "the waiting finger was turned away";
  EXPECT_EQ(s.pebbles[0]->unselected, 1);
  // Lifted and put down again, it takes the object.
  s.app.TouchUpWorld(1, {0.2f, 0, 0});
  s.app.Step();
  s.app.TouchDownWorld(1, {0.2f, 0, 0});
  s.app.Step();
  // The check asks only that the slot is taken, so it does not depend on the number the app gives
  // to the finger when it comes down again.
  EXPECT_NE(s.wrappers[0]->_touchIds[0], -1);
  EXPECT_EQ(s.pebbles[0]->selected, 2);
}

TEST(EnlargedCollider, OfTwoOverlappingWrappersTheNearerTakesTheTouch) {
  Scene s({{{0, 0, 0}, 1}, {{1, 0, 0}, 1}});
  // The boxes span -1 to 1 and 0 to 2 in x, so both contain 0.7. The centres are 0.7 and 0.3 away,
  // and the second wrapper wins.
  s.app.TouchDownWorld(1, {0.7f, 0, 0});
  s.app.Step();
  EXPECT_EQ(s.pebbles[0]->selected, 0);
  EXPECT_EQ(s.pebbles[1]->selected, 1);
  // The point 0.2 is nearer to the first wrapper, and the second one has its only slot taken
  // already.
  s.app.TouchDownWorld(2, {0.2f, 0, 0});
  s.app.Step();
  EXPECT_EQ(s.pebbles[0]->selected, 1);
  // A touch outside both boxes takes nothing.
  s.app.TouchUpWorld(1, {});
  s.app.TouchUpWorld(2, {});
  s.app.Step();
  s.app.TouchDownWorld(3, {0, 4, 0});
  s.app.Step();
  EXPECT_EQ(s.pebbles[0]->selected + s.pebbles[1]->selected, 2);
}

TEST(EnlargedCollider, ACancelledFingerLetsGoLikeALiftedOne) {
  Scene s({{{0, 0, 0}, 1}});
  s.app.TouchDownWorld(0, {0, 0, 0});
  s.app.Step();
  // The cancel goes straight to the wrapper, so the app still counts touch 0 as down. That is why
  // the next touch uses another id.
  s.wrappers[0]->HandleTouch(0, {}, TouchPhase::Canceled);
  EXPECT_EQ(s.pebbles[0]->unselected, 1);
  EXPECT_EQ(s.wrappers[0]->_touchIds, (std::vector<int>{-1}));
  s.app.TouchDownWorld(2, {0, 0, 0});
  s.app.Step();
  EXPECT_EQ(s.pebbles[0]->selected, 2) << "the object can be taken again";
}

TEST(EnlargedCollider, TurnsAlongTheDragOnlyPastAQuarterUnit) {
  Scene s({{{0, 0, 0}, 1, true}});
  s.app.TouchDownWorld(1, {0, 0, 0});
  s.app.Step();
  s.app.TouchMoveWorld(1, {0.2f, 0, 0});
  s.app.Step();
  EXPECT_NEAR(s.wrappers[0]->transform().Up().y, 1, 1e-4) << "too short to turn";
  // This step alone is only 0.2, but the finger is now 0.4 from where it came down, so short moves
  // must add up before the turn.
  s.app.TouchMoveWorld(1, {0.4f, 0, 0});
  s.app.Step();
  Vec3 up = s.wrappers[0]->transform().Up();
  EXPECT_NEAR(up.x, 1, 1e-3);
  EXPECT_NEAR(up.y, 0, 1e-3);
  s.app.TouchMoveWorld(1, {0.4f, -0.5f, 0});
  s.app.Step();
  up = s.wrappers[0]->transform().Up();
  // The direction is taken from the point of the last turn, (0.4, 0), which gives straight down.
  // Measured from the first touch it would be about (0.62, -0.78).
  EXPECT_NEAR(up.x, 0, 1e-3);
  EXPECT_NEAR(up.y, -1, 1e-3);
}

TEST(GoalStarEntrance, FadesInGrowingThenPulsesBetweenNineAndTwelveTenths) {
  engine::HeadlessApp app(
      [] {
        engine::AppOptions o;
        o.scene = "S";
        return o;
      }(),
      [](engine::Engine& e) {
        SetUpGame(e);
        e.RegisterScene("S", [] {
          MakeSceneFrame();
          MakeObject({.name = "Star", .sprite = "Objects/goal"})->AddComponent<GoalStar>();
        });
      });
  app.Step();
  testsupport::Held<SceneObject> star = engine::Find("Star");
  auto* sprite = star->GetComponent<engine::SpriteRenderer>();
  EXPECT_LT(sprite->GetColor().a, 0.2f);
  app.Step(45);  // 0.75 s
  EXPECT_NEAR(sprite->GetColor().a, 1, 1e-3);
  EXPECT_NEAR(star->transform().LocalScale().x, 1.2f, 0.01f);
  // The checks are 60 frames apart, so they land near opposite ends of the pulse, first at 0.9 and
  // then at 1.2. The tolerance is wider here than in the last check because the scale is still
  // moving.
  app.Step(60);  // the first shrink has ended
  EXPECT_NEAR(star->transform().LocalScale().x, 0.9f, 0.02f);
  app.Step(60);
  EXPECT_NEAR(star->transform().LocalScale().x, 1.2f, 0.02f);
  app.Step(60 * 20);  // ten pulses and done
  // The pulse comes to rest at the large end, so the scale can be checked closely.
  EXPECT_NEAR(star->transform().LocalScale().x, 1.2f, 1e-3);
  EXPECT_FALSE(star->GetComponent<GoalStar>()->Pulse.IsActive());
}

}  // namespace
