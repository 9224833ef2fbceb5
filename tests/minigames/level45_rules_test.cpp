// The rules of "Destroy the poisons": how often poisons come and how that speeds up, what a
// smash and a loss do (sounds, pulses, the pool), how the shield follows the device, and that
// nothing moves on once the game is decided.
#include <cmath>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/core/time.h"
#include "engine/render/sprite_renderer.h"
#include "game/Levels/Level45/TurnHint45.h"
#include "game/Models/SoundManager.h"
#include "game/Testing/SoundTesting.h"
#include "level45_fixture.h"
#include "tests/support/recorded_haptics.h"

using namespace l45;

namespace {

// The first `most` sends of a game where nothing can reach the cat (its colliders taken away),
// within `seconds`.
struct Send {
  int frame;
  float minBefore, maxBefore, minAfter, maxAfter;
};
std::vector<Send> WatchTheSends(Game& g, float seconds, size_t most) {
  // Nothing can catch the goal either: the game goes on for as long as it is watched.
  for (auto* c : g.player->sceneObject().GetComponentsInChildren<engine::Collider2D>()) c->SetEnabled(false);
  std::vector<Send> sends;
  float minBefore = g.level->_minTimeSpawn, maxBefore = g.level->_maxTimeSpawn;
  for (int f = 1; f <= seconds * 60 && sends.size() < most; ++f) {
    g.Frame();
    // Those that reached the middle go back to the pool, so that they do not pile up there.
    for (const auto& copy : g.level->GetObstacles())
      if (copy && copy->ActiveSelf() && copy->transform().Position().Length() < 0.01f) copy->SetActive(false);
    if (g.level->SentSoFar().size() > sends.size())
      sends.push_back({f, minBefore, maxBefore, g.level->_minTimeSpawn, g.level->_maxTimeSpawn});
    minBefore = g.level->_minTimeSpawn;
    maxBefore = g.level->_maxTimeSpawn;
  }
  return sends;
}

TEST(Level45Rules, PoisonsComeFasterAfter5Then6_8_9_11_12SendsButNeverWithinAQuarterSecond) {
  const std::vector<int> speedUps = {5, 11, 19, 28, 39, 51, 65, 80, 97, 115, 135, 156, 178};
  struct Case {
    const char* variant;
    float min, max;
  } cases[] = {{"Special", 1, 1.2f}, {"Easy", 1, 1.2f}, {"Medium", 0.8f, 1}, {"Hard", 0.75f, 0.95f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.variant);
    Game g(c.variant, 7);
    std::vector<Send> sends = WatchTheSends(g, 90, 170);
    ASSERT_EQ(sends.size(), 170u);
    int ups = 0;
    for (size_t i = 0; i < sends.size(); ++i) {
      const Send& s = sends[i];
      const bool up = std::find(speedUps.begin(), speedUps.end(), static_cast<int>(i) + 1) != speedUps.end();
      ups += up;
      const float expectMin = std::max(0.25f, c.min - 0.1f * ups), expectMax = std::max(0.25f, c.max - 0.1f * ups);
      EXPECT_NEAR(s.minAfter, expectMin, 1e-4f) << "after send " << i + 1;
      EXPECT_NEAR(s.maxAfter, expectMax, 1e-4f) << "after send " << i + 1;
      if (i == 0) continue;
      // The wait before this send was drawn at the one before, from the range before that
      // one's speed-up.
      const float wait = static_cast<float>(s.frame - sends[i - 1].frame) / 60;
      EXPECT_GE(wait, 0.25f - 1e-4f);
      EXPECT_GE(wait, sends[i - 1].minBefore - 1e-4f) << "send " << i + 1;
      EXPECT_LE(wait, sends[i - 1].maxBefore + 1.0f / 60 + 1e-4f) << "send " << i + 1;
    }
    EXPECT_EQ(sends.back().minAfter, 0.25f) << "the fastest pace is reached";
  }
}

TEST(Level45Rules, AFrameOfAWholeSecondStillSendsOneThingAtATime) {
  Game g("Hard", 2);
  for (auto* c : g.player->sceneObject().GetComponentsInChildren<engine::Collider2D>()) c->SetEnabled(false);
  for (int i = 0; i < 20; ++i) {
    const size_t before = g.level->SentSoFar().size();
    g.h.App().StepWith(1.0);
    EXPECT_LE(g.level->SentSoFar().size(), before + 1);
  }
}

using game::testkit::Ears;

int Haptics(const engine::RecordingHaptics& r, engine::HapticType type) {
  int n = 0;
  for (const auto& c : r.calls) n += c.call == engine::RecordingHaptics::Call::Haptic && c.type == type;
  return n;
}

TEST(Level45Rules, ASmashKnocksAndPulsesLightlyExceptInTheRecordRunALossThrowsAndBuzzesTheGoalRings) {
  struct Case {
    const char* variant;
    bool guard;  // guards to the end (the goal), or gives up after a few smashes
    testkit::ClipSlot sound;
    bool pulses;  // a light pulse per smash
  } cases[] = {
      {"Easy", true, &SoundManager::Hit, true},    {"Easy", true, &SoundManager::Coin, true},
      {"Hard", false, &SoundManager::Throw, true}, {"Special", false, &SoundManager::Hit, false},
      {"Special", false, &SoundManager::Throw, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.variant) + (c.guard ? ", guarded" : ", given up"));
    testsupport::RecordedHaptics recorded;
    Game g(c.variant, 3, true, WorldRunContext{}, 1280, 720, true);
    Ears ears(*SoundManager::Instance, c.sound);
    ASSERT_TRUE(ears.ok);
    g.guard.how = Steer::Gyroscope;
    ASSERT_TRUE(g.Play(
        [&] {
          ears.Listen();
          if (c.guard || g.level->Count < 4) g.guard.Act(g.h.App());
          else g.guard.Still(g.h.App());
        },
        40));
    ears.Listen();
    ASSERT_EQ(g.h.Outcome(), c.guard);
    const int smashed = g.level->Count;
    ASSERT_GE(smashed, 4);
    if (c.sound == &SoundManager::Hit) { EXPECT_EQ(ears.heard, smashed); }
    else { EXPECT_EQ(ears.heard, 1); }
    EXPECT_EQ(Haptics(*recorded.calls, engine::HapticType::LightImpact), c.pulses ? smashed : 0);
    EXPECT_EQ(Haptics(*recorded.calls, engine::HapticType::HeavyImpact), c.guard ? 0 : 1);
    EXPECT_EQ(g.level->GetDefaultHapticType(),
              c.pulses ? engine::HapticType::LightImpact : engine::HapticType::None);
  }
}

TEST(Level45Rules, ASmashedPoisonFadesBackIntoThePoolAndComesAgainWhole) {
  Game g("Medium", 5);
  int approachingSeen = 0;
  ASSERT_TRUE(g.Play(
      [&] {
        g.guard.how = Steer::Keys;
        g.guard.Act(g.h.App());
        for (const auto& copy : g.level->GetObstacles()) {
          auto* poison = copy ? copy->GetComponent<Enemy45Controller>() : nullptr;
          if (!poison || !poison->Approaching()) continue;
          ++approachingSeen;
          // Whole and in play while it slides in, however often it came before.
          ASSERT_NEAR(poison->Renderer->GetColor().a, 1, 1e-4f);
          ASSERT_NEAR(copy->transform().LocalScale().x, level45::kPoisonScale, 1e-3f);
          ASSERT_TRUE(poison->Collider->Enabled());
        }
      },
      30));
  ASSERT_EQ(g.h.Outcome(), true);
  EXPECT_GT(approachingSeen, 0);
  // Three in play at most: the five copies made at the start were enough, each used again.
  const auto& copies = g.level->GetObstacles();
  EXPECT_EQ(copies.size(), static_cast<size_t>(Level45Controller::kPoolSize));
  int sends = 0;
  for (const auto& copy : copies) sends += copy->GetComponent<Enemy45Controller>()->Sends();
  EXPECT_EQ(sends, static_cast<int>(g.level->SentSoFar().size()) - 1) << "every send but the goal's from the pool";
  // A smashed one is out of play at once and free again once it has faded.
}

TEST(Level45Rules, ASmashedPoisonStopsWhereItIsAndIsFreeAgainOnceFaded) {
  Game g("Medium", 5);
  engine::Ref<Enemy45Controller> smashed;
  for (int f = 0; f < 600 && !smashed; ++f) {
    g.guard.Act(g.h.App());
    g.Frame();
    for (const auto& copy : g.level->GetObstacles())
      if (auto* p = copy->GetComponent<Enemy45Controller>(); p && p->Smashed()) smashed = p;
  }
  ASSERT_TRUE(smashed);
  EXPECT_FALSE(smashed->Collider->Enabled());
  EXPECT_FALSE(smashed->Approaching());
  const Vec3 where = smashed->transform().Position();
  g.h.StepSeconds(Move45Controller::kFadeSeconds - 0.1f);
  EXPECT_TRUE(smashed->sceneObject().ActiveSelf()) << "still fading";
  EXPECT_LT(smashed->Renderer->GetColor().a, 0.5f);
  EXPECT_EQ(smashed->transform().Position(), where) << "it stops where the shield met it";
  g.h.StepSeconds(0.15f);
  EXPECT_FALSE(smashed->sceneObject().ActiveSelf()) << "back in the pool";
  EXPECT_TRUE(smashed->Collider->Enabled());
}

}  // namespace

namespace {

TEST(Level45Rules, TheShieldTurnsWithTheDeviceAndTheCatStaysUpright) {
  struct Case {
    const char* how;
    bool gyroscope;
    engine::Vec3 gravity, rate;
    const char* key;  // held, or none
    float seconds;
    float degrees;  // the shield's turn after that, counter-clockwise
  } cases[] = {
      // A turn at 0.6 rad/s is 6 steps: 60 degrees a second at 10 a step.
      {"phone turned left", true, steering::Gravity(0), {0, 0, 0.6f}, nullptr, 1, 60},
      {"phone turned right", true, steering::Gravity(0), {0, 0, -0.6f}, nullptr, 0.5f, -30},
      {"turned too slowly to count", true, steering::Gravity(0), {0, 0, 0.09f}, nullptr, 1, 0},
      // Held: 21 steps' worth, 210 degrees a second.
      {"A on a phone with a gyroscope", true, steering::Gravity(0), {}, "A", 0.5f, 105},
      {"D on a phone without one", false, steering::Gravity(0), {}, "D", 0.5f, -105},
      // Without a gyroscope the tilt is the place: 7.5 degrees of shield a degree of tilt.
      {"tilted 12 degrees right", false, steering::Gravity(12), {}, nullptr, 2, -90},
      {"tilted 30 degrees left", false, steering::Gravity(-30), {}, nullptr, 2, 225},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.how);
    Game g("Easy", 1, c.gyroscope);
    for (auto* col : g.player->sceneObject().GetComponentsInChildren<engine::Collider2D>()) col->SetEnabled(false);
    const float before = g.player->_currentAngle;
    auto& s = g.h.App().Sensors().Mutable();
    s.acceleration = s.gravity = c.gravity;
    s.rotationRate = c.rate;
    if (c.key) g.h.Key(c.key[0] == 'A' ? engine::Keys::A : engine::Keys::D, true);
    g.Frame(static_cast<int>(c.seconds * 60));
    EXPECT_NEAR(DeltaDegrees(before + c.degrees, g.player->_currentAngle), 0, 2);
    EXPECT_NEAR(DeltaDegrees(g.player->transform().EulerAngles().z, g.player->_currentAngle), 0, 0.01f);
    EXPECT_NEAR(DeltaDegrees(g.player->Body->transform().EulerAngles().z, 0), 0, 0.01f) << "the cat sits upright";
  }
}

TEST(Level45Rules, WithoutAGyroscopeAStalledFrameOrAPauseNeverMovesTheShieldAndKeysTurnItOnFromWhereItIs) {
  Game g("Easy", 1, false);
  for (auto* col : g.player->sceneObject().GetComponentsInChildren<engine::Collider2D>()) col->SetEnabled(false);
  auto& s = g.h.App().Sensors().Mutable();
  s.acceleration = s.gravity = steering::Gravity(10);
  g.Frame(120);
  EXPECT_NEAR(g.player->_currentAngle, 360 - 75, 1);
  // A frame of a tenth of a second, then one frozen by the pause menu.
  g.h.App().StepWith(0.1);
  EXPECT_NEAR(g.player->_currentAngle, 360 - 75, 1);
  engine::Time::SetTimeScale(0);
  g.Frame(3);
  engine::Time::SetTimeScale(1);
  EXPECT_NEAR(g.player->_currentAngle, 360 - 75, 1);
  // The keys turn it on from there, and letting go leaves it there; the tilt then moves it
  // by its own change only.
  g.h.Key(engine::Keys::A, true);
  g.Frame(30);
  g.h.Key(engine::Keys::A, false);
  g.Frame();
  EXPECT_NEAR(DeltaDegrees(-75 + 105, g.player->_currentAngle), 0, 4);
  s.acceleration = s.gravity = steering::Gravity(14);
  g.Frame(120);
  EXPECT_NEAR(DeltaDegrees(-105 + 105, g.player->_currentAngle), 0, 4);
}

TEST(Level45Rules, OnceDecidedNothingMoreIsSentAndTheShieldStays) {
  Game g("Hard", 2);
  ASSERT_TRUE(g.h.StepUntilFinished(20));
  ASSERT_EQ(g.h.Outcome(), false);
  const size_t sent = g.level->SentSoFar().size();
  const float angle = g.player->_currentAngle;
  g.h.Tilt(steering::Gravity(0), {0, 0, 2});
  // A second: longer than the slowest wait, shorter than the end wipe.
  g.Frame(60);
  EXPECT_EQ(g.level->SentSoFar().size(), sent);
  EXPECT_EQ(g.player->_currentAngle, angle);
  EXPECT_EQ(g.player->Body->GetSprite(), engine::Sprites::Get("Characters/cat_sad"));
}

TEST(Level45Rules, APoisonThatReachesTheCatAfterTheWinChangesNothing) {
  testsupport::RecordedHaptics recorded;
  Game g("Easy", 3, true, WorldRunContext{}, 1280, 720, true);
  ASSERT_TRUE(g.Defend(Steer::Gyroscope, 20));
  ASSERT_EQ(g.h.Outcome(), true);
  const size_t calls = recorded.calls->calls.size();
  Enemy45Controller* late = nullptr;
  for (const auto& copy : g.level->GetObstacles())
    if (auto* p = copy ? copy->GetComponent<Enemy45Controller>() : nullptr; p && !copy->ActiveSelf()) late = p;
  ASSERT_NE(late, nullptr);
  late->sceneObject().SetActive(true);
  late->transform().SetPosition({0, 0, 0});
  g.Frame(3);
  EXPECT_EQ(recorded.calls->calls.size(), calls) << "no buzz";
  EXPECT_EQ(g.player->Body->GetSprite(), engine::Sprites::Get("Characters/cat_happy"));
  EXPECT_EQ(*g.level->FinishSuccess, true);
  ASSERT_NE(g.h.Run(), nullptr);
  EXPECT_EQ(g.h.Run()->LatestResult, true);
}

}  // namespace

namespace {

TEST(Level45Rules, TheTurnArrowLeavesOnceTheShieldTurnsOrAfterAWhile) {
  for (bool turn : {true, false}) {
    SCOPED_TRACE(turn ? "turned" : "held still");
    Game g("Easy", 1);
    for (auto* c : g.player->sceneObject().GetComponentsInChildren<engine::Collider2D>()) c->SetEnabled(false);
    ASSERT_NE(engine::Find("TurnHint"), nullptr);
    if (turn) g.h.Key(engine::Keys::A, true);
    int frames = 0;
    while (engine::Find("TurnHint") && frames < 600) {
      g.Frame();
      ++frames;
    }
    const float gone = static_cast<float>(frames) / 60;
    if (turn) { EXPECT_LT(gone, 0.8f); }
    else { EXPECT_NEAR(gone, TurnHint45::kMostSeconds + TurnHint45::kFadeSeconds, 0.1f); }
  }
}

}  // namespace
