// The rules of "Burst the bubbles" one by one: which bubbles hide the goal, how a bubble grows,
// what a burst does, two bubbles meeting, and the spawner on a crowded screen.
#include <cmath>

#include "engine/core/time.h"
#include "engine/haptics/haptics.h"
#include "game/Models/SoundManager.h"
#include "game/Testing/SoundTesting.h"
#include "level52_fixture.h"
#include "tests/support/recorded_haptics.h"

using namespace l52;

namespace {

// Seconds of level time, read twice and subtracted by the tests that measure how long something
// took.
double Now() { return engine::Time::TimeSinceLevelLoad(); }

// No bubble of its own comes: the test plants the ones it needs.
void HoldTheSpawner(Game& g) { g.level->_timeBeforeNewBubble = 1e6f; }

float Alpha(const Bubble52Controller* b) { return b->Renderer->GetColor().a; }

// Whether the bubble blinks (its alpha halved) within the next `seconds`.
bool Blinks(Game& g, const Bubble52Controller* b, float seconds = 0.15f) {
  // Looks before it steps, so a bubble that is already dim counts at once. The default 0.15 s
  // gives 9 frames, and the check after the loop covers the state left by the last step. The limit
  // of 0.75 lies midway between full alpha and the halved 0.5.
  for (int f = 0; f < static_cast<int>(seconds * 60); ++f) {
    if (Alpha(b) < 0.75f) return true;
    g.h.Step();
  }
  return Alpha(b) < 0.75f;
}

// Counts over the whole recording, so a caller notes the number first and compares the growth
// afterwards.
int LightImpacts(const engine::RecordingHaptics& haptics) {
  int n = 0;
  for (const auto& c : haptics.calls)
    n += c.call == engine::RecordingHaptics::Call::Haptic && c.type == engine::HapticType::LightImpact;
  return n;
}

}  // namespace

// Each variant runs its own spawner and the flags are collected by creation number. Forty bubbles
// go well past the highest threshold, 20, so both sides of it are seen.
TEST(Level52Rules, EveryBubbleFromTheThresholdOnHidesTheGoalAndNoneBefore) {
  struct Case {
    const char* variant;
    int firstGoal;  // 0: never
  } cases[] = {{"Easy", 16}, {"Medium", 18}, {"Hard", 20}, {"Special", 0}};
  for (const Case& c : cases) {
    Game g(c.variant, 7);
    std::vector<bool> star;  // by bubble, in creation order
    for (int f = 0; f < 60 * 30 && star.size() < 40; ++f) {
      g.h.Step();
      for (Bubble52Controller* b : Bubbles()) {
        // Sorting orders run from 1 in creation order, so the next bubble wanted has order size +
        // 1. With 15 flags stored, order 16 is taken and others are skipped, which records each
        // bubble once and in order.
        if (b->Renderer->SortingOrder() != static_cast<int>(star.size()) + 1) continue;
        star.push_back(b->IsStar());
        // Set aside unburst, so the spawner keeps a free screen.
        b->StopGrowing();
        b->sceneObject().SetActive(false);
      }
    }
    // Without all forty flags the loop below would check too little and could still pass.
    ASSERT_EQ(star.size(), 40u) << c.variant;
    for (size_t i = 0; i < star.size(); ++i) {
      // Index 14 in Easy is bubble 15 and must be plain; index 15 is bubble 16 and must hide the
      // goal. A threshold of 0 makes the whole row plain.
      const bool goal = c.firstGoal > 0 && static_cast<int>(i) + 1 >= c.firstGoal;
      EXPECT_EQ(star[i], goal) << c.variant << ": bubble " << i + 1;
    }
    EXPECT_FALSE(g.h.Outcome().has_value());
  }
}

TEST(Level52Rules, ABubbleWaitsHalfASecondThenGrowsAndReddensForFiveAndThenLoses) {
  Game g("Easy", 8);
  HoldTheSpawner(g);
  engine::Ref<Bubble52Controller> b = g.Plant({-3, 0, 0}, true);
  ASSERT_TRUE(b);
  const double start = Now();
  // Just short of the half-second wait, so neither size nor colour may have changed yet.
  g.h.StepSeconds(0.45f);
  EXPECT_NEAR(b->transform().LocalScale().x, Bubble52Controller::kStartScale, 1e-4f);
  EXPECT_EQ(b->Renderer->GetColor().g, 1) << "white while it waits";
  // A younger one, still growing when the first is full.
  engine::Ref<Bubble52Controller> other = g.Plant({4, 1, 0}, true);
  // About seven units from the first, while two full radii add up to roughly 2.34, so the loss
  // below cannot come from the two meeting.
  ASSERT_TRUE(other);
  // 0.45 + 2.55 = 3 s since planting: half a second of waiting and 2.5 of the 5 seconds of growth.
  // Scale and colour should both be at the middle of their ranges.
  g.h.StepSeconds(2.55f);  // halfway through the growth
  EXPECT_NEAR(b->transform().LocalScale().x, (Bubble52Controller::kStartScale + 1) / 2, 0.01f);
  EXPECT_NEAR(b->Renderer->GetColor().g, (1 + Bubble52Controller::kGrownColor.g) / 2, 0.01f);
  while (!g.h.Outcome() && Now() - start < 7) g.h.Step();
  ASSERT_EQ(g.h.Outcome(), false);
  // Half a second of waiting plus five of growth, give or take a frame and a half.
  EXPECT_NEAR(Now() - start, 5.5, 1.5 / 60);
  EXPECT_NEAR(b->transform().LocalScale().x, 1, 1e-4f);
  const engine::Color grown = b->Renderer->GetColor();
  EXPECT_NEAR(grown.g, Bubble52Controller::kGrownColor.g, 1e-3f);
  EXPECT_NEAR(grown.b, Bubble52Controller::kGrownColor.b, 1e-3f);
  EXPECT_TRUE(Blinks(g, b.Get()));
  // It was planted 0.45 s later, so it still had growing to do when the first was full; only the
  // end of the level can have stopped it.
  EXPECT_FALSE(other->IsGrowing()) << "the others grow on after the loss";
}

TEST(Level52Rules, ATapBurstsTheBubbleUnderOrJustBesideTheFingerAndNothingElse) {
  // Offsets from a new (tiny) bubble's edge, to its right.
  struct Case {
    // In world units; negative lands inside the bubble. The cases put the end of the finger's
    // reach somewhere between 0.25 and 0.6 beyond the edge.
    float fromEdge;
    bool bursts;
  } cases[] = {{-0.1f, true}, {0.25f, true}, {0.6f, false}, {4.0f, false}};
  for (const Case& c : cases) {
    Game g("Easy", 9);
    HoldTheSpawner(g);
    engine::Ref<Bubble52Controller> b = g.Plant({1, 1, 0});
    g.h.Step();
    g.h.TapWorld({1 + Radius(b.Get()) + c.fromEdge, 1, 0});
    g.h.Step();
    EXPECT_EQ(!b->sceneObject().ActiveInHierarchy(), c.bursts) << c.fromEdge;
    // The count must agree with what is on screen: a miss adds nothing.
    EXPECT_EQ(g.level->Count, c.bursts ? 1 : 0) << c.fromEdge;
    EXPECT_FALSE(g.h.Outcome().has_value());
  }
}

TEST(Level52Rules, ABurstBubbleGoesBackToThePoolAndIsHandedOutAgain) {
  Game g("Easy", 10);
  HoldTheSpawner(g);
  g.h.Step();
  // Taken before anything is planted, so the comparison at the end shows that no extra copy was
  // made.
  const size_t pooled = g.level->GetObstacles().size();
  EXPECT_EQ(pooled, static_cast<size_t>(Level52Controller::kPreparedBubbles));
  engine::Ref<Bubble52Controller> b = g.Plant({-2, 2, 0}, true);
  g.h.StepSeconds(2);
  const Vec3 at = b->transform().Position();
  g.Tap(b.Get());
  ASSERT_FALSE(b->sceneObject().ActiveInHierarchy());
  EXPECT_FALSE(b->IsGrowing());
  EXPECT_EQ(g.level->Count, 1);
  // Again where it was: nothing is left to burst.
  g.h.TapWorld(at);
  g.h.Step();
  EXPECT_EQ(g.level->Count, 1);
  // The next bubble is the same copy, small and white again; the pool did not grow.
  const int made = g.level->_layerCount;
  // Gives the spawner back a short interval. The loop then allows it a second and stops on the
  // frame the new bubble appears, before its half-second wait can end, so the size and colour
  // checked below are those of a fresh one.
  g.level->_timeBeforeNewBubble = 0.24f;
  for (int f = 0; f < 60 && g.level->_layerCount == made; ++f) g.h.Step();
  ASSERT_TRUE(b->sceneObject().ActiveInHierarchy());
  EXPECT_NEAR(b->transform().LocalScale().x, Bubble52Controller::kStartScale, 1e-4f);
  EXPECT_EQ(b->Renderer->GetColor().g, 1);
  // The order goes on counting over reused copies, which keeps the newest bubble last in
  // Bubbles().
  EXPECT_EQ(b->Renderer->SortingOrder(), made + 1);
  EXPECT_EQ(g.level->GetObstacles().size(), pooled);
}

TEST(Level52Rules, AGoalBubbleLeavesTheStarWhereItWasAndWins) {
  Game g("Easy", 11);
  HoldTheSpawner(g);
  engine::Ref<Bubble52Controller> plain = g.Plant({-4, 0, 0}, true);
  // The star flag is passed in directly, so the goal does not depend on how many bubbles came
  // before.
  engine::Ref<Bubble52Controller> goal = g.Plant({3, -1, 0}, true, true);
  g.h.StepSeconds(1);
  g.Tap(plain.Get());
  ASSERT_FALSE(g.h.Outcome().has_value()) << "an ordinary bubble ended it";
  engine::Ref<Bubble52Controller> other = g.Plant({-4, 2, 0}, true);
  g.h.StepSeconds(1);
  g.Tap(goal.Get());
  ASSERT_EQ(g.h.Outcome(), true);
  EXPECT_EQ(g.h.Run()->LatestWinResult, 0);
  ASSERT_TRUE(goal->Goal());
  EXPECT_NEAR(Vec3::Distance(goal->Goal()->transform().Position(), {3, -1, 0}), 0, 1e-4f);
  EXPECT_FALSE(other->IsGrowing());
  // The goal bubble counts as a burst too, although the win result stays 0.
  EXPECT_EQ(g.level->Count, 2);
}

TEST(Level52Rules, TwoBubblesThatMeetLoseEvenWhileOneCouldStillBeBurst) {
  // Declared before the game, so it is already recording when the game is built and is destroyed
  // after it.
  testsupport::RecordedHaptics recorded;
  Game g(Options("Easy", 12).WithSoundManager());
  HoldTheSpawner(g);
  engine::Ref<Bubble52Controller> spare = g.Plant({-5, 3, 0}, true);
  engine::Ref<Bubble52Controller> a = g.Plant({2, 0, 0}, true);
  engine::Ref<Bubble52Controller> b = g.Plant({3, 0, 0}, true);
  engine::Ref<Bubble52Controller> far = g.Plant({-5, -3, 0}, true);
  g.h.Step();
  g.Tap(spare.Get());
  ASSERT_EQ(g.level->Count, 1);
  // Noted after the spare is burst, so only impacts from the meeting are added to it.
  const int impacts = LightImpacts(*recorded.calls);
  // They meet once both radii reach half a unit: at a scale of 0.43, 2.1 s in.
  const double start = Now();
  while (!g.h.Outcome() && Now() - start < 4) g.h.Step();
  ASSERT_EQ(g.h.Outcome(), false);
  // The full radius is 2.34 / 2 = 1.17, so a radius of 0.5 needs a scale of about 0.427. Growing
  // there from 0.15 takes 0.277 / 0.85 * 5 = 1.63 s, and the wait makes it 2.13 s. The clock was
  // read two frames after planting, which the 0.1 s tolerance absorbs.
  EXPECT_NEAR(Now() - start, 0.5 + (0.5 / (2.34 / 2) - 0.15) / 0.85 * 5, 0.1);
  EXPECT_NEAR(Radius(a.Get()) + Radius(b.Get()), 1, 0.05f);
  EXPECT_EQ(g.h.Run()->LatestWinResult, 1);
  EXPECT_EQ(LightImpacts(*recorded.calls), impacts + 1);
  EXPECT_FALSE(far->IsGrowing());
  EXPECT_TRUE(a->sceneObject().ActiveInHierarchy() && b->sceneObject().ActiveInHierarchy());
  // Both of the pair blink.
  const float alphaA = Alpha(a.Get()), alphaB = Alpha(b.Get());
  // Both alphas were read beforehand because Blinks steps the game: watching the first bubble
  // could run past the moment when the second is dim.
  EXPECT_TRUE(alphaA < 0.75f || Blinks(g, a.Get()));
  EXPECT_TRUE(alphaB < 0.75f || Blinks(g, b.Get()));
  // The one that could still be burst stays as it is.
  g.Tap(far.Get());
  EXPECT_TRUE(far->sceneObject().ActiveInHierarchy());
  EXPECT_EQ(g.level->Count, 1);
}

// Only the clip under test is left on the sound manager.
TEST(Level52Rules, AnOrdinaryBurstPlaysTheHitAndTheGoalTheCoin) {
  struct Case {
    bool star;
    game::testkit::ClipSlot clip;
  } cases[] = {{false, &SoundManager::Hit}, {true, &SoundManager::Coin}};
  for (const Case& c : cases) {
    MiniGameHarness h(Options("Easy", 13).WithSoundManager());
    // With the other clips silenced, a playing effects source can only mean the clip of this case.
    ASSERT_TRUE(testkit::SilenceAllClipsBut(*SoundManager::Instance.Get(), c.clip));
    auto* level = h.ControllerAs<Level52Controller>();
    level->_timeBeforeNewBubble = 1e6f;
    h.Step();
    auto* b = dynamic_cast<Bubble52Controller*>(level->GetObstacle(Vec3{0, 0, 0}));
    ASSERT_NE(b, nullptr);
    b->Initialization(c.star);
    h.Step();
    h.TapWorld({6, 3, 0});  // beside it: silent
    h.Step(2);
    // The source has to be quiet here, or hearing it after the burst would prove nothing.
    EXPECT_FALSE(SoundManager::Instance->EffectsSource->IsPlaying());
    h.TapWorld({0, 0, 0});
    h.Step();
    EXPECT_TRUE(SoundManager::Instance->EffectsSource->IsPlaying()) << (c.star ? "coin" : "hit");
  }
}

TEST(Level52Rules, ACrowdedScreenRetriesEveryFrameAndTightensOnlyOnATenth) {
  struct Case {
    int created;
    // Amounts taken off; 0 means that the value must stay put.
    float intervalStep, marginStep;  // per frame while nothing fits
  } cases[] = {{30, 0.01f, 0.05f}, {60, 0.01f, 0.02f}, {110, 0.004f, 0.02f}, {31, 0, 0}};
  for (const Case& c : cases) {
    Game g("Easy", 14);
    HoldTheSpawner(g);
    // Small bubbles 1.6 apart: no place is ever 1.5 clear of them all.
    const Level52Controller::Area area = g.level->SpawnArea();
    // The loops overshoot by one step so the grid also covers the right and top edges. The worst
    // spot is the middle of a square, 1.6 * 0.707 = 1.13 from its corners, still under 1.5.
    for (float x = area.left; x < area.right + 1.6f; x += 1.6f)
      for (float y = area.bottom; y < area.top + 1.6f; y += 1.6f) g.Plant({x, y, 0});
    const size_t planted = Bubbles().size();
    g.h.Step();
    g.level->_bubbleCreated = c.created;
    g.level->_timeBeforeNewBubble = 0.24f;
    g.level->_minDistanceAdditional = 3.4f;
    // A full interval has already passed, so the spawner tries from the next frame on.
    g.level->_currentTime = 0.24f;
    g.h.Step(10);
    // Ten failed tries: at 30 created the interval goes from 0.24 to 0.14 and the margin from 3.4
    // to 2.9. At 31, not a multiple of ten, both stay.
    EXPECT_NEAR(g.level->_timeBeforeNewBubble, 0.24f - 10 * c.intervalStep, 1e-4f) << c.created;
    EXPECT_NEAR(g.level->_minDistanceAdditional, 3.4f - 10 * c.marginStep, 1e-4f) << c.created;
    // Paused, nothing moves on.
    g.h.Key(engine::Keys::Escape, true);
    g.h.Step();
    g.h.Key(engine::Keys::Escape, false);
    ASSERT_TRUE(g.level->IsPause());
    const float interval = g.level->_timeBeforeNewBubble, margin = g.level->_minDistanceAdditional;
    g.h.Step(30);
    EXPECT_EQ(g.level->_timeBeforeNewBubble, interval) << c.created << ": tightened while paused";
    EXPECT_EQ(g.level->_minDistanceAdditional, margin) << c.created << ": tightened while paused";
    g.level->HidePause();
    // Long enough to reach both floors: even the smallest steps would take off 1.2 and 6 in 300
    // frames, more than the 0.24 and 3.4 they started from.
    g.h.Step(300);
    const bool tenth = c.created % 10 == 0;
    EXPECT_NEAR(g.level->_timeBeforeNewBubble, tenth ? g.level->_minTimeBeforeNewBubble : 0.24f, 1e-4f);
    EXPECT_NEAR(g.level->_minDistanceAdditional, tenth ? g.level->_minAdditionalDistance : 3.4f, 1e-4f);
    EXPECT_EQ(Bubbles().size(), planted) << c.created << ": a bubble was squeezed in";
    // Failed tries are not counted, so a count resting on a tenth stays there and the tightening
    // goes on every frame.
    EXPECT_EQ(g.level->_bubbleCreated, c.created);
    EXPECT_FALSE(g.h.Outcome().has_value());
  }
}
