// The rules of "Snake, get the stars" one by one: the body as the head's trail, the segments the
// head passes and the ones that stop it, the step time, pause, stars and growth, the clock, the
// steering of a phone without a gyroscope, and the haptics.
#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/haptics/haptics.h"
#include "game/Testing/SoundTesting.h"
#include "level08_fixture.h"
#include "tests/support/recorded_haptics.h"

using namespace l08;

namespace {

int LayerOf(const char* name) { return engine::Layers::NameToLayer(name); }

// Every frame one segment moves, to where the head just was; the first three are harmless and
// the fourth is "Bad", and at most two segments change layer, however long the snake is.
TEST(Level08Rules, EachStepMovesOneSegmentToWhereTheHeadWas) {
  Game g("RandomHard2", 11, true);
  const int count = g.level->SnakeTailCount;
  ASSERT_GE(count, 300);
  ASSERT_LT(count, 500);
  const int harmless = LayerOf("ObjectCanOverlap"), bad = LayerOf("Bad");
  ASSERT_EQ(g.snake->tail.size(), static_cast<size_t>(count + 3));
  const Vec3 spawn = g.snake->tail.back()->transform().Position();
  for (SceneObject* s : Stars()) s->SetActive(false);
  for (int frame = 0; frame < 150; ++frame) {
    std::vector<uint64_t> versions;
    std::vector<int> layers;
    for (const auto& s : g.snake->tail) versions.push_back(s->transform().Version()), layers.push_back(s->Layer());
    const Vec3 was = g.HeadAt();
    g.Frame(Steer::Gyroscope, Planner::Choose(*g.snake, *g.level));
    ASSERT_EQ(g.snake->tail.size(), static_cast<size_t>(count + 3));
    EXPECT_EQ(g.snake->tail[0]->transform().Position(), was) << "frame " << frame;
    // Only the segment that came to the front moved; the rest of the order is kept.
    int moved = 0, relayered = 0;
    for (size_t i = 0; i < g.snake->tail.size(); ++i) {
      const size_t before = i == 0 ? g.snake->tail.size() - 1 : i - 1;
      moved += g.snake->tail[i]->transform().Version() != versions[before];
      relayered += g.snake->tail[i]->Layer() != layers[before];
    }
    EXPECT_EQ(moved, 1) << "frame " << frame;
    EXPECT_LE(relayered, 2) << "frame " << frame;
    for (int i = 0; i < 4; ++i) EXPECT_EQ(g.snake->tail[static_cast<size_t>(i)]->Layer(), i < 3 ? harmless : bad);
  }
  // Behind the fourth: "Bad" once pulled off the stack, the stack itself on layer 2 but for its
  // top, which was fourth when the snake started: the tip of the tail.
  int stackOnBad = 0;
  for (size_t i = 4; i < g.snake->tail.size(); ++i) {
    const SceneObject* s = g.snake->tail[i].Get();
    if (s->transform().Position() != spawn) EXPECT_EQ(s->Layer(), bad) << i;
    else if (s->Layer() == bad) ++stackOnBad;
    else EXPECT_EQ(s->Layer(), 2) << i;
  }
  EXPECT_EQ(stackOnBad, 1);
  EXPECT_FALSE(g.snake->IsDead());
}

// The head runs over the stack it starts on and over the three segments right behind it, at
// any frame rate and in the tightest turn the keys give, and the fourth segment never reaches
// its collider.
TEST(Level08Rules, TheHeadPassesItsFirstSegmentsAtEveryFrameRate) {
  const double frames[] = {1.0 / 144, 1.0 / 60, 1.0 / 30, 0.1};
  for (double frame : frames) {
    SCOPED_TRACE("frames of " + std::to_string(frame) + " s");
    Game g("RandomHard1", 12, true);
    for (SceneObject* s : Stars()) s->SetActive(false);
    float nearest = std::numeric_limits<float>::max();
    // Past the time it cannot die, half a loop to the left, then straight on for a moment.
    auto step = [&] {
      g.h.App().StepWith(frame);
      const Vec3 fourth = g.snake->tail[3]->transform().Position();
      nearest = std::min(nearest, Vec2::Distance(fourth.xy(), g.NoseAt().xy()));
    };
    const double start = engine::Time::GameTime();
    const Vec3 spawn = g.HeadAt();
    while ((engine::Time::GameTime() - start < 0.55 || Vec2::Distance(g.HeadAt().xy(), spawn.xy()) < 2.5f) &&
           !g.h.Outcome())
      step();
    const float heading = g.snake->currentAngle;
    g.h.Key(engine::Keys::A, true);
    for (int i = 0; i < 200 && g.snake->currentAngle - heading < 170 && !g.h.Outcome(); ++i) step();
    EXPECT_GE(g.snake->currentAngle - heading, 170);
    g.h.Key(engine::Keys::A, false);
    for (int i = 0; i < 6 && !g.h.Outcome(); ++i) step();
    EXPECT_FALSE(g.snake->IsDead());
    EXPECT_FALSE(g.h.Outcome().has_value());
    EXPECT_GT(nearest, 0.16f + 0.1f) << "the fourth segment touches the head's collider";
  }
}

// Half a second in, the head cannot die on "Bad" segments; after it, it does.
TEST(Level08Rules, BadSegmentsStopTheHeadOnlyAfterHalfASecond) {
  for (bool late : {false, true}) {
    SCOPED_TRACE(late ? "after half a second" : "in the first half second");
    Game g("RandomMedium", 13, true);
    for (SceneObject* s : Stars()) s->SetActive(false);
    g.h.StepSeconds(late ? 0.6f : 0.1f);
    // A segment from deep in the body laid across the head's way, on "Bad".
    SceneObject* segment = g.snake->tail[100].Get();
    segment->SetLayer(LayerOf("Bad"));
    for (int i = 0; i < 6; ++i) {
      segment->transform().SetPosition(g.NoseAt());
      g.h.Step();
    }
    EXPECT_EQ(g.snake->IsDead(), late);
    EXPECT_EQ(g.h.Outcome(), late ? std::optional<bool>(false) : std::nullopt);
  }
}

// Paused, or with game time standing still (a transition's freeze), the snake waits.
TEST(Level08Rules, PausedOrFrozenTheHeadNeitherMovesNorTurns) {
  for (bool pause : {true, false}) {
    SCOPED_TRACE(pause ? "paused" : "time scale 0");
    Game g("RandomShootEasy", 14, true);
    for (SceneObject* s : Stars()) s->SetActive(false);
    g.h.StepSeconds(0.3f);
    if (pause)
      g.level->ShowPause();
    else
      engine::Time::SetTimeScale(0);
    g.h.Step();
    const Vec3 at = g.HeadAt();
    const float heading = g.snake->currentAngle;
    EXPECT_EQ(g.snake->GetDeltaTime(), 0);
    for (int i = 0; i < 30; ++i) g.Frame(Steer::Keys, kKeyTurn);
    EXPECT_EQ(g.HeadAt(), at);
    EXPECT_EQ(g.snake->currentAngle, heading);
    if (pause)
      g.level->HidePause();
    else
      engine::Time::SetTimeScale(1);
    g.h.StepSeconds(0.3f);
    EXPECT_NE(g.HeadAt(), at);
  }
}

// The step time is the frame time kept within [0.015, 0.03] s; odd frame times move the head
// by a bounded step too.
TEST(Level08Rules, AFrameMovesTheHeadByTheBoundedStep) {
  struct Case {
    double frame;
    float step;
  };
  const Case cases[] = {{0.1, 4 * 0.03f}, {1.0 / 60, 4.0f / 60}, {0.005, 4 * 0.015f}, {0.02, 4 * 0.02f}};
  for (const Case& c : cases) {
    SCOPED_TRACE("a frame of " + std::to_string(c.frame) + " s");
    Game g("RandomShootEasy", 15, true);
    for (SceneObject* s : Stars()) s->SetActive(false);
    const Vec3 at = g.HeadAt();
    g.h.App().StepWith(c.frame);
    EXPECT_NEAR(Vec2::Distance(g.HeadAt().xy(), at.xy()), c.step, 1e-4f);
  }
  Game g("RandomShootEasy", 15, true);
  for (double odd : {std::nan(""), -1.0, 1e9, 0.0}) {
    const Vec3 at = g.HeadAt();
    g.h.App().StepWith(odd);
    EXPECT_LE(Vec2::Distance(g.HeadAt().xy(), at.xy()), 4 * 0.03f + 1e-4f) << odd;
    EXPECT_TRUE(std::isfinite(g.HeadAt().x) && std::isfinite(g.HeadAt().y));
  }
}

// A star is eaten with the coin sound and a success pulse; it goes, and the snake is one
// segment longer on its next step. The last star wins at once, and a hedge met after that
// does not take the win away.
TEST(Level08Rules, StarsAreEatenOneByOneAndTheLastWins) {
  testsupport::RecordedHaptics recorded;
  engine::RecordingHaptics* haptics = recorded.calls;
  Game g("RandomMedium", 16, true, WorldRunContext{}, 1280, 720, /*soundManager=*/true);
  ASSERT_TRUE(testkit::SilenceAllClipsBut(*SoundManager::Instance.Get(), &SoundManager::Coin));
  auto successes = [&] {
    return std::count_if(haptics->calls.begin(), haptics->calls.end(), [](const auto& c) {
      return c.call == engine::RecordingHaptics::Call::Haptic && c.type == engine::HapticType::Success;
    });
  };
  ASSERT_EQ(g.level->fruitsNumber, 2);
  for (int eaten = 1; eaten <= 2; ++eaten) {
    SCOPED_TRACE("star " + std::to_string(eaten));
    const size_t length = g.snake->tail.size();
    SceneObject* star = g.StarAhead();
    ASSERT_NE(star, nullptr);
    EXPECT_FALSE(SoundManager::Instance->EffectsSource->IsPlaying());
    Vec3 was = g.HeadAt();
    for (int i = 0; i < 30 && star->ActiveSelf(); ++i) {
      was = g.HeadAt();
      g.h.Step();
    }
    EXPECT_FALSE(star->ActiveSelf());
    EXPECT_TRUE(SoundManager::Instance->EffectsSource->IsPlaying());
    EXPECT_EQ(successes(), eaten);
    EXPECT_EQ(g.level->fruitsNumber, 2 - eaten);
    EXPECT_EQ(g.h.Outcome(), eaten == 2 ? std::optional<bool>(true) : std::nullopt);
    // Eaten in the frame's contacts, grown in its step right after.
    EXPECT_FALSE(g.snake->isEating);
    EXPECT_EQ(g.snake->tail.size(), length + 1);
    EXPECT_EQ(g.snake->tail[0]->transform().Position(), was);
    EXPECT_EQ(g.snake->tail[0]->Layer(), LayerOf("ObjectCanOverlap"));
    g.h.StepSeconds(0.1f);
    EXPECT_EQ(g.snake->tail.size(), length + 1);
    SoundManager::Instance->EffectsSource->Stop();
  }
  // Put by the right-hand hedge, heading into it: it dies there, and the win stands.
  const Walls w = *WallsOf(g.level);
  g.snake->transform().SetPosition({w.right - 0.5f, 0, 0});
  g.snake->currentAngle = 0;
  g.snake->transform().SetLocalEulerAngles({0, 0, 0});
  for (int i = 0; i < 30 && !g.snake->IsDead(); ++i) g.h.Step();
  EXPECT_TRUE(g.snake->IsDead());
  EXPECT_EQ(g.h.Outcome(), true);
  ASSERT_NE(g.h.Run(), nullptr);
  EXPECT_EQ(g.h.Run()->LatestResult, true);
}

TEST(Level08Rules, SixtySecondsWithoutEveryStarLose) {
  Game g("RandomHard1", 17, true);
  // A snake that neither eats nor dies: only the clock ends the game.
  g.snake->_shouldStop = true;
  EXPECT_FALSE(g.h.StepUntilFinished(59.8f));
  ASSERT_TRUE(g.h.StepUntilFinished(0.5f));
  EXPECT_EQ(g.h.Outcome(), false);
  EXPECT_EQ(g.h.Run()->LatestResult, false);
}

// Without a gyroscope the heading follows the tilt: tilting further left turns the snake left,
// easing back turns it back; 7.4 degrees of heading per degree of tilt.
TEST(Level08Rules, WithoutAGyroscopeTheHeadingFollowsTheTilt) {
  Game g("RandomShootEasy", 18, false);
  ASSERT_FALSE(g.snake->HasGyroscope);
  for (SceneObject* s : Stars()) s->SetActive(false);
  g.h.StepSeconds(0.2f);
  const float start = g.snake->currentAngle;
  for (float tilt : {-6.f, -12.f, -6.f, 6.f, 12.f}) {
    SCOPED_TRACE("tilted " + std::to_string(tilt));
    g.h.Tilt(Gravity(tilt));
    g.h.StepSeconds(0.8f);
    // Left is negative tilt; crossing to the right costs one step at the crossing.
    const float expected = start - tilt * kHeadingPerTiltDegree;
    EXPECT_NEAR(Wrap(g.snake->currentAngle - expected), 0, tilt > 0 ? 45 : 6);
    if (g.snake->IsDead()) break;
  }
}

// A held steering key turns the head at its own steady rate, the same at any frame rate and
// with or without a gyroscope: at the gyroscope formula's 819 degrees a second the head would
// curl onto its own body.
TEST(Level08Rules, AHeldKeyTurnsTheHeadAtASteadyRate) {
  struct Case {
    bool gyroscope;
    engine::Key key;
    float sign;
    double frame;
  };
  const Case cases[] = {{true, engine::Keys::A, 1, 1.0 / 60},
                        {true, engine::Keys::D, -1, 1.0 / 30},
                        {false, engine::Keys::A, 1, 1.0 / 50},
                        {false, engine::Keys::D, -1, 1.0 / 60}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.gyroscope ? "gyroscope" : "accelerometer") + ", frame " + std::to_string(c.frame));
    Game g("RandomShootEasy", 21, c.gyroscope);
    for (SceneObject* s : Stars()) s->SetActive(false);
    g.h.StepSeconds(0.2f);
    const float start = g.snake->currentAngle;
    g.h.App().Key(c.key, true);
    const int frames = static_cast<int>(std::lround(0.3 / c.frame));
    for (int i = 0; i < frames; ++i) g.h.App().StepWith(c.frame);
    g.h.App().Key(c.key, false);
    // The head turns by its step time, the frame time kept within [0.015, 0.03] s.
    const float step = std::clamp(static_cast<float>(c.frame), 0.015f, 0.03f);
    EXPECT_NEAR(g.snake->currentAngle - start, c.sign * Snake08::kKeyTurnRate * step * frames, 2);
    const float released = g.snake->currentAngle;
    g.h.StepSeconds(0.3f);
    EXPECT_NEAR(g.snake->currentAngle, released, 0.5f) << "kept turning after the key was let go";
  }
}

// Turning with a gyroscope ticks a light pulse every step of the head's turn; going straight
// stays quiet.
TEST(Level08Rules, TurningTicksLightPulses) {
  testsupport::RecordedHaptics recorded;
  engine::RecordingHaptics* haptics = recorded.calls;
  Game g("RandomShootEasy", 19, true, WorldRunContext{}, 1280, 720, /*soundManager=*/true);
  for (SceneObject* s : Stars()) s->SetActive(false);
  auto pulses = [&] {
    return std::count_if(haptics->calls.begin(), haptics->calls.end(), [](const auto& c) {
      return c.call == engine::RecordingHaptics::Call::Haptic && c.type == engine::HapticType::LightImpact;
    });
  };
  g.h.StepSeconds(0.4f);
  const auto still = pulses();
  EXPECT_LE(still, 1);
  // A gentle turn of 90 degrees.
  for (int i = 0; i < 30; ++i) g.Frame(Steer::Gyroscope, 180);
  EXPECT_GE(pulses() - still, 3);
  const auto turned = pulses();
  g.Frame(Steer::Gyroscope, 0);
  for (int i = 0; i < 10; ++i) g.Frame(Steer::Gyroscope, 0);
  EXPECT_EQ(pulses(), turned);
}

}  // namespace
