// "Avoid poisons" played to its end: every variant won by a driver keeping to the free lanes
// whatever steers it, the win reaching the world run; lost by driving into a poison or into the
// barrier at the roadside.
#include <algorithm>
#include <string>

#include "game/Models/SoundManager.h"
#include "game/Testing/SoundTesting.h"
#include "level30_fixture.h"
#include "tests/support/recorded_haptics.h"

using namespace l30;

namespace {

using steering::kSteering;
using steering::SteerCase;

// Counts the logged events whose text begins with "finished with "; rfind searching from position
// 0 can match only at the very start. A count of 1 shows that the game reported its end once and
// did not repeat it.
int Ends(const MiniGameHarness& h) {
  return static_cast<int>(std::count_if(h.Events().begin(), h.Events().end(),
                                        [](const std::string& e) { return e.rfind("finished with ", 0) == 0; }));
}

TEST(Level30Play, KeepingToTheFreeLanesWinsEveryVariantWhateverSteers) {
  for (const VariantCase& v : kVariants) {
    for (const SteerCase& c : kSteering) {
      for (uint64_t seed : {1, 2}) {
        SCOPED_TRACE(std::string(v.name) + ", " + Name(c.how) + (c.gyroscope ? " with" : " without") +
                     " a gyroscope, seed " + std::to_string(seed));
        // The gyroscope flag has to go in through the constructor, because the car settles which
        // steering it uses when the scene starts. The assertion after it stops the test if the car
        // and the steering case disagree.
        Game g(v.name, seed, c.gyroscope);
        ASSERT_EQ(g.car->HasGyroscope, c.gyroscope);
        // Drive gives up after 30 seconds, 1800 frames at 60 a second, and returns false, so a car
        // that never finishes fails here.
        ASSERT_TRUE(g.Drive(c.how));
        EXPECT_EQ(g.h.Outcome(), true);
        EXPECT_EQ(g.car->PoisonsHit(), 0);
        EXPECT_EQ(g.level->RowsPlaced(), v.rows);
        ASSERT_NE(g.h.Run(), nullptr);
        EXPECT_EQ(g.h.Run()->LatestResult, true);
        EXPECT_EQ(g.h.Run()->LatestWinResult, 0);
        // Over the line the car rolls on slowly.
        EXPECT_FLOAT_EQ(g.car->moveSpeed, 1);
        // At speed 1, half a second should carry the car about 0.5 units, and the event count is
        // taken after this roll so that a second ending would show.
        const float y = g.CarAt().y;
        g.h.StepSeconds(0.5f);
        EXPECT_NEAR(g.CarAt().y - y, 0.5f, 0.1f);
        EXPECT_EQ(Ends(g.h), 1);
      }
    }
  }
}

TEST(Level30Play, APoisonLosesEveryVariant) {
  for (const VariantCase& v : kVariants) {
    for (const SteerCase& c : {kSteering[0], kSteering[2]}) {
      SCOPED_TRACE(std::string(v.name) + ", " + Name(c.how));
      Game g(v.name, 3, c.gyroscope);
      ASSERT_TRUE(g.Drive(c.how, /*aimAtPoison=*/true));
      EXPECT_EQ(g.h.Outcome(), false);
      EXPECT_EQ(g.car->PoisonsHit(), 1);
      EXPECT_FALSE(g.car->Crashed());
      ASSERT_NE(g.h.Run(), nullptr);
      EXPECT_EQ(g.h.Run()->LatestResult, false);
      // The car crawls on, flashing.
      EXPECT_FLOAT_EQ(g.car->moveSpeed, Car30Controller::kSlowSpeed);
      g.h.Step();
      EXPECT_LT(g.car->Renderer->GetColor().a, 1);
      EXPECT_EQ(Ends(g.h), 1);
    }
  }
}

TEST(Level30Play, TheBarrierAtTheRoadsideLoses) {
  for (int side : {-1, 1}) {
    SCOPED_TRACE(side < 0 ? "left" : "right");
    Game g("Easy1", 4, true);
    // Full lock towards one side: the car reaches the barrier before the first row.
    const engine::Key key = side < 0 ? engine::Keys::A : engine::Keys::D;
    // The key is pressed again before each frame for at most 5 seconds, or 300 frames.
    ASSERT_TRUE(g.Play([&] { g.h.Key(key, true); }, 5));
    g.h.Key(key, false);
    EXPECT_EQ(g.h.Outcome(), false);
    EXPECT_TRUE(g.car->Crashed());
    // Tells this loss apart from one by poison, which would give the same outcome.
    EXPECT_EQ(g.car->PoisonsHit(), 0);
    EXPECT_NEAR(std::abs(g.CarAt().x), level30::kRoadHalfWidth, 1.2f);
    // It stays where it struck.
    const Vec3 at = g.CarAt();
    g.h.StepSeconds(0.5f);
    EXPECT_NEAR((g.CarAt() - at).Length(), 0, 1e-4f);
  }
}

// With nullopt there is no world run to report to.
TEST(Level30Play, AloneItReplaysItselfAfterTheEnd) {
  Game g("Medium", 5, true, std::nullopt);
  ASSERT_TRUE(g.Drive(Steer::Keys));
  EXPECT_EQ(g.h.Outcome(), true);
  g.h.StepSeconds(4);
  // The held reference still points at the first game's controller, so the new one has to be
  // looked up in the world.
  EXPECT_FALSE(g.level.Alive()) << "the finished game's scene should have gone";
  auto* again = engine::FindObjectOfType<Level30Controller>();
  ASSERT_NE(again, nullptr);
  EXPECT_FALSE(again->IsFinish());
}

int Haptics(const engine::RecordingHaptics& r, engine::HapticType type) {
  int n = 0;
  for (const auto& c : r.calls) n += c.call == engine::RecordingHaptics::Call::Haptic && c.type == type;
  return n;
}

TEST(Level30Play, TheMotorHumsUntilTheEndAndAPoisonThumpsOnce) {
  for (bool aimAtPoison : {false, true}) {
    SCOPED_TRACE(aimAtPoison ? "into a poison" : "to the finish");
    // Declared before the game, so it is in place when the scene starts and is destroyed after it.
    testsupport::RecordedHaptics recorded;
    Game g("Hard", 8, true, WorldRunContext{}, 1280, 720, true);
    game::testkit::Ears ears(*SoundManager::Instance, &SoundManager::Hit);
    ASSERT_TRUE(ears.ok);
    engine::AudioSource* motor = SoundManager::Instance->AdditionalEffectsSource.Get();
    ASSERT_NE(motor, nullptr);
    Driver d{.how = Steer::Gyroscope, .aimAtPoison = aimAtPoison};
    bool humming = true;
    int frame = 0;
    ASSERT_TRUE(g.Play(
        [&] {
          ears.Listen();
          d.Act(g.h.App());
          // The first two frames are let off; after that a single silent frame leaves the flag
          // false for good. The check runs before the step, so the silence that comes with the
          // ending is not counted.
          if (++frame > 2) humming &= motor->IsPlaying();
        },
        30));
    // Play steps after calling the lambda, so sounds from the final frame are heard only by this
    // extra call.
    ears.Listen();
    EXPECT_TRUE(humming) << "the motor stopped while the car drove";
    EXPECT_FALSE(motor->IsPlaying()) << "the motor goes quiet at the end";
    EXPECT_EQ(ears.heard, aimAtPoison ? 1 : 0);
    EXPECT_EQ(Haptics(*recorded.calls, engine::HapticType::HeavyImpact), aimAtPoison ? 1 : 0);
    // Turning the phone ticks lightly as the car swings.
    EXPECT_GT(Haptics(*recorded.calls, engine::HapticType::LightImpact), 0);
  }
}

}  // namespace
