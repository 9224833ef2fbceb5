// The rules of the barrels and the cannon: when a tap fires, what catches the cannon, what a
// knock does, and what carries from one play of the scene to the next.
#include "level41_fixture.h"

#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "game/Levels/Abstracts/FollowingCamera.h"
#include "game/Models/SoundManager.h"
#include "tests/support/recorded_haptics.h"

using namespace l41;

namespace {

// The barrel must carry a SpriteRenderer, since the component is used without a check.
float Alpha(Barrel41Controller* barrel) { return barrel->GetComponent<engine::SpriteRenderer>()->GetColor().a; }

TEST(Level41Rules, TheFirstTapFiresAndTapsInFlightDoNothing) {
  Game g("Easy");
  Barrel41Controller* first = g.level->CurrentBarrel.Get();
  Cannon41Controller* cannon = g.level->Cannon.Get();
  EXPECT_FALSE(cannon->_canBeMoved);
  EXPECT_FALSE(cannon->Renderer->Enabled()) << "hidden in its barrel";
  g.Tap();
  EXPECT_TRUE(cannon->_canBeMoved) << "the barrel is loaded and ready from the start";
  EXPECT_TRUE(cannon->Renderer->Enabled());
  EXPECT_FALSE(first->_canShot);
  // With its collider off, the barrel cannot catch the cannon that is just leaving it. KnockDown
  // turns it on again.
  EXPECT_FALSE(first->Collider->Enabled());
  EXPECT_FALSE(g.level->TapHint->ActiveSelf());
  // The cannon flies along the barrel's direction; a second tap changes nothing.
  Vec3 dir = cannon->transform().Up();
  // Taken after the first tap's own frame, so the distance below covers the second tap's frame and
  // the four after it, five in all. At a _maxSpeed of 12 that would be 1 unit.
  Vec3 at = cannon->transform().Position();
  g.Tap();
  g.Frame(4);
  Vec3 moved = cannon->transform().Position() - at;
  // The cross product with the unit vector dir is the sideways drift in units, zero when the
  // cannon has kept to its line.
  EXPECT_NEAR(moved.x * dir.y - moved.y * dir.x, 0, 1e-3) << "straight on";
  EXPECT_NEAR(std::hypot(moved.x, moved.y), cannon->_maxSpeed * 5 / 60.0f, 0.05f);
  // CurrentBarrel stays the barrel that was left until the cannon enters another one.
  EXPECT_EQ(g.level->CurrentBarrel.Get(), first);
}

TEST(Level41Rules, AKnockedDownCannonFallsBackIntoTheBarrelItLeftWithoutScoring) {
  for (const char* variant : {"Easy", "Hard"}) {
    Game g(variant, 3);
    Barrel41Controller* first = g.level->CurrentBarrel.Get();
    Barrel41Controller* next = g.level->NextBarrel.Get();
    Cannon41Controller* cannon = g.level->Cannon.Get();
    ASSERT_TRUE(g.FireWell());
    g.Frame(10);  // clear of the barrel it left
    // Called directly, so the test needs no bird and works in Easy too.
    cannon->KnockDown();  // as the bird does
    EXPECT_TRUE(cannon->_isFalling);
    EXPECT_TRUE(first->Collider->Enabled()) << "it can catch the cannon again";
    EXPECT_FLOAT_EQ(cannon->moveSpeed, 0);
    g.h.StepSeconds(0.3f);
    EXPECT_LT(Alpha(next), 0.8f) << "faded while the cannon falls";
    // After 0.3 seconds the fade must have begun, yet may not go below kFallingAlpha.
    EXPECT_GE(Alpha(next), Cannon41Controller::kFallingAlpha - 1e-3f);
    ASSERT_TRUE(g.StepUntilLoaded(4));
    EXPECT_FALSE(g.h.Outcome().has_value());
    EXPECT_EQ(cannon->_currentBarrel.Get(), first);
    EXPECT_EQ(g.level->CurrentBarrel.Get(), first);
    // The same two barrels stay in play after a fall: no new one is drawn and the count stays at
    // 4.
    EXPECT_EQ(g.level->NextBarrel.Get(), next);
    EXPECT_EQ(g.level->TasksToComplete, 4);
    EXPECT_TRUE(first->_canShot);
    EXPECT_FALSE(cannon->_isFalling);
    // Being caught does not restore everything at once: the next barrel's alpha and the cannon's
    // speed are given 0.6 seconds to come back.
    g.h.StepSeconds(0.6f);
    EXPECT_NEAR(Alpha(next), 1, 1e-3) << "the next barrel shows again";
    EXPECT_NEAR(cannon->moveSpeed, cannon->_maxSpeed, 1e-3) << "the next shot flies at full speed";
    // And it plays on: the next good shot counts.
    ASSERT_TRUE(g.FireWell());
    ASSERT_TRUE(g.StepUntilLoaded());
    EXPECT_EQ(g.level->TasksToComplete, 3);
  }
}

TEST(Level41Rules, TheNextBarrelLetsAFallingCannonThrough) {
  Game g("Easy", 2);
  Barrel41Controller* next = g.level->NextBarrel.Get();
  Cannon41Controller* cannon = g.level->Cannon.Get();
  ASSERT_TRUE(g.FireWell());
  g.Frame(2);
  cannon->KnockDown();
  // KnockDown leaves moveSpeed at 0. Full speed is set by hand so that 0.4 seconds is enough to
  // fall from 1.5 above the barrel to more than 1 below it.
  cannon->moveSpeed = cannon->_maxSpeed;
  cannon->transform().SetPosition(next->transform().Position() + Vec3{0, 1.5f, 0});
  g.h.StepSeconds(0.4f);
  EXPECT_LT(cannon->transform().Position().y, next->transform().Position().y - 1) << "fell through";
  // Passing through must neither score nor move the game on to another barrel.
  EXPECT_EQ(g.level->TasksToComplete, 4);
  EXPECT_EQ(g.level->NextBarrel.Get(), next);
}

// FinishTask returns false here for a new name and for a repeat alike, so TasksToComplete is what
// tells them apart: it goes 4, 3, 3.
TEST(Level41Rules, EnteringABarrelCountsItOnceWhateverTheCase) {
  Game g("Easy");
  EXPECT_FALSE(g.level->FinishTask(std::string("barrel0"))) << "the first barrel is already counted";
  EXPECT_EQ(g.level->TasksToComplete, 4);
  EXPECT_FALSE(g.level->FinishTask(std::string("Barrel1")));
  EXPECT_EQ(g.level->TasksToComplete, 3);
  // The same barrel as before in other letters. Were names compared by case, this would count a
  // second time and leave 2.
  EXPECT_FALSE(g.level->FinishTask(std::string("BARREL1")));
  EXPECT_EQ(g.level->TasksToComplete, 3);
}

TEST(Level41Rules, TheCameraCentresOnTheTwoBarrelsAndTheLastOneIsGreen) {
  for (uint64_t seed : {1, 5, 9}) {
    Game g("Hard", seed);
    // Three catches leave one task, so the game is still running and NextBarrel is the last one. A
    // fourth catch would win and end it.
    for (int entered = 1; entered <= 3; ++entered) {
      // Held as a Ref, which tests false once its object is destroyed, where a raw pointer would
      // dangle.
      engine::Ref<Barrel41Controller> left = g.level->CurrentBarrel.Get();
      ASSERT_TRUE(g.FireWell());
      ASSERT_TRUE(g.StepUntilLoaded()) << "seed " << seed << " barrel " << entered;
      ASSERT_EQ(g.level->TasksToComplete, 4 - entered);
      // Gives the camera time to settle on the new pair, and the old barrel time to go.
      g.h.StepSeconds(2.0f);
      EXPECT_FALSE(left) << "the barrel left behind is gone";
      Vec3 a = g.level->CurrentBarrel->transform().Position(), b = g.level->NextBarrel->transform().Position();
      EXPECT_NEAR(b.y - a.y, g.level->_distanceY, 1e-3);
      engine::Camera* cam = engine::Camera::Main();
      Vec3 c = cam->transform().Position();
      EXPECT_NEAR(c.x, (a.x + b.x) / 2, 0.1f) << "seed " << seed;
      EXPECT_NEAR(c.y, (a.y + b.y) / 2, 0.1f);
      // Both barrels whole on the screen, however far to the side the new one went.
      const float half = cam->HalfWidth();
      // One unit is added round each barrel's centre: a barrel 7.5 to the side passes only if the
      // half width is over 8.5.
      for (float x : {a.x, b.x}) EXPECT_LT(std::abs(x - c.x) + 1.0f, half) << "seed " << seed;
      engine::Color colour = g.level->NextBarrel->GetComponent<engine::SpriteRenderer>()->GetColor();
      // Comparing the two conditions also fails when a barrel turns green too early, not just when
      // the last one is not green.
      EXPECT_EQ(colour.r == 0 && colour.b == 0, entered == 3) << "only the last barrel is green";
    }
  }
}

TEST(Level41Rules, ABarrelFadedByAKnockIsOpaqueInTheNextPlay) {
  Game g("Medium", 4);
  Barrel41Controller* next = g.level->NextBarrel.Get();
  ASSERT_TRUE(g.FireWell());
  g.Frame(10);
  g.level->Cannon->KnockDown();
  g.h.StepSeconds(0.2f);  // mid-fade
  ASSERT_LT(Alpha(next), 0.95f);
  g.h.Restart("Medium", 4);
  // Restart brings a new controller, so the held one must be fetched again before anything is read
  // through it.
  g.level = g.h.ControllerAs<Level41Controller>();
  // Checked on every frame for a second, as a fade carried over from the last play could show up
  // after the first frame.
  for (int i = 0; i < 60; ++i) {
    g.Frame();
    ASSERT_NEAR(Alpha(g.level->NextBarrel.Get()), 1, 1e-3) << "frame " << i;
  }
  EXPECT_FALSE(g.level->Cannon->_isFalling);
}

TEST(Level41Rules, WallsBounceTheCannonBackAndTheThornsEndTheGame) {
  Game g("Easy", 6);
  Cannon41Controller* cannon = g.level->Cannon.Get();
  ASSERT_TRUE(g.FireWell());
  g.Frame();
  // Sent flat at the right wall.
  cannon->transform().SetEulerAngles({0, 0, -80});
  // Read back rather than taken as -80, because the same angle may come back as 280 and the loop
  // below looks for an exact change.
  const float angle = cannon->transform().EulerAngles().z;
  const float wallX = g.level->RightWall->transform().Position().x;
  for (int i = 0; i < 120 && AngleGap(cannon->transform().EulerAngles().z, angle) == 0; ++i) g.Frame();
  // The bounce flips the sideways part and keeps the climb, so -80 becomes 80. AngleGap makes the
  // check hold however the angle is wrapped.
  EXPECT_NEAR(AngleGap(cannon->transform().EulerAngles().z, 80), 0, 1e-3) << "mirrored";
  EXPECT_LT(cannon->transform().Position().x, wallX);
  // Dropped onto the thorns.
  cannon->transform().SetEulerAngles({0, 0, 180});
  cannon->transform().SetPosition(g.level->Thorns->transform().Position() + Vec3{3, 1.2f, 0});
  ASSERT_TRUE(g.h.StepUntilFinished(1));
  EXPECT_EQ(g.h.Outcome(), false);
}

TEST(Level41Rules, ACatchBuzzesAndAWallTicks) {
  using Call = engine::RecordingHaptics::Call;
  // Set up before the game, so the recorder is in place when play starts.
  testsupport::RecordedHaptics recorded;
  // The next line goes through SoundManager::Instance, so the game is started with a sound
  // manager.
  Game g(Options("Easy", 2, WorldRunContext{}).WithSoundManager());
  SoundManager::Instance->SetVibrationEnabled(true);
  auto count = [&](engine::HapticType type) {
    int n = 0;
    for (const auto& c : recorded.calls->calls) n += c.call == Call::Haptic && c.type == type;
    return n;
  };
  ASSERT_TRUE(g.FireWell());
  ASSERT_TRUE(g.StepUntilLoaded());
  // Exactly one for the catch. The zero below shows that neither the shot nor the catch gives the
  // wall's tick.
  EXPECT_EQ(count(engine::HapticType::Success), 1);
  EXPECT_EQ(count(engine::HapticType::LightImpact), 0);
  ASSERT_TRUE(g.FireWell());
  g.Frame();
  g.level->Cannon->transform().SetEulerAngles({0, 0, 85});  // flat at the left wall
  g.h.StepSeconds(1.5f);
  // At least one, not exactly one: in 1.5 seconds the cannon may cross over and hit the other wall
  // too.
  EXPECT_GE(count(engine::HapticType::LightImpact), 1);
}

}  // namespace
