// The rules of "Swallow apples, avoid poisons": one finger holds the mouth, balls land on their
// beat and are handled once, a bounced apple loses when it lands, the win follows the last
// ball, and the record variant speeds up volley after volley.
#include <cmath>
#include <set>

#include "engine/core/world.h"
#include "game/Helpers/LayerHelper.h"
#include "game/Levels/Level42/Hint42.h"
#include "game/Models/SoundManager.h"
#include "game/Testing/SoundTesting.h"
#include "level42_fixture.h"
#include "tests/support/recorded_haptics.h"

using namespace l42;

TEST(Level42Rules, OneFingerHoldsTheMouthOthersChangeNothing) {
  Game g("Easy");
  ASSERT_FALSE(g.cat->_isEating);
  g.h.TouchDownWorld(1, {0, 0, 0});
  g.h.Step();
  EXPECT_TRUE(g.cat->_isEating);
  const int holder = g.level->_touchId;
  EXPECT_NE(holder, -1);
  EXPECT_EQ(g.cat->Renderer->GetSprite(), g.cat->_eatSprite);
  // A second finger comes and goes: the first still holds the mouth open.
  g.h.TouchDownWorld(2, {3, 2, 0});
  g.h.Step();
  g.h.TouchUpWorld(2, {3, 2, 0});
  g.h.Step();
  EXPECT_TRUE(g.cat->_isEating);
  EXPECT_EQ(g.level->_touchId, holder);
  g.h.TouchUpWorld(1, {0, 0, 0});
  g.h.Step();
  EXPECT_FALSE(g.cat->_isEating);
  EXPECT_EQ(g.level->_touchId, -1);
  EXPECT_EQ(g.cat->Renderer->GetSprite(), g.cat->_sitSprite);
  // The next finger down takes the mouth.
  g.h.TouchDownWorld(2, {3, 2, 0});
  g.h.Step();
  EXPECT_TRUE(g.cat->_isEating);
  EXPECT_NE(g.level->_touchId, -1);
}

TEST(Level42Rules, EveryBallReachesTheCatOnItsBeatAndCountsOnce) {
  for (const char* variant : {"Easy", "Hard", "Special"}) {
    SCOPED_TRACE(variant);
    Game g(variant, 7);
    int checked = 0;
    for (int f = 0; f < 60 * 12 && !g.h.Outcome(); ++f) {
      std::vector<engine::Ref<Ball42Controller>> flying;
      for (Ball42Controller* b : engine::FindObjectsOfType<Ball42Controller>())
        if (!b->Handled) flying.emplace_back(b);
      g.Frame(Right);
      for (auto& b : flying)
        if (b && b->Handled) {
          // The contact comes as the ball meets the mouth, a frame or so before its end.
          EXPECT_NEAR(g.Now(), b->ArrivalTime, 0.06f);
          ++checked;
        }
    }
    EXPECT_GE(checked, 7);
    EXPECT_EQ(g.cat->_currentRecord, g.handled);
  }
}

TEST(Level42Rules, ABallWhoseFlightIsLongerThanItsTimeStillWaitsATenthFirst) {
  Game g("Easy");
  g.h.Step();
  // A volley whose first arrival is due at once: every ball waits 0.1 s, then flies.
  g.dog->_initialWaitTime = 0;
  const int before = g.dog->BallsMade();
  std::set<Ball42Controller*> flying;
  for (Ball42Controller* b : engine::FindObjectsOfType<Ball42Controller>())
    if (b->sceneObject().ActiveInHierarchy()) flying.insert(b);
  const float start = g.Now();
  g.dog->StartThrowingBalls(1);
  ASSERT_EQ(g.dog->BallsMade(), before + 1);
  Ball42Controller* ball = nullptr;
  for (Ball42Controller* b : engine::FindObjectsOfType<Ball42Controller>())
    if (b->sceneObject().ActiveInHierarchy() && !flying.count(b)) ball = b;
  ASSERT_NE(ball, nullptr);
  EXPECT_NEAR(ball->ArrivalTime - start, 0.1f + Throw42Controller::FlightSeconds(ball->Direction), 1e-3f);
  auto* sprite = ball->sceneObject().GetComponent<engine::SpriteRenderer>();
  ASSERT_NE(sprite, nullptr);
  EXPECT_FALSE(sprite->Enabled()) << "hidden until it is thrown";
  g.h.StepSeconds(0.12f);
  EXPECT_TRUE(sprite->Enabled());
}

TEST(Level42Rules, ABouncedAppleFlashesAtOnceAndLosesWhenItLands) {
  for (uint64_t seed : {1, 2, 3, 4}) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    Game g("Medium", seed);
    // Right until the first apple, which it lets bounce off.
    bool bounced = false;
    engine::Ref<Ball42Controller> apple;
    for (int f = 0; f < 60 * 20 && !bounced; ++f) {
      Ball42Controller* next = NextBall();
      if (next && !next->IsPoison) apple = next;
      g.Frame(Shut);
      bounced = apple && apple->Handled;
      ASSERT_FALSE(g.h.Outcome().has_value());
    }
    ASSERT_TRUE(bounced);
    const float at = g.Now();
    const int record = g.cat->_currentRecord;
    EXPECT_TRUE(g.cat->_isLost);
    EXPECT_TRUE(g.cat->_isFinish);
    // Poisons still kept out meanwhile no longer count.
    ASSERT_TRUE(g.h.StepUntilFinished(3));
    EXPECT_EQ(g.h.Outcome(), false);
    EXPECT_NEAR(g.Now() - at, Player42Controller::BounceSeconds(apple->Direction), 0.05f);
    EXPECT_EQ(g.h.Run()->LatestWinResult, record);
    // Landed on the ground left of the cat.
    EXPECT_LT(apple->transform().Position().x, g.cat->transform().Position().x - 2.4f);
  }
}

TEST(Level42Rules, ASwallowedPoisonLosesAtOnceAndTheVolleyEndNoLongerWins) {
  for (uint64_t seed : {1, 2, 3, 4}) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    Game g("Easy", seed);
    engine::Ref<Ball42Controller> poison;
    for (int f = 0; f < 60 * 20 && !g.h.Outcome(); ++f) {
      Ball42Controller* next = NextBall();
      if (next && next->IsPoison) poison = next;
      g.Frame(Open);
    }
    ASSERT_EQ(g.h.Outcome(), false);
    ASSERT_TRUE(poison && poison->Handled);
    EXPECT_TRUE(g.cat->_isLost);
    EXPECT_EQ(g.h.Run()->LatestResult, false);
  }
}

TEST(Level42Rules, ALastAppleBouncedOffLosesThoughTheVolleyEndsBeforeItLands) {
  int played = 0;
  for (uint64_t seed = 1; seed <= 12 && played < 3; ++seed) {
    Game g("Hard", seed);
    const int balls = g.dog->_numberBalls;
    Ball42Controller* last = nullptr;
    for (Ball42Controller* b : engine::FindObjectsOfType<Ball42Controller>())
      if (b->sceneObject().ActiveInHierarchy() && (!last || b->ArrivalTime > last->ArrivalTime)) last = b;
    ASSERT_NE(last, nullptr);
    if (last->IsPoison) continue;
    ++played;
    SCOPED_TRACE("seed " + std::to_string(seed));
    // Right for every ball but the last apple, which bounces off; the volley's end comes
    // before it lands, and must not turn the loss into a win.
    ASSERT_TRUE(g.Play([balls](const Ball42Controller& b, int handled) { return handled < balls - 1 && !b.IsPoison; }));
    EXPECT_EQ(g.h.Outcome(), false);
    EXPECT_EQ(g.h.Run()->LatestWinResult, balls - 1);
    EXPECT_FALSE(g.cat->Renderer->FlipX()) << "no victory dance";
  }
  EXPECT_EQ(played, 3);
}

TEST(Level42Rules, TheWinComesASpacingAndAPauseAfterTheLastArrivalAndTheCatDances) {
  Game g("Hard", 3);
  float last = 0;
  for (int f = 0; f < 60 * 20 && !g.h.Outcome(); ++f) {
    for (Ball42Controller* b : engine::FindObjectsOfType<Ball42Controller>()) last = std::max(last, b->ArrivalTime);
    g.Frame(Right);
  }
  ASSERT_EQ(g.h.Outcome(), true);
  // The last ball may land a frame before its beat; the win waits for the beat itself.
  EXPECT_NEAR(g.Now(), last + 0.36f + Throw42Controller::kWinPause, 0.05f);
  EXPECT_TRUE(g.cat->Renderer->FlipX());
  EXPECT_EQ(g.dog->Renderer->GetSprite(), g.dog->_normalSprite);
}

TEST(Level42Rules, EachSecondRecordVolleyHasOneBallMoreAndAShorterSpacingThatNeverRunsOut) {
  Game g("Special");
  g.h.Step();
  // After the first volley (started before the first frame).
  ASSERT_EQ(g.dog->_currentLoopCount, 1);
  struct Step {
    int balls;
    float spacing;
  };
  const Step expected[] = {{7, 0.34f}, {7, 0.34f}, {8, 0.33f}, {8, 0.33f}, {9, 0.32f}};
  for (const Step& e : expected) {
    g.dog->StartThrowingBalls(0);
    EXPECT_EQ(g.dog->_numberBalls, e.balls);
    EXPECT_NEAR(g.dog->_averageTimePlayerReceive, e.spacing, 1e-4f);
  }
  // Below 0.21 the spacing shrinks by half as much, and it never comes to nothing.
  g.dog->_averageTimePlayerReceive = 0.205f;
  g.dog->_currentLoopCount = 1;
  g.dog->StartThrowingBalls(0);
  EXPECT_NEAR(g.dog->_averageTimePlayerReceive, 0.2f, 1e-4f);
  for (int i = 0; i < 200; ++i) g.dog->StartThrowingBalls(0);
  EXPECT_GE(g.dog->_averageTimePlayerReceive, Throw42Controller::kLeastSpacing - 1e-6f);
}

TEST(Level42Rules, BelowAFifthOfASecondEveryArrivalIsOnItsBeat) {
  Game g("Special");
  g.dog->_averageTimePlayerReceive = 0.19f;
  for (int i = 0; i < 50; ++i) EXPECT_EQ(g.dog->AdditionalRandomTime(), 0.0f);
  g.dog->_averageTimePlayerReceive = 0.2f;
  bool jittered = false;
  for (int i = 0; i < 50; ++i) jittered = jittered || g.dog->AdditionalRandomTime() != 0;
  EXPECT_TRUE(jittered);
}

TEST(Level42Rules, EachThrowSoundsEachSafeBallBuzzesAndABounceThumps) {
  {
  testsupport::RecordedHaptics recorded;
  Game g("Easy", 2, WorldRunContext{}, 1280, 720, true);
  game::testkit::Ears throws(*SoundManager::Instance, &SoundManager::Throw);
  ASSERT_TRUE(throws.ok);
  for (int f = 0; f < 60 * 20 && !g.h.Outcome(); ++f) {
    g.Frame(Right);
    throws.Listen();
  }
  ASSERT_EQ(g.h.Outcome(), true);
  EXPECT_EQ(throws.heard, g.dog->BallsMade());
  int light = 0;
  for (const auto& c : recorded.calls->calls)
    light += c.call == engine::RecordingHaptics::Call::Haptic && c.type == engine::HapticType::LightImpact;
  EXPECT_EQ(light, g.handled);
  }
  Game lost("Easy", 2, WorldRunContext{}, 1280, 720, true);
  game::testkit::Ears hits(*SoundManager::Instance, &SoundManager::Hit);
  ASSERT_TRUE(hits.ok);
  for (int f = 0; f < 60 * 20 && !lost.cat->_isLost; ++f) {
    lost.Frame(Shut);
    hits.Listen();
  }
  EXPECT_EQ(hits.heard, 1);
}

TEST(Level42Rules, TheHoldHintOnlyBorrowsTheCatsPictureAndGoesOnTheFirstHold) {
  // Nobody touches: it shows the mouth opening and shutting, then leaves it shut before the
  // first ball lands.
  {
    Game g("Easy");
    auto* hint = engine::FindObjectOfType<Hint42>();
    ASSERT_NE(hint, nullptr);
    bool opened = false;
    for (int f = 0; f < 60 && hint->Showing(); ++f) {
      g.h.Step();
      opened = opened || g.cat->Renderer->GetSprite() == g.cat->_eatSprite;
      EXPECT_FALSE(g.cat->_isEating);
    }
    EXPECT_TRUE(opened);
    g.h.StepSeconds(Hint42::kShowSeconds);
    EXPECT_FALSE(hint->Showing());
    EXPECT_FALSE(hint->sceneObject().ActiveInHierarchy());
    EXPECT_EQ(g.cat->Renderer->GetSprite(), g.cat->_sitSprite);
  }
  // A hold while the hint's mouth is shut, and one while it is open: the player's mouth wins.
  for (float at : {0.2f, 0.6f}) {
    SCOPED_TRACE(at);
    Game g("Easy");
    auto* hint = engine::FindObjectOfType<Hint42>();
    g.h.StepSeconds(at);
    g.h.TouchDownWorld(kFinger, kTouch);
    g.h.Step(2);
    EXPECT_FALSE(hint->Showing());
    EXPECT_EQ(g.cat->Renderer->GetSprite(), g.cat->_eatSprite);
    g.h.StepSeconds(1);
    EXPECT_EQ(g.cat->Renderer->GetSprite(), g.cat->_eatSprite);
    g.h.TouchUpWorld(kFinger, kTouch);
    g.h.Step();
    EXPECT_EQ(g.cat->Renderer->GetSprite(), g.cat->_sitSprite);
  }
}
