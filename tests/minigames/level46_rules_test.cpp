// The rules of "Swallow the fish", each shown with things dropped by hand where they matter:
// the pull along the fan, the fall again when the beak turns away, the penguin's back that
// eats nothing, the last icon, a swallowed thing gone for good, and the turning itself.
#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/time.h"
#include "engine/haptics/haptics.h"
#include "game/Testing/SoundTesting.h"
#include "level46_fixture.h"
#include "one_end.h"
#include "tests/support/recorded_haptics.h"

using namespace l46;

namespace {

using game::testkit::Ears;

// A game in which nothing falls but what the test drops.
struct Quiet : Game {
  explicit Quiet(bool gyroscope = true, bool soundManager = false)
      : Game("Easy", 7, gyroscope, WorldRunContext{}, 1280, 720, soundManager) {
    level->_timeBeforeNewItem = 1e9f;
    h.StepSeconds(1.1f);  // the penguin has appeared
  }
  // A fish or a poison at `at`, upright.
  testsupport::Held<Move46Controller> Drop(bool fish, Vec3 at) {
    Move46Controller* m = level->CreateItem(fish, at.x < 0);
    EXPECT_NE(m, nullptr);
    m->transform().SetPosition(at);
    m->transform().SetLocalEulerAngles({0, 0, 0});
    return m;
  }
  // The point `distance` out along the penguin's angle `degrees`.
  static Vec3 Along(float degrees, float distance) {
    const float r = degrees * engine::kDeg2Rad;
    return {-distance * std::sin(r), distance * std::cos(r), 0};
  }
};

TEST(Level46Rules, WhatTheFanHoldsIsPulledInAlongItAndSwallowedAtTheBeak) {
  struct Case {
    bool fish;
    testkit::ClipSlot sound;
  } cases[] = {{true, &SoundManager::Coin}, {false, &SoundManager::Hit}};
  for (const Case& c : cases) {
    for (float angle : {45.f, -35.f}) {
      SCOPED_TRACE(std::string(c.fish ? "fish" : "poison") + " at " + std::to_string(angle));
      Quiet g(true, /*soundManager=*/true);
      Ears ears(*SoundManager::Instance, c.sound);
      ASSERT_TRUE(ears.ok);
      ASSERT_TRUE(g.TurnTo(angle));
      const float aim = g.penguin->_currentAngle;
      auto item = g.Drop(c.fish, Quiet::Along(aim, 5));
      g.Frame(2);
      ASSERT_TRUE(item->IsSwallowed);
      EXPECT_EQ(item->Pulls(), 1);
      // Straight in along its radius, at the speed it fell, until it meets the body.
      int frames = 0;
      while (!item->WasSwallowed() && frames < 4 * 60) {
        EXPECT_NEAR(AngleOf(item->transform().Position()), aim, 0.5f);
        g.Frame();
        ears.Listen();
        ++frames;
      }
      ASSERT_TRUE(item->WasSwallowed());
      const float met = item->transform().Position().Length();
      EXPECT_NEAR(met, layout::kBodyRadius + (c.fish ? layout::kFishRadius : layout::kPoisonRadius), 0.15f);
      EXPECT_NEAR(static_cast<float>(frames) / 60, (5 - met) / layout::kItemSpeed, 0.1f);
      EXPECT_EQ(ears.heard, 1);
      if (c.fish) {
        EXPECT_EQ(g.Swallowed(), 1);
        EXPECT_FALSE(g.h.Outcome().has_value());
        // Its icon fills: white in 0.75 s, turned over in 0.5 s; the others wait.
        g.h.StepSeconds(0.8f);
        EXPECT_EQ(g.level->FishHud[0]->GetColor(), engine::Color::White());
        EXPECT_LT(g.level->FishHud[0]->transform().LocalScale().x, 0);
        EXPECT_NE(g.level->FishHud[1]->GetColor(), engine::Color::White());
      } else {
        ExpectOneEndInTheRun(g.h, false, 0);
        EXPECT_EQ(g.penguin->Renderer->GetSprite(), g.penguin->Sad);
      }
    }
  }
}

TEST(Level46Rules, LeftBehindByATurnItFallsAgainFromWhereItIsAndCanBeTakenAgain) {
  Quiet g;
  ASSERT_TRUE(g.TurnTo(40));
  auto fish = g.Drop(true, Quiet::Along(g.penguin->_currentAngle, 6));
  g.h.StepSeconds(0.5f);
  ASSERT_TRUE(fish->IsSwallowed);
  // A quick turn the other way.
  Vec3 before = fish->transform().Position();
  for (int i = 0; i < 60 && fish->IsSwallowed; ++i) {
    before = fish->transform().Position();
    g.feeder.Aim(g.h.App(), *g.penguin, -40);
    g.Frame();
  }
  g.feeder.Still(g.h.App());
  ASSERT_FALSE(fish->IsSwallowed);
  EXPECT_EQ(fish->Drops(), 1);
  const Vec3 left = fish->transform().Position();
  EXPECT_LT(Vec3::Distance(left, before), 0.1f) << "it stops where the fan let it go";
  EXPECT_GT(left.Length(), 3) << "the pull had brought it only part of the way";
  g.Frame(30);
  const Vec3 later = fish->transform().Position();
  EXPECT_NEAR(later.x, left.x, 1e-3f) << "straight down";
  EXPECT_NEAR(left.y - later.y, 30.0f / 60 * layout::kItemSpeed, 0.05f);
  // Caught again on its way down.
  ASSERT_TRUE(g.TurnTo(std::clamp(AngleOf(fish->transform().Position()) , -60.f, 60.f)));
  for (int i = 0; i < 4 * 60 && !fish->WasSwallowed(); ++i) g.Frame();
  EXPECT_TRUE(fish->WasSwallowed());
  EXPECT_EQ(fish->Pulls(), 2);
  EXPECT_EQ(g.Swallowed(), 1);
}

TEST(Level46Rules, ThingsFallingOntoThePenguinWhileItLooksAwayAreNoMealAndSink) {
  for (bool fish : {true, false}) {
    for (float away : {60.f, -60.f}) {
      SCOPED_TRACE(std::string(fish ? "fish" : "poison") + ", beak at " + std::to_string(away));
      Quiet g;
      ASSERT_TRUE(g.TurnTo(away));
      auto item = g.Drop(fish, {0.2f, 2.5f, 0});
      for (int i = 0; i < 5 * 60 && item.Alive(); ++i) g.Frame();
      EXPECT_FALSE(item.Alive()) << "it should have sunk and gone";
      EXPECT_EQ(g.Swallowed(), 0);
      EXPECT_FALSE(g.h.Outcome().has_value());
    }
  }
}

TEST(Level46Rules, TheLastIconWinsOnceAndWhateverIsSwallowedAfterChangesNothing) {
  Quiet g;
  ASSERT_TRUE(g.TurnTo(30));
  const int icons = static_cast<int>(g.level->FishHud.size());
  ASSERT_GE(icons, 3);
  for (int i = 0; i < icons; ++i) {
    auto fish = g.Drop(true, Quiet::Along(g.penguin->_currentAngle, 4));
    for (int f = 0; f < 2 * 60 && !fish->WasSwallowed(); ++f) g.Frame();
    ASSERT_TRUE(fish->WasSwallowed());
    EXPECT_EQ(g.h.Outcome().has_value(), i + 1 == icons) << "after fish " << i + 1;
  }
  // A fish and a poison swallowed while the win's wipe plays.
  auto fish = g.Drop(true, Quiet::Along(g.penguin->_currentAngle, 2.2f));
  auto poison = g.Drop(false, Quiet::Along(g.penguin->_currentAngle + 3, 2.2f));
  for (int f = 0; f < 40 && !(fish->WasSwallowed() && poison->WasSwallowed()); ++f) g.Frame();
  EXPECT_TRUE(fish->WasSwallowed());
  EXPECT_TRUE(poison->WasSwallowed());
  EXPECT_EQ(g.Swallowed(), icons);
  ExpectOneEndInTheRun(g.h, true, 0);
  EXPECT_EQ(g.penguin->Renderer->GetSprite(), g.penguin->Happy);
}

TEST(Level46Rules, ASwallowedFishIsGoneForGoodAndCountsOnce) {
  // Turned away and back over and over while it goes down: still one fish, and nothing left.
  Quiet g;
  ASSERT_TRUE(g.TurnTo(-45));
  auto fish = g.Drop(true, Quiet::Along(g.penguin->_currentAngle, 3));
  for (int i = 0; i < 3 * 60 && !fish->WasSwallowed(); ++i) g.Frame();
  ASSERT_TRUE(fish->WasSwallowed());
  for (int sweep = 0; sweep < 4; ++sweep) {
    g.TurnTo(sweep % 2 ? -45.f : 45.f);
    g.h.StepSeconds(0.2f);
  }
  EXPECT_EQ(g.Swallowed(), 1);
  EXPECT_FALSE(fish.Alive()) << "a swallowed fish must leave the scene";
  EXPECT_TRUE(engine::FindObjectsOfType<Move46Controller>().empty());
}

TEST(Level46Rules, TheTurnStopsAtSixtyDegreesEitherWayWhateverTurnsIt) {
  for (const steering::SteerCase& c : steering::kSteering) {
    SCOPED_TRACE(std::string(Name(c.how)) + (c.gyroscope ? " (gyroscope)" : ""));
    Quiet g(c.gyroscope);
    g.feeder.how = c.how;
    for (float side : {1.f, -1.f}) {
      for (int i = 0; i < 120; ++i) {
        g.feeder.Aim(g.h.App(), *g.penguin, side * 200);
        g.Frame();
      }
      EXPECT_FLOAT_EQ(g.penguin->_currentAngle, side * 60);
      EXPECT_NEAR(g.penguin->transform().LocalEulerAngles().z, std::fmod(side * 60 + 360, 360.f), 0.01f);
    }
  }
}

TEST(Level46Rules, WithoutAGyroscopeTheTiltSetsOneAngleAtAnyFrameRateAndAPauseKeepsIt) {
  // Three steps of tilt to the right turn the beak 30 degrees right, whatever the frames.
  for (double frame : {1.0 / 60, 1.0 / 30, 0.1}) {
    SCOPED_TRACE(frame);
    Quiet g(false);
    g.h.Tilt(Gravity(9));
    for (int i = 0; i < 2 / frame; ++i) g.h.App().StepWith(frame);
    EXPECT_NEAR(g.penguin->_currentAngle, -30, 0.5f);
    engine::Time::SetTimeScale(0);
    g.h.Tilt(Gravity(15));
    g.Frame(30);
    EXPECT_NEAR(g.penguin->_currentAngle, -30, 0.5f) << "a paused game keeps its angle";
    engine::Time::SetTimeScale(1);
  }
}

TEST(Level46Rules, TurningWithAGyroscopeTicksEveryFewDegreesAndStillnessNever) {
  for (bool gyroscope : {true, false}) {
    SCOPED_TRACE(gyroscope ? "gyroscope" : "tilt");
    testsupport::RecordedHaptics recorded;
    Quiet g(gyroscope, /*soundManager=*/true);
    auto ticks = [&] {
      return std::count_if(recorded.calls->calls.begin(), recorded.calls->calls.end(), [](const auto& c) {
        return c.call == engine::RecordingHaptics::Call::Haptic && c.type == engine::HapticType::LightImpact;
      });
    };
    const auto before = ticks();
    // A slow turn: a quarter of a radian a second for three seconds (45 degrees), or the tilt
    // that puts it there.
    g.feeder.how = gyroscope ? Steer::Gyroscope : Steer::Accelerometer;
    for (int i = 0; i < 180; ++i) {
      if (gyroscope) g.h.Tilt(Gravity(0), {0, 0, 0.25f});
      else g.feeder.Aim(g.h.App(), *g.penguin, 45);
      g.Frame();
    }
    ASSERT_NEAR(g.penguin->_currentAngle, 45, 1.5f);
    const auto turned = ticks() - before;
    g.feeder.Still(g.h.App());
    g.h.StepSeconds(1);
    EXPECT_EQ(ticks() - before, turned) << "a still penguin ticks";
    // One tick each time the quaternion's z moves 0.029: sin(22.5 degrees) / 0.029.
    if (gyroscope) { EXPECT_NEAR(static_cast<float>(turned), 13.2f, 1.5f); }
    else { EXPECT_EQ(turned, 0); }
  }
}

}  // namespace
