// The rules of the hammer and the dogs: how the tilt turns the hammer with and without a
// gyroscope, the hammer resting against a dog while it is knocked out, a dog knocked out once,
// the fade and the star, the idle loop, and the hit's sound and haptic.
#include <memory>

#include "engine/haptics/haptics.h"
#include "game/Testing/SoundTesting.h"
#include "level31_fixture.h"
#include "tests/support/recorded_haptics.h"

using namespace l31;

namespace {

constexpr float kFrame = 1.0f / 60;

TEST(Level31Rules, TheHammerGrowsOutOfItsHubWithAFlashAtTheStart) {
  Game g("Easy", 1, Hand::Keys);
  const Vec3 full = g.arm->transform().LocalScale();  // as built, before the first frame
  g.h.Step();
  EXPECT_NEAR(g.arm->transform().LocalScale().x, full.x / 5, 0.05f);
  EXPECT_NEAR(g.arm->transform().LocalScale().y, full.y / 5, 0.05f);
  EXPECT_LT(g.arm->Renderer->GetColor().r, 0.5f) << "starts in its inverted colours";
  g.h.StepSeconds(1.05f);
  EXPECT_NEAR(g.arm->transform().LocalScale().x, full.x, 1e-3f);
  EXPECT_NEAR(g.arm->transform().LocalScale().y, full.y, 1e-3f);
  EXPECT_EQ(g.arm->Renderer->GetColor(), engine::Color::White());
}

TEST(Level31Rules, WithAGyroscopeTheHammerTurnsByTheRateAndStaysWhenTheDeviceIsStill) {
  Game g("Easy", 1, Hand::Gyroscope);
  g.h.StepSeconds(1);
  ASSERT_TRUE(g.arm->HasGyroscope);
  // 0.3 rad/s is 3 steps of 0.1: 3 x 18 = 54 degrees a second, to the left.
  g.Swing(1, 0.3f);
  g.h.StepSeconds(0.5f);
  EXPECT_NEAR(g.Angle(), 27, 0.01f);
  EXPECT_NEAR(g.Drawn(), g.Angle(), 1e-3f);
  g.Swing(0);
  g.h.StepSeconds(1);
  EXPECT_NEAR(g.Angle(), 27, 0.01f);
  g.Swing(-1, 0.5f);  // 5 steps: 90 degrees a second to the right
  g.h.StepSeconds(0.5f);
  EXPECT_NEAR(g.Angle(), -18, 0.01f);
}

TEST(Level31Rules, WithoutAGyroscopeTheAngleFollowsTheAmountOfTilt) {
  // Steps of 3 degrees of tilt, each 550 / 60 degrees of hammer; tilting left swings it left.
  struct Case {
    float lean, angle;
  } cases[] = {{-12, 36.667f}, {-6, 18.333f}, {-1.5f, 4.583f}, {3, -9.167f}, {9, -27.5f}};
  Game g("Easy", 1, Hand::Accelerometer);
  ASSERT_FALSE(g.arm->HasGyroscope);
  for (const Case& c : cases) {
    g.Lean(c.lean);
    g.h.StepSeconds(2.5f);  // the filter has settled
    EXPECT_NEAR(g.Angle(), c.angle, 0.01f) << "lean " << c.lean;
    EXPECT_NEAR(g.Drawn(), g.Angle(), 1e-3f);
  }
  // Back to level: the hammer comes back upright with the tilt.
  g.Level();
  g.h.StepSeconds(3);
  EXPECT_NEAR(g.Angle(), 0, 0.5f);
}

TEST(Level31Rules, WithoutAGyroscopeSlowFramesAndThePauseLeaveTheAngleToTheTilt) {
  Game g("Easy", 1, Hand::Accelerometer);
  g.Lean(-9);
  g.h.StepSeconds(2.5f);
  ASSERT_NEAR(g.Angle(), 27.5f, 0.01f);
  // Frames of 1/20 s and the longest the engine lets through: the same tilt, the same angle.
  for (double dt : {0.05, 0.1, 5.0}) {
    g.h.App().StepWith(dt);
    EXPECT_NEAR(g.Angle(), 27.5f, 0.01f) << "a frame of " << dt << " s";
  }
  // While the game is paused its time stands still, and the hammer with it.
  g.level->ShowPause();
  g.h.Step(30);
  EXPECT_NEAR(g.Angle(), 27.5f, 0.01f);
  g.level->HidePause();
  g.h.Step(2);
  EXPECT_NEAR(g.Angle(), 27.5f, 0.01f);
}

TEST(Level31Rules, TheHammerRestsAgainstTheDogItHitUntilTheDogIsKnockedOut) {
  for (Hand hand : {Hand::Keys, Hand::Gyroscope, Hand::Accelerometer}) {
    for (int side : {1, -1}) {
      SCOPED_TRACE(std::string(Name(hand)) + (side > 0 ? " left" : " right"));
      Game g("Easy", 6, hand);
      g.h.StepSeconds(1.2f);
      ASSERT_TRUE(g.SwingUntilHit(side));
      const float touched = g.Angle();
      EXPECT_GT(std::abs(touched), 40);
      EXPECT_LT(std::abs(touched), 56);
      EXPECT_EQ(side > 0 ? g.arm->_maxAngle : -g.arm->_minAngle, std::abs(touched));
      // Pressing on towards the dog while it plays its hit: no further than where it touched.
      for (int i = 0; !g.Dog(side)->_isKilled; ++i) {
        ASSERT_LT(i, 120) << "the hit animation never ends";
        g.h.Step();
        ASSERT_LE(g.Angle() * static_cast<float>(side), std::abs(touched) + 1e-4f);
      }
      // Then the way is free, as far as the hammer goes.
      EXPECT_EQ(g.arm->_maxAngle, 90);
      EXPECT_EQ(g.arm->_minAngle, -90);
      if (hand == Hand::Accelerometer) continue;  // a full tilt reaches 64 degrees
      g.h.StepSeconds(2);
      EXPECT_FLOAT_EQ(g.Angle(), 90.0f * static_cast<float>(side)) << "clamped at the ground";
      EXPECT_FALSE(g.h.Outcome());
    }
  }
}

TEST(Level31Rules, ADogIsKnockedOutOnceWithOneHitSoundAndOneHeavyImpact) {
  testsupport::RecordedHaptics recorded;
  engine::RecordingHaptics* haptics = recorded.calls;
  Game g("Easy", 7, Hand::Keys);
  SoundManager* sm = SoundManager::Instance.Get();
  ASSERT_NE(sm, nullptr);
  std::vector<int16_t> blip(441, 8000);  // 10 ms
  ASSERT_TRUE(testkit::SilenceAllClipsBut(*sm, &SoundManager::ObjectHit1, engine::AudioClip::FromPcm16("blip", 44100, 1, blip)));
  int sounds = 0;
  bool was = false;
  auto heavy = [&] {
    int n = 0;
    for (const auto& c : haptics->calls)
      n += c.call == engine::RecordingHaptics::Call::Haptic && c.type == engine::HapticType::HeavyImpact;
    return n;
  };
  auto play = [&](int side, int frames) {
    g.Swing(side);
    for (int i = 0; i < frames; ++i) {
      g.h.Step();
      bool now = sm->EffectsSource->IsPlaying();
      sounds += now && !was;
      was = now;
    }
  };
  play(0, 72);
  EXPECT_EQ(sounds, 0);
  EXPECT_EQ(heavy(), 0);
  play(1, 60);
  ASSERT_TRUE(g.left->_isKilled);
  EXPECT_FALSE(g.left->GetCollider2D()->Enabled()) << "off from the first touch";
  EXPECT_EQ(sounds, 1);
  EXPECT_EQ(heavy(), 1);
  // Through the knocked-out dog and back, and into it again: nothing more happens.
  for (int i = 0; i < 3; ++i) {
    play(-1, 6);
    play(1, 30);
  }
  EXPECT_FALSE(g.left->StartAnimation);
  EXPECT_EQ(sounds, 1);
  EXPECT_EQ(heavy(), 1);
  EXPECT_EQ(g.level->TasksToComplete, 1);
  EXPECT_FALSE(g.h.Outcome());
  play(-1, 90);
  EXPECT_EQ(sounds, 2);
  EXPECT_EQ(heavy(), 2);
  EXPECT_EQ(g.h.Outcome(), true);
}

TEST(Level31Dogs, AKnockedOutDogPlaysItsHitFadesAndLeavesAStarForAMoment) {
  Game g("Easy", 8, Hand::Keys);
  g.h.StepSeconds(1.2f);
  Zombie31Controller* dog = g.left;
  const Vec3 where = dog->transform().Position();
  ASSERT_TRUE(g.SwingUntilHit(1));
  g.Swing(0);
  // The hit frames in order, one every FrameSeconds, then the last one stays.
  const int frames = static_cast<int>(dog->Sprites.size());
  ASSERT_EQ(frames, 3);
  std::vector<int> shown;
  for (int i = 0; !dog->_isKilled; ++i) {
    ASSERT_LT(i, 120) << "the hit animation never ends";
    if (shown.empty() || shown.back() != dog->Frame) shown.push_back(dog->Frame);
    EXPECT_EQ(dog->Renderer->GetSprite(), dog->Sprites[static_cast<size_t>(dog->Frame)]);
    g.h.Step();
  }
  EXPECT_EQ(shown, (std::vector<int>{0, 1, 2}));
  EXPECT_EQ(dog->Renderer->GetSprite(), dog->Sprites.back());

  // The star where the dog stood, at once; the dog gone in 0.7 s, the star 1 s later in 0.5 s.
  SceneObject* star = dog->Star();
  ASSERT_NE(star, nullptr);
  EXPECT_EQ(star->Name(), "goal");
  EXPECT_NEAR(Vec3::Distance(star->transform().Position(), where), 0, 1e-4f);
  engine::Ref<SceneObject> starRef = star;
  auto starAlpha = [&] { return starRef->GetComponent<engine::SpriteRenderer>()->GetColor().a; };
  g.h.StepSeconds(0.35f);
  EXPECT_GT(dog->Renderer->GetColor().a, 0.05f) << "fading, not gone";
  EXPECT_LT(dog->Renderer->GetColor().a, 0.95f);
  g.h.StepSeconds(0.4f);
  EXPECT_EQ(dog->Renderer->GetColor().a, 0);
  EXPECT_EQ(starAlpha(), 1);
  EXPECT_EQ(dog->Renderer->GetSprite(), dog->Sprites.back()) << "no idle frames once knocked out";
  g.h.StepSeconds(0.5f);
  EXPECT_GT(starAlpha(), 0.05f);
  EXPECT_LT(starAlpha(), 0.95f);
  g.h.StepSeconds(0.3f);
  EXPECT_FALSE(starRef) << "the star is gone once it has faded";
}

TEST(Level31Dogs, TheIdleLoopShowsAFrameEveryQuarterSecondAndWraps) {
  Game g("Easy", 9, Hand::Keys);
  g.h.Step();
  for (Zombie31Controller* dog : {g.left.Get(), g.right.Get()}) {
    ASSERT_NE(dog, nullptr);
    ASSERT_EQ(dog->SpritesIdle.size(), 3u);
    EXPECT_EQ(dog->Renderer->GetSprite(), dog->SpritesIdle[static_cast<size_t>(dog->_frameIdle)]);
  }
  const int startLeft = g.left->_frameIdle;
  const float phase = g.left->_deltaTimeIdle;
  std::vector<int> seen{startLeft};
  for (int i = 0; i < 60 * 2; ++i) {
    g.h.Step();
    if (seen.back() != g.left->_frameIdle) seen.push_back(g.left->_frameIdle);
    ASSERT_EQ(g.left->Renderer->GetSprite(), g.left->SpritesIdle[static_cast<size_t>(g.left->_frameIdle)]);
  }
  // Two seconds are eight frames of 0.25 s, wrapping round the three.
  ASSERT_GE(seen.size(), 8u);
  for (size_t i = 1; i < seen.size(); ++i) EXPECT_EQ(seen[i], (seen[i - 1] + 1) % 3);
  EXPECT_LT(g.left->_deltaTimeIdle, 0.25f);
  EXPECT_GE(phase, 0);
}

}  // namespace
