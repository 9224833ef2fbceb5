// Pools of obstacles: copies made up front, handed out in creation order while free, grown on
// demand; the progress icons that fill up and win.
#include <gtest/gtest.h>

#include <vector>

#include "../support/held.h"
#include "engine/tween/tween.h"
#include "game/Testing/LogCapture.h"
#include "pooling_fixture.h"

using namespace game;
using engine::SceneObject;
using engine::Vec3;
using testsupport::Held;

namespace {

// Steps the harness once before a test touches the controller, and looks the controller up on
// every call instead of keeping a pointer.
struct PooledGame {
  PooledGame() : h(pooling::PooledLevel()) { h.Step(); }
  pooling::PooledProbe* c() const { return h.ControllerAs<pooling::PooledProbe>(); }
  MiniGameHarness h;
};

// A snapshot of raw pointers in the pool's own order; it does not follow later growth or removal,
// so tests take it again to see the current size.
std::vector<SceneObject*> Copies(BaseLevelControllerWithPooling& c) {
  std::vector<SceneObject*> out;
  for (const auto& r : c.GetObstacles()) out.push_back(r.Get());
  return out;
}

// With three copies, calls one to three return made[0] to made[2] and the fourth builds a new
// object, which lands at the back of the list and raises its size to 4.
TEST(Pool, ServesItsCopiesThenGrowsByOne) {
  PooledGame g;
  g.c()->InitializationPooling(3);
  std::vector<SceneObject*> made = Copies(*g.c());
  ASSERT_EQ(made.size(), 3u);
  for (SceneObject* copy : made) EXPECT_FALSE(copy->ActiveInHierarchy()) << "copies wait inactive";
  for (size_t i = 0; i < 3; ++i) {
    // Starts as the opposite of what is expected, so the check fails if GetObstacle leaves the
    // flag unwritten.
    bool isNew = true;
    SceneObject* got = g.c()->GetObstacle(isNew);
    EXPECT_EQ(got, made[i]) << "in creation order";
    EXPECT_FALSE(isNew);
    EXPECT_TRUE(got->ActiveInHierarchy());
  }
  bool isNew = false;
  SceneObject* fourth = g.c()->GetObstacle(isNew, Vec3{5, 1, 0});
  EXPECT_TRUE(isNew);
  ASSERT_NE(fourth, nullptr);
  EXPECT_TRUE(fourth->ActiveInHierarchy());
  EXPECT_EQ(fourth->transform().Position(), (Vec3{5, 1, 0}));
  EXPECT_EQ(Copies(*g.c()).size(), 4u);
  EXPECT_EQ(Copies(*g.c()).back(), fourth);
}

TEST(Pool, ReusesTheEarliestFreeCopyWhereItWasLeft) {
  PooledGame g;
  g.c()->InitializationPooling(3);
  std::vector<SceneObject*> made = Copies(*g.c());
  // All three are now in use, at x 0, 1 and 2, so only the copies deactivated below can be served
  // again.
  for (int i = 0; i < 3; ++i) g.c()->GetObstacle(Vec3{static_cast<float>(i), 2, 0});
  // made[2] is freed before made[1], so order of release and order of creation disagree, and the
  // result tells which one the pool follows.
  made[2]->SetActive(false);
  made[1]->transform().SetPosition({7, 7, 0});
  made[1]->SetActive(false);
  g.h.Step();

  bool isNew = true;
  SceneObject* again = g.c()->GetObstacle(isNew);
  EXPECT_EQ(again, made[1]) << "the earliest free copy, not the one freed first";
  EXPECT_FALSE(isNew);
  EXPECT_EQ(again->transform().Position(), (Vec3{7, 7, 0})) << "no position: it stays where it was left";
  EXPECT_EQ(g.c()->GetObstacle(Vec3{-4, 0, 0}), made[2]);
  EXPECT_EQ(made[2]->transform().Position(), (Vec3{-4, 0, 0}));
  EXPECT_EQ(Copies(*g.c()).size(), 3u);
}

// Only the parent is switched off; the copy's own flag is left alone, so being free must be judged
// by activity in the hierarchy.
TEST(Pool, ACopyUnderAnInactiveParentIsFree) {
  PooledGame g;
  g.c()->InitializationPooling(1);
  SceneObject* copy = g.c()->GetObstacle();
  SceneObject* holder = engine::CreateObject("Holder");
  copy->transform().SetParent(&holder->transform());
  holder->SetActive(false);
  bool isNew = true;
  EXPECT_EQ(g.c()->GetObstacle(isNew), copy);
  EXPECT_FALSE(isNew);
}

TEST(Pool, ADestroyedCopyIsNeverHandedOut) {
  PooledGame g;
  g.c()->InitializationPooling(2);
  std::vector<SceneObject*> made = Copies(*g.c());
  // made[0] is inactive and first in order, so it would be the next one served if the pool looked
  // at activity alone.
  engine::Destroy(made[0]);  // a mini-game that destroys instead of deactivating
  EXPECT_EQ(g.c()->GetObstacle(), made[1]) << "even before the destroy has run";
  g.h.Step();
  ASSERT_EQ(Copies(*g.c()).size(), 1u);
  bool isNew = false;
  // The one copy left, made[1], is still in use, so the pool has to grow.
  SceneObject* fresh = g.c()->GetObstacle(isNew);
  ASSERT_NE(fresh, nullptr);
  EXPECT_TRUE(isNew);
}

TEST(Pool, MisuseIsLoggedAndGivesNothing) {
  PooledGame g;
  testkit::LogCapture log;
  EXPECT_EQ(g.c()->GetObstacle(), nullptr);
  EXPECT_TRUE(g.c()->GetObstacles().empty());
  EXPECT_TRUE(log.Has("before InitializationPooling"));

  g.c()->Obstacle = "Test/NoSuchTemplate";
  g.c()->InitializationPooling(5);
  EXPECT_EQ(log.Count("cannot build its template"), 1) << "logged once, not once per copy";
  EXPECT_EQ(g.c()->GetObstacle(), nullptr);

  g.c()->Obstacle = pooling::kBox;
  // A negative count is logged, yet the pool still works afterwards: with no copies ready, the
  // first request builds one.
  g.c()->InitializationPooling(-3);
  EXPECT_TRUE(log.Has("asked for -3 copies"));
  bool isNew = false;
  EXPECT_NE(g.c()->GetObstacle(isNew), nullptr);
  EXPECT_TRUE(isNew);
}

TEST(ActorPool, HandsOutTheTemplatesActor) {
  MiniGameHarness h(pooling::PooledLevel(/*actors=*/true));
  h.Step();
  auto* c = h.ControllerAs<pooling::ActorPoolProbe>();
  c->InitializationPooling(2);
  ASSERT_EQ(c->GetObstacles().size(), 2u);
  BasePlayerController* first = c->GetObstacle(Vec3{1, 1, 0});
  ASSERT_NE(dynamic_cast<pooling::BoxActor*>(first), nullptr);
  EXPECT_EQ(first, c->GetObstacles()[0].Get());
  EXPECT_EQ(first->sceneObject().transform().Position(), (Vec3{1, 1, 0}));
  // Takes the second and last prepared copy, so the next call must build a third.
  c->GetObstacle();
  bool isNew = false;
  c->GetObstacle(isNew);
  EXPECT_TRUE(isNew);
  first->sceneObject().SetActive(false);
  EXPECT_EQ(c->GetObstacle(isNew), first);
  EXPECT_FALSE(isNew);

  // A template without the pooled actor gives nothing, and says why.
  testkit::LogCapture log;
  c->Obstacle = pooling::kBox;
  c->InitializationPooling(1);
  EXPECT_TRUE(log.Has("no actor of the pooled type"));
  EXPECT_EQ(c->GetObstacle(), nullptr);
}

TEST(HudPool, TheLastIconWinsAndLaterUpdatesChangeNothing) {
  MiniGameHarness h(pooling::PooledLevel());
  h.Step();
  Held<pooling::PooledProbe> c = h.ControllerAs<pooling::PooledProbe>();
  Held<engine::SpriteRenderer> first = c->HudItems[0].Get(), last = c->HudItems[2].Get();

  EXPECT_FALSE(c->HudUpdate());
  EXPECT_FALSE(c->HudUpdate());
  EXPECT_FALSE(c->IsFinish());
  // Gives the tweens started by the first two updates time to play; the third icon, not yet
  // reached, must keep its positive x scale.
  h.StepSeconds(0.8f);
  EXPECT_EQ(first->GetColor(), engine::Color::White()) << "a filled icon turns white";
  EXPECT_LT(first->sceneObject().transform().LocalScale().x, 0) << "and flips";
  EXPECT_GT(last->sceneObject().transform().LocalScale().x, 0);

  EXPECT_TRUE(c->HudUpdate());
  EXPECT_EQ(c->GetCompletedCount(), 3);
  EXPECT_TRUE(c->IsFinish());
  // Counted after the winning update rather than compared with zero, because tweens from that
  // update may still be running.
  int tweens = engine::Tween::ActiveCount();
  EXPECT_TRUE(c->HudUpdate());
  EXPECT_EQ(c->GetCompletedCount(), 3);
  EXPECT_EQ(engine::Tween::ActiveCount(), tweens) << "a fourth update tweens nothing";

  h.Step();
  EXPECT_EQ(h.Outcome(), std::optional<bool>(true));
  ASSERT_NE(h.Run(), nullptr);
  EXPECT_EQ(h.Run()->LatestResult, std::optional<bool>(true)) << "the win reaches the world run";
}

}  // namespace
