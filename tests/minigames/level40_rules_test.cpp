// The rules of "Release at the right time" one by one: a touch opens the ball's basket once,
// the baskets carry the ball while they slide and keep off the screen's edges, a ball falling
// back into a goal is one goal, and the countdown opens the basket by itself on time.
#include <algorithm>
#include <string>

#include "engine/physics/collider2d.h"
#include "game/Models/SoundManager.h"
#include "game/Testing/SoundTesting.h"
#include "level40_fixture.h"
#include "tests/support/recorded_haptics.h"

using namespace l40;

namespace {

bool AnyColliderOn(const Basket40Controller& basket) {
  for (engine::Collider2D* c : basket.sceneObject().GetComponentsInChildren<engine::Collider2D>(true))
    if (c->Enabled()) return true;
  return false;
}

TEST(Level40Rules, ATouchBeforeTheFirstLandingDropsTheBallIntoNothingAndLoses) {
  Game g("Medium");
  testsupport::Held<Basket40Controller> first = g.level->CurrentBasket.Get();
  g.Frame();
  g.Touch();
  g.Frame();
  EXPECT_TRUE(first->isRemoved);
  EXPECT_FALSE(AnyColliderOn(*first));
  EXPECT_TRUE(g.h.StepUntilFinished(5));
  EXPECT_EQ(g.h.Outcome(), false);
  EXPECT_EQ(g.level->GetHitGoalCount(), 0);
  EXPECT_EQ(g.h.FinalCount(), 0);
}

TEST(Level40Rules, ASecondTouchDuringTheFallLeavesTheTargetClosed) {
  Game g("Medium");
  ASSERT_TRUE(g.WaitForGoals(1));
  testsupport::Held<Basket40Controller> from = g.level->CurrentBasket.Get();
  testsupport::Held<Basket40Controller> target = g.level->_nextBasket.Get();
  g.Touch();
  g.Frame(3);
  g.Touch();
  g.Frame(3);
  EXPECT_TRUE(from->isRemoved);
  EXPECT_FALSE(target->isRemoved);
  EXPECT_TRUE(AnyColliderOn(*target));
  // The ball is caught by it, and then a touch opens it.
  ASSERT_TRUE(g.WaitForGoals(2));
  EXPECT_EQ(g.level->CurrentBasket.Get(), target.Get());
  g.Touch();
  g.Frame();
  EXPECT_TRUE(target->isRemoved);
}

TEST(Level40Rules, ABallThatLeavesAGoalAndFallsBackInIsOneGoal) {
  Game g("Medium");
  ASSERT_TRUE(g.WaitForGoals(1));
  testsupport::Held<Basket40Controller> target = g.level->_nextBasket.Get();
  for (int bounce = 0; bounce < 2; ++bounce) {
    // Lifted out of the goal by hand and dropped back into the same basket.
    const Vec3 at = g.BallAt();
    g.Ball()->transform().SetPosition({at.x, at.y + 1.5f, at.z});
    g.Frame(50);
  }
  EXPECT_EQ(g.level->GetHitGoalCount(), 1);
  EXPECT_EQ(g.level->_nextBasket.Get(), target.Get());
  EXPECT_FALSE(g.h.Outcome().has_value());
}

TEST(Level40Rules, SlidingBasketsCarryTheBallAndTurnTwoUnitsFromTheEdges) {
  // 21:9, 16:9 and 4:3: the edges are where the screen puts them.
  const struct {
    int w, h;
  } shapes[] = {{2520, 1080}, {1280, 720}, {1024, 768}};
  for (const auto& shape : shapes) {
    SCOPED_TRACE(std::to_string(shape.w) + "x" + std::to_string(shape.h));
    Game g("Hard", 3, WorldRunContext{}, shape.w, shape.h);
    // Up to the third goal, from which the ball's basket slides too.
    ASSERT_FALSE(g.PlayToWin(30, 3));
    ASSERT_TRUE(g.WaitForGoals(3));
    testsupport::Held<Basket40Controller> carrier = g.level->CurrentBasket.Get();
    testsupport::Held<Basket40Controller> target = g.level->_nextBasket.Get();
    const float hi = BorderX(*g.level, true) - Basket40Controller::kBorderMargin;
    const float lo = BorderX(*g.level, false) + Basket40Controller::kBorderMargin;
    float minX = 1e9f, maxX = -1e9f, worstOffset = 0, maxBodySpeed = 0;
    bool turned = false;
    const bool startRight = carrier->DirectionRight;
    // Until its countdown is nearly over.
    for (int i = 0; i < 150 && !carrier->isRemoved; ++i) {
      g.Frame();
      for (Basket40Controller* b : {carrier.Get(), target.Get()}) {
        minX = std::min(minX, b->transform().Position().x);
        maxX = std::max(maxX, b->transform().Position().x);
      }
      turned |= carrier->DirectionRight != startRight;
      // Moved by the physics step, at its sliding speed, not set frame by frame.
      maxBodySpeed = std::max(maxBodySpeed, std::abs(carrier->GetComponent<engine::Rigidbody2D>()->Velocity().x));
      worstOffset = std::max(worstOffset, std::abs(g.BallAt().x - carrier->transform().Position().x));
      ASSERT_GT(g.BallAt().y, carrier->transform().Position().y) << "the ball fell out, frame " << i;
    }
    EXPECT_GT(carrier->moveSpeed, 15);
    EXPECT_NEAR(maxBodySpeed, carrier->moveSpeed, 0.01f);
    EXPECT_TRUE(turned) << "a fast basket crosses the screen in well under a second";
    // Inside the walls all along.
    EXPECT_LT(worstOffset, layout::kBasketInnerHalfWidth);
    // A frame's travel past the turning point at most.
    const float step = 25 * kFrame;
    EXPECT_GE(minX, lo - step);
    EXPECT_LE(maxX, hi + step);
  }
}

TEST(Level40Rules, TheCountdownOpensTheBasketByItselfAndShortensEveryThirdGoal) {
  Game g("Medium");
  ASSERT_TRUE(g.WaitForGoals(1));
  testsupport::Held<Basket40Controller> first = g.level->CurrentBasket.Get();
  const float half = g.level->_halfTimeCounter;
  EXPECT_FLOAT_EQ(half, 1.5f);
  // A second's wait, the walls shrinking, then the floor.
  const int opensAfter = static_cast<int>((Level40Controller::kCounterWait + 2 * half) * 60);
  g.Frame(opensAfter - 20);
  EXPECT_FALSE(first->isRemoved);
  g.Frame(30);
  EXPECT_TRUE(first->isRemoved);
  // Both still at x = 0: the ball drops into the second basket.
  ASSERT_TRUE(g.WaitForGoals(2));

  // From goal n on, the halves last what the count says; never under 0.39 s.
  const struct {
    int goals;
    float before, after;
  } cases[] = {{3, 1.5f, 1.4f}, {4, 1.4f, 1.4f}, {6, 0.45f, 0.39f}, {9, 0.39f, 0.39f}, {12, 3.5f, 3}};
  for (const auto& c : cases) {
    SCOPED_TRACE("goal " + std::to_string(c.goals));
    g.level->_hitGoalCount = c.goals;
    g.level->_halfTimeCounter = c.before;
    g.level->CheckIncreaseSpeed();
    EXPECT_NEAR(g.level->_halfTimeCounter, c.after, 1e-5f);
  }
}

TEST(Level40Rules, EachGoalTicksOnceAndTheStarBasketPlaysTheCoin) {
  testsupport::RecordedHaptics recorded;
  Game g("Medium", 1, WorldRunContext{}, 1280, 720, true);
  ASSERT_TRUE(g.WaitForGoals(1));
  auto ticks = [&] {
    return std::count_if(recorded.calls->calls.begin(), recorded.calls->calls.end(), [](const auto& c) {
      return c.call == engine::RecordingHaptics::Call::Haptic && c.type == engine::HapticType::LightImpact;
    });
  };
  EXPECT_EQ(ticks(), 1);
  // Dropped back into the same goal: no second tick.
  const Vec3 at = g.BallAt();
  g.Ball()->transform().SetPosition({at.x, at.y + 1.5f, at.z});
  g.Frame(50);
  EXPECT_EQ(ticks(), 1);

  ASSERT_TRUE(testkit::SilenceAllClipsBut(*SoundManager::Instance.Get(), &SoundManager::Coin));
  ASSERT_TRUE(g.PlayToWin());
  EXPECT_EQ(g.h.Outcome(), true);
  EXPECT_TRUE(SoundManager::Instance->EffectsSource->IsPlaying());
  EXPECT_EQ(ticks(), 5) << "one a goal, the winning one included";
}

}  // namespace
