// The rules of "Destroy the car" one by one: the car's stages and hit points per variant, what a
// contact step deals, the stage lookup at the last stage, the arm's two ways of turning, the
// countdown and its copies, and the feedback.
#include <array>
#include <map>
#include <vector>

#include "engine/core/time.h"
#include "engine/haptics/haptics.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_label.h"
#include "game/Testing/LogCapture.h"
#include "game/Testing/SoundTesting.h"
#include "tests/minigames/level07_fixture.h"
#include "tests/support/recorded_haptics.h"

using namespace level07test;

namespace {

// The stage the car shows, read from its picture.
int ShownStage(Car07* car) {
  const engine::SpritePtr shown = car->Renderer->GetSprite();
  for (size_t i = 0; i < car->spriteState.size(); ++i)
    if (car->spriteState[i] == shown) return static_cast<int>(i);
  return -1;
}

}  // namespace

// ---------------------------------------------------------------- the car

TEST(Level07Car, EachVariantStartsAtItsStageAndChangesPictureExactlyAtEachThreshold) {
  struct Case {
    const char* variant;
    int startStage;
    float startHp;
    std::map<int, int> changes;  // hit points -> the stage shown from then on
    int hitsToExplode;
  };
  const Case cases[] = {
      {"RandomShootEasy", 1, 500, {{350, 2}, {175, 3}}, 100},
      {"RandomShootMedium", 0, 650, {{500, 1}, {350, 2}, {175, 3}}, 130},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.variant);
    game::testkit::LogCapture noPicture("no picture");
    MiniGameHarness h(Options(c.variant));
    testsupport::Held<Car07> car = CarOf();
    EXPECT_EQ(car->currentState, c.startStage);
    EXPECT_EQ(ShownStage(car), c.startStage);
    EXPECT_EQ(car->hp, c.startHp);
    ASSERT_NE(car->spriteTop.Get(), nullptr) << "the roof is found by its name";
    EXPECT_EQ(car->sprites, (std::vector<engine::SpriteRenderer*>{car->spriteTop.Get()}));
    std::map<int, int> seen;
    int hits = 0;
    while (car.Alive() && !car->Exploded() && hits < 1000) {
      const int before = car->currentState;
      car->TakeHit(21);  // the keys' full strength: capped at 5 a step
      ++hits;
      if (car.Alive() && !car->Exploded() && car->currentState != before) {
        seen[static_cast<int>(car->hp)] = car->currentState;
        EXPECT_EQ(ShownStage(car), car->currentState);
      }
    }
    EXPECT_EQ(seen, c.changes);
    EXPECT_EQ(hits, c.hitsToExplode);
    EXPECT_TRUE(noPicture.lines.empty()) << "the last stage looked up no stage past it";
    h.Step();
    EXPECT_EQ(h.Outcome(), true);
  }
}

TEST(Level07Car, AContactStepDealsTheSwingCappedAtFiveAndNothingBelowFive) {
  struct Case {
    float swing;
    float dealt;
  };
  const Case cases[] = {{0, 0},  {4.99f, 0}, {-30, 0}, {std::nanf(""), 0}, {5, 5},
                        {7.3f, 5}, {21, 5},  {1e9f, 5}};
  MiniGameHarness h(Options("RandomShootMedium"));
  testsupport::Held<Car07> car = CarOf();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.swing);
    const float before = car->hp;
    car->TakeHit(c.swing);
    EXPECT_FLOAT_EQ(before - car->hp, c.dealt);
  }
}

TEST(Level07Car, TheStageLookupStopsAtTheEndOfItsTable) {
  // The table is the first four of five numbers: a lookup past its end would find the fifth.
  const std::array<int, 5> backing{650, 500, 350, 175, 100};
  const std::span<const int> table(backing.data(), 4);
  struct Case {
    int current;
    float hp, damage;
    std::optional<int> next;
  };
  const Case cases[] = {
      {0, 500, 5, 1},   {0, 505, 5, std::nullopt}, {0, 495, 5, std::nullopt}, {1, 350, 5, 2},
      {2, 175, 5, 3},   {3, 100, 5, std::nullopt}, {3, 5, 5, std::nullopt},   {-1, 650, 5, std::nullopt},
      {7, 100, 5, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "stage " << c.current << " at " << c.hp);
    EXPECT_EQ(Car07::NextStage(table, c.current, c.hp, c.damage), c.next);
  }
  EXPECT_EQ(Car07::NextStage({}, 0, 0, 5), std::nullopt);
}

TEST(Level07Car, ItsExplosionSoundsLooksAndFeelsLikeAWin) {
  MiniGameHarness h(Options("RandomShootEasy"));
  SoundManager* sm = SoundManager::Instance.Get();
  ASSERT_NE(sm, nullptr);
  ASSERT_TRUE(game::testkit::SilenceAllClipsBut(*sm, &SoundManager::Explosion));
  testsupport::RecordedHaptics recorded;
  engine::RecordingHaptics* haptics = recorded.calls;
  testsupport::Held<Car07> car = CarOf();
  const Vec3 at = car->transform().Position();
  car->hp = 5;
  car->TakeHit(10);
  SceneObject* boom = engine::Find("explosion");
  ASSERT_NE(boom, nullptr);
  EXPECT_NEAR(boom->transform().Position().x, at.x, 1e-4);
  EXPECT_NEAR(boom->transform().Position().y, at.y, 1e-4);
  EXPECT_TRUE(sm->EffectsSource->IsPlaying()) << "the explosion sounds";
  int success = 0;
  for (const auto& e : haptics->calls)
    success += e.call == engine::RecordingHaptics::Call::Haptic && e.type == engine::HapticType::Success;
  EXPECT_EQ(success, 1);
  h.Step();
  EXPECT_EQ(h.Outcome(), true);
  EXPECT_FALSE(car.Alive());
}

// ---------------------------------------------------------------- the arm

TEST(Level07Arm, WithAGyroscopeTheTurningRateDrivesItBetweenTheStopsAndTicksAsItGoes) {
  MiniGameHarness h(Options("RandomShootMedium"));
  testsupport::RecordedHaptics recorded;
  engine::RecordingHaptics* haptics = recorded.calls;
  testsupport::Held<Honda07Controller> arm = ArmOf();
  ASSERT_TRUE(arm->HasGyroscope);
  EXPECT_FLOAT_EQ(arm->currentAngle, 20) << "it starts raised";
  auto lightTicks = [&] {
    int n = 0;
    for (const auto& e : haptics->calls)
      n += e.call == engine::RecordingHaptics::Call::Haptic && e.type == engine::HapticType::LightImpact;
    return n;
  };
  // 0.5 rad/s clockwise: five steps, 5 x 16 = 80 degrees a second down.
  Lean(h, 0, -0.5f);
  h.Step(6);
  EXPECT_NEAR(arm->currentAngle, 20 - 80.0f * 6 / 60, 0.5f);
  h.Step(60);
  EXPECT_FLOAT_EQ(arm->currentAngle, -20) << "held at the lower stop";
  // A tick every 3.3 degrees or a little more (the arm moves 1.3 degrees a frame).
  EXPECT_GE(lightTicks(), 9);
  EXPECT_LE(lightTicks(), 12);
  const int atTheStop = lightTicks();
  h.Step(30);
  EXPECT_EQ(lightTicks(), atTheStop) << "no tick while it rests against the stop";
  Lean(h, 0, 3);
  h.Step(60);
  EXPECT_FLOAT_EQ(arm->currentAngle, 20) << "held at the upper stop";
}

TEST(Level07Arm, WithoutAGyroscopeTheTiltInStepsSetsItsAngle) {
  MiniGameHarness h(Options("RandomShootMedium", 1, Sensor::Accelerometer));
  testsupport::Held<Honda07Controller> arm = ArmOf();
  ASSERT_FALSE(arm->HasGyroscope);
  struct Case {
    float lean;   // degrees to the right
    float angle;  // steps x 330 x frame time, clockwise for a right lean
  };
  // Whole steps of 3 degrees (the tilt is rounded to 1/1 of a step).
  // Right leans of one and two steps keep the hammer off the car or too gentle to harm it.
  const Case cases[] = {{-9, 3 * 5.5f}, {3, -1 * 5.5f}, {-15, 5 * 5.5f}, {6, -2 * 5.5f}, {-40, 7 * 5.5f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lean);
    Lean(h, c.lean);
    h.Step(60);  // the filter settles
    EXPECT_NEAR(arm->currentAngle, c.angle, 0.01f);
  }
  Lean(h, 0);
  h.Step(60);
  EXPECT_NEAR(arm->currentAngle, 0, 0.01f) << "level again: no step, the arm level";
  EXPECT_FALSE(h.Outcome().has_value());
}

TEST(Level07Arm, AHammerRestingOnTheCarWhileTheDeviceIsStillDealsNothing) {
  for (Sensor sensor : {Sensor::Gyroscope, Sensor::Accelerometer}) {
    SCOPED_TRACE(sensor == Sensor::Gyroscope ? "gyroscope" : "accelerometer");
    MiniGameHarness h(Options("RandomShootMedium", 2, sensor));
    testsupport::Held<Car07> car = CarOf();
    testsupport::Held<Honda07Controller> arm = ArmOf();
    // A hard turn down (or a lean) brings the hammer onto the roof and deals some damage.
    for (int i = 0; i < 30; ++i) {
      if (sensor == Sensor::Gyroscope) Lean(h, 0, -1.5f);
      else Lean(h, 12);
      h.Step();
    }
    ASSERT_LT(car->hp, 650);
    ASSERT_LT(arm->currentAngle, -10);
    // Then the device holds still (the gyroscope's last rate would stay behind).
    if (sensor == Sensor::Gyroscope) Lean(h, 0, 0);
    else Lean(h, 0);
    h.Step(20);
    const float resting = car->hp;
    h.Step(120);
    EXPECT_EQ(car->hp, resting);
    EXPECT_FALSE(h.Outcome().has_value());
  }
}

// ---------------------------------------------------------------- the countdown

// The number is the time left truncated, from 8 seconds left: 8 itself lasts only the instant
// of exactly 8 seconds, so a player sees 7 down to 0, each for a second.
TEST(Level07Countdown, CountsDownToZeroOncePerSecondEachWithAPopAndAGhostThatGoes) {
  MiniGameHarness h(Options("RandomShootEasy"));
  testsupport::Held<Level07Controller> c = h.ControllerAs<Level07Controller>();
  engine::TextLabel* label = c->CountdownText.Get();
  ASSERT_NE(label, nullptr);
  std::vector<std::string> shown;
  std::vector<float> shownAt;
  float smallest = 1;
  int mostGhosts = 0, mostCopies = 0;
  while (!h.Outcome() && engine::Time::TimeSinceLevelLoad() < 10) {
    h.Step();
    if (!h.Outcome() && !label->Text().empty() && (shown.empty() || shown.back() != label->Text())) {
      shown.push_back(label->Text());
      shownAt.push_back(engine::Time::TimeSinceLevelLoad());
    }
    if (!h.Outcome()) {
      smallest = std::min(smallest, label->sceneObject().transform().LocalScale().x);
      mostGhosts = std::max(mostGhosts, c->GhostCount());
      int copies = 0;  // every label but the countdown itself, hidden or not
      for (engine::TextLabel* l : engine::FindObjectsOfType<engine::TextLabel>(true)) copies += l != label;
      mostCopies = std::max(mostCopies, copies);
    }
  }
  EXPECT_EQ(shown, (std::vector<std::string>{"7", "6", "5", "4", "3", "2", "1", "0"}));
  ASSERT_EQ(shownAt.size(), 8u);
  for (size_t i = 0; i < shownAt.size(); ++i) EXPECT_NEAR(shownAt[i], 1.1f + static_cast<float>(i), 0.05f);
  EXPECT_NEAR(smallest, 0.15f, 0.05f) << "each number pops from small";
  EXPECT_EQ(mostGhosts, 1) << "one fading copy at a time";
  EXPECT_EQ(mostCopies, 1) << "copies are destroyed once faded, not left hidden";
  EXPECT_EQ(h.Outcome(), false);
}

// ---------------------------------------------------------------- sounds and haptics

TEST(Level07Feedback, AClonkWhenTheHammerLandsAThwackAndAHeavyKnockAtEachNewStage) {
  struct Case {
    const char* name;
    game::testkit::ClipSlot clip;
    float strength;  // the keys: 1 brings the hammer down, 0 leaves it raised
    float seconds;
    bool expectHeard;
    int heavy;  // heavy knocks: one per new stage
  };
  // Easy starts at 500: a hammer held down for 0.9 s takes it past 350 (stage 2) but not 175.
  const Case cases[] = {{"clonk, hammering", &SoundManager::ObjectHit3, 1, 0.9f, true, 1},
                        {"clonk, raised", &SoundManager::ObjectHit3, 0, 0.9f, false, 0},
                        {"thwack, hammering", &SoundManager::Hit, 1, 0.9f, true, 1},
                        {"thwack, only landing", &SoundManager::Hit, 1, 0.3f, false, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MiniGameHarness h(Options("RandomShootEasy", 8));
    SoundManager* sm = SoundManager::Instance.Get();
    ASSERT_TRUE(game::testkit::SilenceAllClipsBut(*sm, c.clip));
    testsupport::RecordedHaptics recorded;
    engine::RecordingHaptics* haptics = recorded.calls;
    bool heard = false;
    Steer keys = Keys();
    for (int i = 0; i < static_cast<int>(c.seconds * 60); ++i) {
      keys(h, c.strength);
      h.Step();
      heard |= sm->EffectsSource->IsPlaying();
    }
    EXPECT_EQ(heard, c.expectHeard);
    int heavy = 0;
    for (const auto& e : haptics->calls)
      heavy += e.call == engine::RecordingHaptics::Call::Haptic && e.type == engine::HapticType::HeavyImpact;
    EXPECT_EQ(heavy, c.heavy);
  }
}
