// The end of a mini-game, to the frame: the time-out only past the limit, the time left, the
// sounds that stop with the result, and the wipe's leaving move.
#include <gtest/gtest.h>

#include "engine/core/time.h"
#include "engine/ui/ui_element.h"
#include "framework_fixture.h"
#include "game/Models/SoundManager.h"
#include "game/Testing/MiniGameHarness.h"

using namespace game;
using engine::Time;

namespace {

HarnessOptions ProbeLevel(const std::string& level) {
  return HarnessOptions::For(level).WithSetup([level](engine::Engine& e) { fixture::SetUpProbe(e, {level}); });
}

// Frames of 1/16 s, which add up exactly, so the clock can land on the limit itself.
void ExactFrames(MiniGameHarness& h, int n) {
  for (int i = 0; i < n; ++i) h.App().engine().RunFrame(1.0 / 16);
}

TEST(LifecycleRules, TheTimeOutComesOnlyOnceTheLimitIsPassedAndTheTimeLeftStopsAtZero) {
  MiniGameHarness h(ProbeLevel("Level31").InWorldRun());
  engine::Ref<BaseLevelController> c = h.Controller();
  ASSERT_TRUE(c);
  c->_elapsedTime = 1;
  c->_expectedResultAfterElapedTime = false;
  ExactFrames(h, 1);  // the first frame of a scene starts its clock
  ExactFrames(h, 8);
  ASSERT_EQ(Time::TimeSinceLevelLoad(), 0.5);
  EXPECT_FLOAT_EQ(c->GetTimeToPlayBeforeElappsedTimeReached(), 0.5f);
  ExactFrames(h, 8);
  ASSERT_EQ(Time::TimeSinceLevelLoad(), 1.0);
  EXPECT_FALSE(c->IsFinish()) << "a frame landing exactly on the limit does not end the mini-game";
  EXPECT_EQ(c->GetTimeToPlayBeforeElappsedTimeReached(), 0);
  ExactFrames(h, 1);
  EXPECT_TRUE(c->IsFinish());
  EXPECT_EQ(c->FinishSuccess, false) << "the result declared for the time-out";
  ExactFrames(h, 4);
  ASSERT_TRUE(c);
  EXPECT_EQ(c->GetTimeToPlayBeforeElappsedTimeReached(), 0) << "never below 0";
}

TEST(LifecycleRules, FinishStopsTheAdditionalSoundAtOnceAndBringsTheMusicBackUp) {
  MiniGameHarness h(ProbeLevel("Level31").WithSoundManager());
  SoundManager* sm = SoundManager::Instance.Get();
  ASSERT_NE(sm, nullptr);
  sm->PlayIntro();
  h.StepSeconds(1);
  sm->UpdateMusicVolumeGameIn();  // as the level transition leaves it
  h.StepSeconds(1.1f);
  engine::Ref<engine::AudioSource> music = sm->MusicSource, additional = sm->AdditionalEffectsSource;
  ASSERT_TRUE(music && additional);
  ASSERT_FLOAT_EQ(music->Volume(), SoundManager::MusicVolumeGame);
  SoundManager::PlayAdditionalSound(sm->Explosion);
  h.Step();
  ASSERT_TRUE(additional->IsPlaying());

  h.Controller()->Finish(true, 0);
  EXPECT_FALSE(additional->IsPlaying()) << "stopped without a fade";
  h.StepSeconds(0.5f);
  EXPECT_GT(music->Volume(), SoundManager::MusicVolumeGame);
  EXPECT_LT(music->Volume(), SoundManager::MusicVolumeMenus) << "a one-second change, not a jump";
  h.StepSeconds(0.6f);
  EXPECT_FLOAT_EQ(music->Volume(), SoundManager::MusicVolumeMenus);
}

TEST(LifecycleRules, TheWipeLeavesInEightTenthsOfASecondAfterTheTransitionSceneIsAskedFor) {
  for (bool win : {true, false}) {
    SCOPED_TRACE(win ? "win" : "loss");
    MiniGameHarness h(ProbeLevel("Level31").InWorldRun());
    h.Controller()->Finish(win, 0);
    engine::Ref<engine::SceneObject> canvas = engine::Find("CanvasTransition");
    ASSERT_TRUE(canvas);
    engine::Ref<engine::SceneObject> image = &canvas->GetComponentInChildren<engine::UIImage>(true)->sceneObject();
    float start = image->transform().LocalPosition().y;
    // On real time: 0.6 s hidden, 0.6 s coming in, then the transition scene and the leave.
    h.StepSeconds(1.25f);
    ASSERT_TRUE(image);
    ASSERT_EQ(Time::TimeScale(), 0) << "the transition scene was asked for";
    float rest = image->transform().LocalPosition().y;
    h.StepSeconds(0.35f);
    ASSERT_TRUE(image);
    float midway = image->transform().LocalPosition().y;
    float leave = 2 * rest - start;  // as far beyond the rest place as it started before it
    EXPECT_GT((midway - rest) / (leave - rest), 0.3f) << "on its way out";
    EXPECT_LT((midway - rest) / (leave - rest), 0.95f);
    h.StepSeconds(0.35f);  // 1.95 s
    EXPECT_TRUE(canvas) << "still leaving";
    EXPECT_EQ(Time::TimeScale(), 0);
    h.StepSeconds(0.1f);  // 2.05 s
    EXPECT_FALSE(canvas) << "gone 0.8 s after the load";
    EXPECT_EQ(Time::TimeScale(), 1);
  }
}

}  // namespace
