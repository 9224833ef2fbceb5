// The rules of "Get the stars" one by one: the step time and the pause, the dogs' spacing and
// trot, the first half second, stars and the win, the clock, the ways of turning at any frame
// rate, and the haptics.
#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/time.h"
#include "engine/haptics/haptics.h"
#include "engine/render/sprite_renderer.h"
#include "game/Models/SoundManager.h"
#include "game/Testing/SoundTesting.h"
#include "level43_fixture.h"
#include "tests/support/recorded_haptics.h"

using namespace l43;

namespace {

int Haptics(const engine::RecordingHaptics& h, engine::HapticType type) {
  return static_cast<int>(std::count_if(h.calls.begin(), h.calls.end(), [type](const auto& c) {
    return c.call == engine::RecordingHaptics::Call::Haptic && c.type == type;
  }));
}

std::vector<Vec3> DogsAt(const Game& g) {
  std::vector<Vec3> out;
  for (const auto& d : g.cat->Minions) out.push_back(d->transform().Position());
  return out;
}

// Paused, the cat and its dogs stand and a held key does not turn the cat; resumed, they go on.
TEST(Level43Rules, PausedTheLineNeitherMovesNorTurns) {
  Game g("RandomShootEasy", 14, true);
  g.HideStars();
  g.h.StepSeconds(0.3f);
  g.level->ShowPause();
  g.h.Step();
  const Vec3 at = g.CatAt();
  const std::vector<Vec3> dogs = DogsAt(g);
  const float heading = g.cat->currentAngle;
  EXPECT_EQ(g.cat->GetDeltaTime(), 0);
  for (int i = 0; i < 30; ++i) g.Frame(Steer::Keys, kKeyTurn);
  EXPECT_EQ(g.CatAt(), at);
  EXPECT_EQ(DogsAt(g), dogs);
  EXPECT_EQ(g.cat->currentAngle, heading);
  g.Frame(Steer::Keys, 0);
  g.level->HidePause();
  g.h.StepSeconds(0.3f);
  EXPECT_NE(g.CatAt(), at);
  EXPECT_NE(DogsAt(g), dogs);
}

// While game time stands still (time scale 0, or a frame of no length) the line stands too:
// the lower bound of the step would run it on with no physics step to see what it meets.
TEST(Level43Rules, StoppedTimeHoldsTheLine) {
  Game g("RandomHard2", 24, true);
  g.HideStars();
  const Vec3 at = g.CatAt();
  const std::vector<Vec3> dogs = DogsAt(g);
  engine::Time::SetTimeScale(0);
  g.h.Step(30);
  for (int i = 0; i < 5; ++i) g.h.App().StepWith(0);
  engine::Time::SetTimeScale(1);
  EXPECT_EQ(g.CatAt(), at);
  EXPECT_EQ(DogsAt(g), dogs);
  g.h.Step();
  EXPECT_NEAR(Vec2::Distance(g.CatAt().xy(), at.xy()), 4.0f / 60, 1e-4f);
}

// The step time is the frame time kept within [0.015, 0.03] s; odd frame times move the cat by
// a bounded step too.
TEST(Level43Rules, AFrameMovesTheCatByTheBoundedStep) {
  struct Case {
    double frame;
    float step;
  };
  const Case cases[] = {{0.1, 4 * 0.03f}, {1.0 / 60, 4.0f / 60}, {0.005, 4 * 0.015f}, {0.02, 4 * 0.02f}};
  for (const Case& c : cases) {
    SCOPED_TRACE("a frame of " + std::to_string(c.frame) + " s");
    Game g("RandomShootEasy", 15, true);
    g.HideStars();
    const Vec3 at = g.CatAt();
    g.h.App().StepWith(c.frame);
    EXPECT_NEAR(Vec2::Distance(g.CatAt().xy(), at.xy()), c.step, 1e-4f);
  }
  Game g("RandomShootEasy", 15, true);
  g.HideStars();
  for (double odd : {std::nan(""), -1.0, 1e9, 0.0}) {
    const Vec3 at = g.CatAt();
    g.h.App().StepWith(odd);
    EXPECT_LE(Vec2::Distance(g.CatAt().xy(), at.xy()), 4 * 0.03f + 1e-4f) << odd;
    EXPECT_TRUE(std::isfinite(g.CatAt().x) && std::isfinite(g.CatAt().y));
  }
}

// Each dog faces the one ahead (the first, the cat) and stands until it is 1.1 times its
// starting distance away; after that it trots at the cat's pace, so the gaps settle there.
// Its legs move only while it trots.
TEST(Level43Rules, EachDogKeepsALittleMoreThanItsStartingDistance) {
  Game g("RandomMedium", 21, true);
  g.HideStars();
  ASSERT_EQ(g.cat->Minions.size(), 5u);
  std::vector<float> start;
  for (const auto& d : g.cat->Minions) {
    start.push_back(d->_currentDistanceTemp);
    EXPECT_NEAR(d->_currentDistance, 1.1f * d->_currentDistanceTemp, 1e-5f);
    EXPECT_GT(d->_currentDistanceTemp, 0.26f + 0.22f) << "a dog starts on whatever it follows";
  }
  // The last dog stands while the gaps ahead of it open, its legs still.
  auto* last = g.cat->Minions.back().Get();
  auto* legs = last->GetComponent<engine::SpriteRenderer>();
  ASSERT_NE(legs, nullptr);
  const engine::SpritePtr standing = legs->GetSprite();
  int stood = 0;
  for (; stood < 60 && last->TranslationSpeed == 0; ++stood) {
    EXPECT_LT(Vec3::Distance(last->transform().Position(), last->WayPoint->transform().Position()),
              last->_currentDistance);
    EXPECT_EQ(legs->GetSprite(), standing);
    g.h.Step();
  }
  EXPECT_GT(stood, 3);
  EXPECT_LT(stood, 60);
  // Straight on for a second: every gap at 1.1 times the start, every dog facing its leader.
  bool stepped = false;
  for (int i = 0; i < 60; ++i) {
    g.h.Step();
    stepped |= legs->GetSprite() != standing;
  }
  EXPECT_TRUE(stepped) << "a trotting dog's legs stood still";
  for (size_t i = 0; i < g.cat->Minions.size(); ++i) {
    SCOPED_TRACE("dog " + std::to_string(i + 1));
    auto* dog = g.cat->Minions[i].Get();
    const Vec3 leader = dog->WayPoint->transform().Position();
    EXPECT_EQ(dog->WayPoint.Get(), i == 0 ? &g.cat->sceneObject() : &g.cat->Minions[i - 1]->sceneObject());
    EXPECT_NEAR(Vec3::Distance(dog->transform().Position(), leader), 1.1f * start[i], 4.0f / 60 + 1e-3f);
    EXPECT_NEAR(dog->TranslationSpeed, 4.0f / 60, 1e-4f);
    const Vec2 facing = Ahead(dog->transform().EulerAngles().z);
    const Vec2 toLeader = (leader.xy() - dog->transform().Position().xy()).Normalized();
    EXPECT_GT(facing.x * toLeader.x + facing.y * toLeader.y, 0.999f);
  }
}

// In its first half second a dog on the cat does not end the game; after it, one does.
TEST(Level43Rules, ADogCatchesTheCatOnlyAfterHalfASecond) {
  for (bool late : {false, true}) {
    SCOPED_TRACE(late ? "after half a second" : "in the first half second");
    Game g("RandomMedium", 13, true);
    g.HideStars();
    g.h.StepSeconds(late ? 0.6f : 0.1f);
    SceneObject& dog = g.cat->Minions[3]->sceneObject();
    for (int i = 0; i < 6; ++i) {
      g.PutAhead(dog, 0.1f);
      g.h.Step();
    }
    EXPECT_EQ(g.cat->IsDead(), late);
    EXPECT_EQ(g.h.Outcome(), late ? std::optional<bool>(false) : std::nullopt);
  }
}

// A star is eaten with the coin sound and a success pulse and goes; the last wins at once.
// After the win the line stands still: no hedge is met, no hit is felt or heard.
TEST(Level43Rules, StarsAreEatenOneByOneAndTheLastWins) {
  testsupport::RecordedHaptics recorded;
  Game g("RandomHard1", 16, true, WorldRunContext{}, 1280, 720, /*soundManager=*/true);
  testkit::Ears coin(*SoundManager::Instance.Get(), &SoundManager::Coin);
  ASSERT_TRUE(coin.ok);
  ASSERT_EQ(g.level->fruitsNumber, 3);
  std::vector<SceneObject*> stars = Stars();
  ASSERT_EQ(stars.size(), 3u);
  for (int eaten = 1; eaten <= 3; ++eaten) {
    SCOPED_TRACE("star " + std::to_string(eaten));
    SceneObject* star = stars[static_cast<size_t>(eaten - 1)];
    g.PutAhead(*star, 0.45f);
    for (int i = 0; i < 30 && star->ActiveSelf(); ++i) {
      g.h.Step();
      coin.Listen();
    }
    EXPECT_FALSE(star->ActiveSelf());
    EXPECT_EQ(coin.heard, eaten);
    EXPECT_EQ(Haptics(*recorded.calls, engine::HapticType::Success), eaten);
    EXPECT_EQ(g.level->fruitsNumber, 3 - eaten);
    EXPECT_EQ(g.h.Outcome(), eaten == 3 ? std::optional<bool>(true) : std::nullopt);
    g.h.Step(2);
    coin.Listen();
  }
  const int heavy = Haptics(*recorded.calls, engine::HapticType::HeavyImpact);
  // Put by the right-hand hedge and heading into it: after the win it stays where it is.
  const Walls w = *WallsOf(g.level);
  g.cat->transform().SetPosition({w.right - 0.5f, 0, 0});
  g.cat->currentAngle = -90;
  g.cat->transform().SetLocalEulerAngles({0, 0, -90});
  g.h.Step(30);
  EXPECT_EQ(g.CatAt(), Vec3(w.right - 0.5f, 0, 0));
  EXPECT_FALSE(g.cat->IsDead());
  EXPECT_EQ(Haptics(*recorded.calls, engine::HapticType::HeavyImpact), heavy);
  EXPECT_EQ(g.level->fruitsNumber, 0);
  EXPECT_EQ(g.h.Run()->LatestResult, true);
}

// A cat that neither eats nor meets anything loses when the 60 seconds are up.
TEST(Level43Rules, SixtySecondsWithoutEveryStarLose) {
  Game g("RandomHard2", 17, true);
  g.cat->moveSpeed = 0;
  EXPECT_FALSE(g.h.StepUntilFinished(59.8f));
  ASSERT_TRUE(g.h.StepUntilFinished(0.5f));
  EXPECT_EQ(g.h.Outcome(), false);
  EXPECT_EQ(g.h.Run()->LatestResult, false);
}

// A held gyroscope turn draws the same curve at any frame rate: the cat turns by the same
// bounded step it runs.
TEST(Level43Rules, AGyroscopeTurnDrawsTheSameCurveAtAnyFrameRate) {
  const double frames[] = {1.0 / 144, 1.0 / 60, 1.0 / 30, 0.1};
  std::optional<float> reference;
  for (double frame : frames) {
    SCOPED_TRACE("frames of " + std::to_string(frame) + " s");
    Game g("RandomShootEasy", 22, true);
    g.HideStars();
    const float start = g.cat->currentAngle;
    const Vec3 from = g.CatAt();
    auto& s = g.h.App().Sensors().Mutable();
    s.rotationRate = {0, 0, 1.0f};  // left, 10 steps
    float run = 0;
    Vec3 was = from;
    while (run < 1.2f && !g.h.Outcome()) {
      g.h.App().StepWith(frame);
      run += Vec2::Distance(g.CatAt().xy(), was.xy());
      was = g.CatAt();
    }
    ASSERT_FALSE(g.h.Outcome());
    const float perUnit = (g.cat->currentAngle - start) / run;
    EXPECT_GT(perUnit, 0) << "turned right, or not at all";
    if (!reference) reference = perUnit;
    else EXPECT_NEAR(perUnit, *reference, std::abs(*reference) * 0.05f);
  }
}

// Without a gyroscope the heading follows a change of tilt: held still, the cat runs straight
// on; tilted further, it turns 7.4 degrees per degree, the same at any frame rate.
TEST(Level43Rules, WithoutAGyroscopeOnlyAChangeOfTiltTurnsTheCat) {
  const double frames[] = {1.0 / 144, 1.0 / 60, 1.0 / 30};
  for (double frame : frames) {
    SCOPED_TRACE("frames of " + std::to_string(frame) + " s");
    Game g("RandomShootEasy", 18, false);
    ASSERT_FALSE(g.cat->HasGyroscope);
    g.HideStars();
    auto& s = g.h.App().Sensors().Mutable();
    // Kept in the middle of the lawn, without its dogs: only its heading is watched.
    for (const auto& d : g.cat->Minions) d->sceneObject().SetActive(false);
    auto steps = [&](double seconds) {
      for (int i = 0; i < static_cast<int>(std::lround(seconds / frame)); ++i) {
        g.h.App().StepWith(frame);
        if (g.CatAt().xy().Length() > 2) g.cat->transform().SetPosition({0, 0, 0});
      }
    };
    s.acceleration = s.gravity = Gravity(-6);
    steps(1);
    const float tilted = g.cat->currentAngle;
    steps(0.5);
    EXPECT_NEAR(g.cat->currentAngle, tilted, 1e-3f) << "a steady tilt turned the cat";
    s.acceleration = s.gravity = Gravity(-12);
    steps(1);
    EXPECT_FALSE(g.h.Outcome());
    EXPECT_NEAR(g.cat->currentAngle - tilted, 6 * kHeadingPerTiltDegree, 4) << "left by six degrees more";
  }
}

// A held steering key turns the cat at its own steady rate, with or without a gyroscope; let
// go, the cat runs straight on.
TEST(Level43Rules, AHeldKeyTurnsTheCatAtASteadyRate) {
  struct Case {
    bool gyroscope;
    engine::Key key;
    float sign;
  };
  const Case cases[] = {{true, engine::Keys::A, 1}, {true, engine::Keys::D, -1}, {false, engine::Keys::Q, 1},
                        {false, engine::Keys::D, -1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.gyroscope ? "gyroscope" : "accelerometer") + (c.sign > 0 ? ", left" : ", right"));
    Game g("RandomShootEasy", 23, c.gyroscope);
    g.HideStars();
    g.h.StepSeconds(0.2f);
    const float start = g.cat->currentAngle;
    g.h.Key(c.key, true);
    g.h.Step(18);
    g.h.Key(c.key, false);
    EXPECT_NEAR(g.cat->currentAngle - start, c.sign * Cat43Controller::kKeyTurnRate * 18 / 60, 1);
    const float released = g.cat->currentAngle;
    g.h.StepSeconds(0.3f);
    EXPECT_NEAR(g.cat->currentAngle, released, 0.5f) << "kept turning after the key was let go";
  }
}

// Turning with a gyroscope ticks light pulses as the cat turns; running straight is quiet.
// A hedge stops the cat with a flash and a heavy pulse.
TEST(Level43Rules, TurningTicksLightPulsesAndTheHedgeAHeavyOne) {
  testsupport::RecordedHaptics recorded;
  Game g("RandomShootEasy", 19, true, WorldRunContext{}, 1280, 720, /*soundManager=*/true);
  g.HideStars();
  const engine::RecordingHaptics& calls = *recorded.calls;
  g.h.StepSeconds(0.4f);
  const int still = Haptics(calls, engine::HapticType::LightImpact);
  EXPECT_LE(still, 1);
  for (int i = 0; i < 30; ++i) g.Frame(Steer::Gyroscope, 180);
  const int turned = Haptics(calls, engine::HapticType::LightImpact);
  EXPECT_GE(turned - still, 3);
  for (int i = 0; i < 10; ++i) g.Frame(Steer::Gyroscope, 0);
  EXPECT_EQ(Haptics(calls, engine::HapticType::LightImpact), turned);
  EXPECT_EQ(Haptics(calls, engine::HapticType::HeavyImpact), 0);
  auto* look = g.cat->GetComponent<engine::SpriteRenderer>();
  bool flashed = false;
  for (int i = 0; i < 20 * 60 && !g.h.Outcome(); ++i) g.Frame(Steer::Gyroscope, 0);
  ASSERT_EQ(g.h.Outcome(), false);
  for (int i = 0; i < 20; ++i) {
    g.h.Step();
    if (g.cat.Alive() && look) flashed |= look->GetColor().a < 1;
  }
  EXPECT_TRUE(flashed);
  EXPECT_EQ(Haptics(calls, engine::HapticType::HeavyImpact), 1);
}

}  // namespace
