// The rules of the hurdle race one by one: the jump, the knock and its slow-down, which taps
// reach the cat, the track that never ends, the camera, the stands, and the sounds and haptics.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/core/time.h"
#include "engine/haptics/haptics.h"
#include "engine/physics/collider2d.h"
#include "engine/render/sprite_renderer.h"
#include "game/Levels/Level15/Background15Controller.h"
#include "game/Levels/Level15/Hint15Controller.h"
#include "game/Models/SoundManager.h"
#include "game/Testing/SoundTesting.h"
#include "tests/minigames/level15_fixture.h"
#include "tests/support/recorded_haptics.h"

using namespace l15;
using engine::Time;

namespace {

constexpr float kFrame = 1.0f / 60;

// A hurdle set out by hand this far ahead of the cat.
SceneObject* HurdleAhead(Race& race, float distance) {
  return race.level->InstantiateObject(race.level->Hurdle, {race.RunnerX() + distance, -2.0f, 0});
}

engine::Vec3 MenuButton(Race& race) {
  auto* sprite = race.level->_menuObject->GetComponentInChildren<engine::SpriteRenderer>(true);
  return sprite->WorldBounds().center;
}

}  // namespace

// ---------------------------------------------------------------- the jump

TEST(Level15Jump, ATapInTheAirNeverJumpsAgainWhateverTheStrideItTookOffOn) {
  // Take-offs one frame apart cover every place over the joins of the ground blocks.
  for (int wait = 0; wait < 20; ++wait) {
    Race race("Easy", 7);
    race.h.StepSeconds(0.3f);
    race.h.Step(wait);
    ASSERT_TRUE(race.runner->canJump);
    const float groundY = race.RunnerY();
    race.Tap();
    race.h.Step();
    EXPECT_FALSE(race.runner->canJump);
    float previous = race.VerticalSpeed();
    EXPECT_GT(previous, 5.5f);
    float top = groundY;
    int frames = 0;
    while (!race.runner->canJump && frames++ < 120) {
      // Every frame of the flight but the very last ones, where a tap would meet the landing.
      if (race.VerticalSpeed() > 0 || race.RunnerY() > groundY + 0.3f) race.Tap();
      race.h.Step();
      const float v = race.VerticalSpeed();
      // Landing stops the fall; only a second jump would send the cat up again.
      ASSERT_FALSE(v > previous + 1e-3f && v > 1) << "jumped again in the air, take-off " << wait;
      previous = v;
      top = std::max(top, race.RunnerY());
    }
    EXPECT_TRUE(race.runner->canJump) << "never landed";
    EXPECT_NEAR(race.RunnerY(), groundY, 0.05f);
    // Over a hurdle's board (0.75 above the track), with room to spare.
    EXPECT_GT(top - groundY, 1.2f);
    EXPECT_LT(frames, 70);
    // Back on the track, a tap jumps again.
    race.Tap();
    race.h.Step();
    EXPECT_GT(race.VerticalSpeed(), 5.5f);
  }
}

TEST(Level15Jump, TheSpaceBarJumpsLikeATapButNotWhilePausedNorAfterTheEnd) {
  Race race("Medium", 8);
  race.h.StepSeconds(0.5f);
  race.h.Key(engine::Keys::Space, true);
  race.h.Step();
  race.h.Key(engine::Keys::Space, false);
  EXPECT_FALSE(race.runner->canJump);
  EXPECT_GT(race.VerticalSpeed(), 5.5f);
  race.h.StepSeconds(1.5f);
  ASSERT_TRUE(race.runner->canJump);

  race.level->ShowPause();
  race.h.Key(engine::Keys::Space, true);
  race.h.Step();
  race.h.Key(engine::Keys::Space, false);
  race.h.Step();
  EXPECT_TRUE(race.runner->canJump);
  race.level->HidePause();

  race.level->BaseLevelController::Finish(true, 0);
  race.h.Key(engine::Keys::Space, true);
  race.h.Step();
  EXPECT_TRUE(race.runner->canJump);
}

TEST(Level15Jump, TapsOnTheMenuButtonThePauseAndAfterTheEndNeverMakeTheCatJump) {
  {
    Race race("Easy", 9);
    race.h.StepSeconds(1.5f);
    ASSERT_TRUE(race.level->_menuObject);
    race.h.TapWorld(MenuButton(race));
    race.h.Step(2);
    ASSERT_TRUE(race.level->IsPause());
    EXPECT_TRUE(race.runner->canJump) << "the menu button's tap made the cat jump";
    race.Tap();
    race.h.Step(2);
    EXPECT_TRUE(race.runner->canJump) << "a tap on the pause overlay made the cat jump";
    SceneObject* play = engine::Find(BaseLevelController::PlayButtonName);
    ASSERT_NE(play, nullptr);
    race.h.TapWorld(play->transform().Position());
    race.h.Step(2);
    ASSERT_FALSE(race.level->IsPause());
    EXPECT_TRUE(race.runner->canJump) << "the resume button's tap made the cat jump";
    EXPECT_NEAR(race.VerticalSpeed(), 0, 0.1f);
  }
  // After the end, in a world run (under the wipe) and on its own (until it starts again).
  for (bool inRun : {true, false}) {
    Race ended("Easy", 9, inRun ? std::optional<WorldRunContext>(WorldRunContext{}) : std::nullopt);
    ended.h.StepSeconds(0.5f);
    ended.level->BaseLevelController::Finish(true, 0);
    for (int i = 0; i < 20; ++i) {
      ended.Tap();
      ended.h.Step();
    }
    EXPECT_TRUE(ended.runner->canJump) << (inRun ? "in a world run" : "on its own");
  }
}

// ---------------------------------------------------------------- knocks

TEST(Level15Knock, AKnockSetsTheCountToOneAndSlowsTheCatAndItsStrideFor1Point4Seconds) {
  Race race("Easy", 10);
  const float frameSeconds = race.runner->FrameSeconds;
  // Nobody taps: the first hurdle is run into.
  int frames = 0;
  while (race.HurdleXs().size() == 2 || race.level->HurdlesPlaced() < 2) {
    race.h.Step();
    ASSERT_LT(++frames, 600);
  }
  ASSERT_EQ(race.level->HurdlesPlaced(), 2);
  EXPECT_EQ(race.level->_count, 1) << "the first hurdle knocked: the count goes back to 1 from 2";
  EXPECT_EQ(race.HurdleXs().size(), 1u) << "the knocked hurdle is gone";
  EXPECT_NE(engine::Find("fallenHurdle"), nullptr) << "nothing is seen to fall";
  EXPECT_FLOAT_EQ(race.runner->_currentSpeed, 0.5f * Player15Controller::kRunSpeed);
  EXPECT_FLOAT_EQ(race.runner->FrameSeconds, 2 * frameSeconds);
  race.h.StepSeconds(0.2f);
  const float x0 = race.RunnerX();
  race.h.StepSeconds(1);
  EXPECT_NEAR(race.RunnerX() - x0, 0.5f * Player15Controller::kRunSpeed, 0.05f);
  race.h.StepSeconds(0.25f);
  EXPECT_FLOAT_EQ(race.runner->_currentSpeed, Player15Controller::kRunSpeed);
  EXPECT_FLOAT_EQ(race.runner->FrameSeconds, frameSeconds);
  race.h.StepSeconds(1);
  EXPECT_EQ(engine::Find("fallenHurdle"), nullptr) << "the fallen hurdle stays";
}

TEST(Level15Knock, ASecondKnockDuringTheSlowDownEndsWhenTheFirstDoes) {
  Race race("Medium", 11);
  race.h.StepSeconds(0.5f);
  // Only the two hurdles set out below are in the way.
  for (SceneObject* h : race.Placed("Hurdle")) engine::Destroy(h);
  race.level->GenerateObstacle->transform().SetPosition({1000, -2.5f, 0});
  const float frameSeconds = race.runner->FrameSeconds;
  HurdleAhead(race, 0.8f);
  int frames = 0;
  while (race.runner->_currentSpeed == Player15Controller::kRunSpeed) {
    race.h.Step();
    ASSERT_LT(++frames, 60);
  }
  const double first = Time::TimeSinceLevelLoad();
  race.h.StepSeconds(0.4f);
  HurdleAhead(race, 0.8f);
  const int placed = static_cast<int>(race.HurdleXs().size());
  while (static_cast<int>(race.HurdleXs().size()) == placed) {
    race.h.Step();
    ASSERT_LT(++frames, 200);
  }
  const double second = Time::TimeSinceLevelLoad();
  ASSERT_LT(second - first, 1.3);
  EXPECT_EQ(race.level->_count, 1);
  // Slow until the first knock's 1.4 s are over...
  race.h.StepSeconds(static_cast<float>(first + 1.4 - second) - 3 * kFrame);
  EXPECT_FLOAT_EQ(race.runner->_currentSpeed, 0.5f * Player15Controller::kRunSpeed);
  race.h.Step(6);
  // ... then running, although the second still blinks; its end changes nothing.
  EXPECT_FLOAT_EQ(race.runner->_currentSpeed, Player15Controller::kRunSpeed);
  EXPECT_FLOAT_EQ(race.runner->FrameSeconds, frameSeconds);
  race.h.StepSeconds(1.5f);
  EXPECT_FLOAT_EQ(race.runner->_currentSpeed, Player15Controller::kRunSpeed);
  EXPECT_FLOAT_EQ(race.runner->FrameSeconds, frameSeconds);
}

TEST(Level15Knock, TheFinishLineEndsTheRaceOnceAndIsNotCaughtAgain) {
  Race race("Easy", 12);
  ASSERT_TRUE(race.PlayJumping(40));
  int disabled = 0;
  for (SceneObject* f : race.Placed("Finish")) disabled += !f->GetComponent<engine::Collider2D>()->Enabled();
  EXPECT_EQ(disabled, 1) << "the finish object the cat touched keeps its trigger";
  // Taps and the other finish objects change nothing until the wipe takes the race away.
  for (int i = 0; i < 40; ++i) {
    race.Tap();
    race.h.Step();
  }
  EXPECT_EQ(race.level->FinishSuccess, std::optional<bool>(true));
  EXPECT_EQ(race.h.Run()->LatestResult, std::optional<bool>(true));
}

// ---------------------------------------------------------------- track, camera and stands

// The ground row covers the whole view, from edge to edge, on every shape and at any moment.
TEST(Level15Track, TheGroundNeverEndsAndHurdlesComeFromOutOfSightOnEveryShape) {
  const int shapes[][2] = {{1024, 768}, {1280, 720}, {2000, 900}, {2520, 1080}};
  for (const auto& shape : shapes) {
    Race race("Easy", 13, WorldRunContext{}, shape[0], shape[1]);
    std::vector<float> seen;
    for (int frame = 0; frame < 60 * 40; ++frame) {
      race.h.Step();
      engine::Camera* cam = engine::Camera::Main();
      const float left = cam->transform().Position().x - cam->HalfWidth();
      const float right = cam->transform().Position().x + cam->HalfWidth();
      for (float x : race.HurdleXs()) {
        if (std::find(seen.begin(), seen.end(), x) != seen.end()) continue;
        // The first stands in view from the start, to show what the race is about.
        if (!seen.empty()) { EXPECT_GT(x - 0.5f, right) << shape[0] << "x" << shape[1] << ": a hurdle popped up in view"; }
        seen.push_back(x);
      }
      if (frame % 30 != 0) continue;
      // The blocks carry their number in their name.
      std::vector<float> blocks;
      SceneObject* row = race.level->BorderHorizontal.Get();
      for (int i = 0; i < row->transform().ChildCount(); ++i) {
        SceneObject* o = &row->transform().GetChild(i)->sceneObject();
        if (o->Name().rfind("Block", 0) == 0) blocks.push_back(o->transform().Position().x);
      }
      std::sort(blocks.begin(), blocks.end());
      ASSERT_FALSE(blocks.empty());
      EXPECT_LE(blocks.front() - 0.5f, left);
      EXPECT_GE(blocks.back() + 0.5f, right);
      for (size_t i = 1; i < blocks.size(); ++i) ASSERT_NEAR(blocks[i] - blocks[i - 1], 1, 1e-3f) << "a gap in the track";
      // The cat stays in view, a little left of the middle.
      EXPECT_GT(race.RunnerX() - 1, left);
      EXPECT_LT(race.RunnerX(), cam->transform().Position().x);
    }
    EXPECT_GT(seen.size(), 6u);
  }
}

TEST(Level15Track, TheMenuButtonRidesWithTheViewAndStillPausesLateInTheRace) {
  Race race("Medium", 14);
  race.h.StepSeconds(20);
  engine::Camera* cam = engine::Camera::Main();
  ASSERT_GT(cam->transform().Position().x, 60);
  engine::Bounds b = race.level->_menuObject->GetComponentInChildren<engine::SpriteRenderer>(true)->WorldBounds();
  const float right = cam->transform().Position().x + cam->HalfWidth();
  const float top = cam->transform().Position().y + cam->OrthographicSize();
  EXPECT_LE(b.Max().x, right + 1e-3f);
  EXPECT_GT(b.Min().x, right - 2);
  EXPECT_LE(b.Max().y, top + 1e-3f);
  race.h.TapWorld(b.center);
  race.h.Step(2);
  EXPECT_TRUE(race.level->IsPause());
  // Nothing moves while paused: not the cat, not the camera, not the stands.
  SceneObject* stands = engine::Find("Stands1");
  ASSERT_NE(stands, nullptr);
  const float runnerX = race.RunnerX(), camX = cam->transform().Position().x;
  const float standsX = stands->transform().LocalPosition().x;
  race.h.StepSeconds(2);
  EXPECT_EQ(race.RunnerX(), runnerX);
  EXPECT_EQ(cam->transform().Position().x, camX);
  EXPECT_EQ(stands->transform().LocalPosition().x, standsX);
}

TEST(Level15Track, TheStandsDriftSlowlyAndAlwaysCoverTheWidestView) {
  Race race("Easy", 15, WorldRunContext{}, 2520, 1080);
  engine::Camera* cam = engine::Camera::Main();
  SceneObject* first = engine::Find("Stands0");
  ASSERT_NE(first, nullptr);
  float x = first->transform().LocalPosition().x;
  race.h.Step();
  EXPECT_NEAR(first->transform().LocalPosition().x, x - Background15Controller::kStep, 1e-4f);
  // Long enough for every copy to wrap more than once.
  for (int frame = 0; frame < 60 * 120; ++frame) {
    race.h.Step();
    if (frame % 60 != 0) continue;
    std::vector<std::pair<float, float>> spans;
    for (const char* name : {"Stands0", "Stands1", "Stands2"}) {
      engine::Bounds s = engine::Find(name)->GetComponent<engine::SpriteRenderer>()->WorldBounds();
      spans.emplace_back(s.Min().x, s.Max().x);
    }
    std::sort(spans.begin(), spans.end());
    for (size_t i = 1; i < spans.size(); ++i) ASSERT_LE(spans[i].first, spans[i - 1].second + 1e-3f) << "a gap";
    EXPECT_LE(spans.front().first, cam->transform().Position().x - cam->HalfWidth());
    EXPECT_GE(spans.back().second, cam->transform().Position().x + cam->HalfWidth());
  }
}

TEST(Level15Track, TheElephantJogsAtItsOwnPaceAndFallsBehind) {
  Race race("Easy", 16);
  SceneObject* rival = engine::Find("Rival");
  ASSERT_NE(rival, nullptr);
  race.h.Step();
  const float x0 = rival->transform().Position().x;
  race.h.StepSeconds(3);
  EXPECT_NEAR(rival->transform().Position().x - x0, 6, 0.05f);
  EXPECT_LT(rival->transform().Position().x, race.RunnerX() - 4);
}

// ---------------------------------------------------------------- sounds and haptics

TEST(Level15Feedback, ABoingForEachJumpAClonkForEachKnockAndTheirHaptics) {
  struct Case {
    game::testkit::ClipSlot clip;
    bool jumps;  // the player taps before the first hurdle
    bool expectHeard;
  };
  const Case cases[] = {{&SoundManager::Jump, true, true},
                        {&SoundManager::Jump, false, false},
                        {&SoundManager::ObjectHit3, false, true},
                        {&SoundManager::ObjectHit3, true, false}};
  for (const Case& c : cases) {
    Race race("Easy", 17);
    SoundManager* sm = CreateSoundManagerObject()->GetComponent<SoundManager>();
    ASSERT_TRUE(game::testkit::SilenceAllClipsBut(*sm, c.clip));
    testsupport::RecordedHaptics recorded;
    engine::RecordingHaptics* haptics = recorded.calls;
    bool heard = false;
    int jumps = 0;
    for (int i = 0; i < 60 * 3; ++i) {
      std::optional<float> next = race.NextHurdle();
      if (c.jumps && race.runner->canJump && next && *next - race.RunnerX() <= kTakeOffDistance) {
        race.Tap();
        ++jumps;
      }
      race.h.Step();
      heard |= sm->EffectsSource->IsPlaying();
    }
    EXPECT_EQ(heard, c.expectHeard);
    if (c.jumps) { EXPECT_EQ(jumps, 1); }
    int heavy = 0, light = 0;
    for (const auto& e : haptics->calls) {
      if (e.call != engine::RecordingHaptics::Call::Haptic) continue;
      heavy += e.type == engine::HapticType::HeavyImpact;
      light += e.type == engine::HapticType::LightImpact;
    }
    EXPECT_EQ(heavy, c.jumps ? 0 : 1) << "one heavy knock for the hurdle run into";
    EXPECT_EQ(light, jumps) << "one light push per take-off";
  }
}

TEST(Level15Feedback, CrossingTheFinishLineFeelsLikeSuccess) {
  Race race("Medium", 18);
  CreateSoundManagerObject();
  testsupport::RecordedHaptics recorded;
  engine::RecordingHaptics* haptics = recorded.calls;
  ASSERT_TRUE(race.PlayJumping(40));
  int success = 0;
  for (const auto& e : haptics->calls)
    success += e.call == engine::RecordingHaptics::Call::Haptic && e.type == engine::HapticType::Success;
  EXPECT_EQ(success, 1);
}

// ---------------------------------------------------------------- the tap hint

TEST(Level15Hint, APlayerWhoTapsWhenTheHintShowsClearsTheHurdleAndIsNotShownItAgain) {
  for (const char* variant : kVariants) {
    Race race(variant, 19);
    auto* hint = engine::FindObjectOfType<Hint15Controller>();
    ASSERT_NE(hint, nullptr);
    int taps = 0;
    for (int i = 0; i < 60 * 5 && !hint->Learnt(); ++i) {
      if (hint->Shown()) {
        const float d = race.NextHurdle().value_or(-100) - race.RunnerX();
        EXPECT_TRUE(d >= Hint15Controller::kNearest - 0.1f && d <= Hint15Controller::kFarthest + 0.1f) << d;
        // Taps at once, as a new player would.
        race.Tap();
        ++taps;
      }
      race.h.Step();
    }
    EXPECT_EQ(taps, 1) << variant;
    ASSERT_TRUE(hint->Learnt()) << variant;
    EXPECT_EQ(race.level->_count, 2) << "the first hurdle was knocked over";
    EXPECT_EQ(race.HurdleXs().size(), 2u);
    // The rest of the race is the player's own.
    for (int i = 0; i < 60 * 20 && !race.h.Outcome(); ++i) {
      race.JumpFrame();
      EXPECT_FALSE(hint->Shown());
    }
    EXPECT_EQ(race.h.Outcome(), true) << variant;
  }
}

TEST(Level15Hint, WhileNoHurdleIsClearedItComesBackForEachOneAndGoesInTheAir) {
  Race race("Easy", 20);
  auto* hint = engine::FindObjectOfType<Hint15Controller>();
  ASSERT_NE(hint, nullptr);
  // Nobody taps: shown for a moment before each hurdle.
  int appearances = 0;
  bool was = false;
  for (int i = 0; i < 60 * 9; ++i) {
    race.h.Step();
    appearances += hint->Shown() && !was;
    was = hint->Shown();
  }
  EXPECT_EQ(appearances, 3);
  EXPECT_FALSE(hint->Learnt());
  // A jump too early: gone while the cat is in the air, and still to learn.
  while (!hint->Shown()) race.h.Step();
  race.h.Step(3);
  race.Tap();
  race.h.Step();
  EXPECT_FALSE(hint->Shown());
}
