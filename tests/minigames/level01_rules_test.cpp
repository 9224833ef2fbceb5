// The rules of "Get the star" one at a time: the jump's real-time interval, no jumps while the
// game is paused, the cat's facing, what each contact does, and a star reached after a loss.
#include <memory>

#include "engine/core/time.h"
#include "engine/haptics/haptics.h"
#include "engine/physics/collider2d.h"
#include "engine/render/flipbook.h"
#include "game/Levels/Kit/ObjectDef.h"
#include "game/Testing/SoundTesting.h"
#include "level01_fixture.h"
#include "tests/support/recorded_haptics.h"

using namespace l01;
using engine::Time;

namespace {

// Holds the cat still on the grass of the island under it: the ground test passes every frame.
void Pin(Cat01Controller& cat) {
  Vec3 p = cat.transform().Position();
  cat.transform().SetPosition({p.x, 3.2f, p.z});
  if (cat.RigidBody) cat.RigidBody->SetVelocity({0, 0});
}

int Puffs() { return static_cast<int>(engine::FindObjectsOfType<engine::FlipbookAnimation>().size()); }

}  // namespace

TEST(Level01Rules, TheCatJumpsAtMostOncePerFifthOfASecondOfRealTime) {
  // Whatever the game's time scale: the interval is real time.
  for (float scale : {1.0f, 0.5f, 2.0f}) {
    Game g("DoublePlatforms", 3);
    g.h.StepSeconds(1);
    ASSERT_NE(g.Cat(), nullptr);
    Time::SetTimeScale(scale);
    const int before = g.Cat()->Jumps();
    for (int f = 0; f < 120; ++f) {  // two seconds of real time with the feet always on the grass
      Pin(*g.Cat());
      g.h.Step();
      ASSERT_TRUE(g.Cat()->IsGrounded());
    }
    // More than 0.2 s apart at 60 frames a second: every 13th frame, 9 or 10 in 120 frames.
    const int jumps = g.Cat()->Jumps() - before;
    EXPECT_GE(jumps, 9) << "time scale " << scale;
    EXPECT_LE(jumps, 10) << "time scale " << scale;
    Time::SetTimeScale(1);
  }
}

TEST(Level01Rules, NoJumpsWhilePausedAndTheBounceGoesOnAfter) {
  Game g("TriplePlatforms", 5);
  g.h.StepSeconds(1.5f);  // the menu button is in place
  ASSERT_NE(g.Cat(), nullptr);
  ASSERT_TRUE(g.level->_menuObject);
  g.h.TapWorld(g.level->_menuObject->transform().Position());
  g.h.Step(2);
  ASSERT_TRUE(g.level->IsPause());
  ASSERT_EQ(Time::TimeScale(), 0);
  // Three seconds of real time with the feet on the grass: no jump, no puff of smoke.
  const int jumps = g.Cat()->Jumps(), puffs = Puffs();
  for (int f = 0; f < 180; ++f) {
    Pin(*g.Cat());
    g.h.Step();
  }
  EXPECT_EQ(g.Cat()->Jumps(), jumps) << "jumped while paused";
  EXPECT_EQ(Puffs(), puffs) << "puffs of smoke while paused";
  // Resumed, it bounces again at once, and only once.
  engine::SceneObject* play = engine::Find(BaseLevelController::PlayButtonName);
  ASSERT_NE(play, nullptr);
  g.h.TapWorld(play->transform().Position());
  Pin(*g.Cat());
  g.h.Step(2);
  EXPECT_FALSE(g.level->IsPause());
  EXPECT_EQ(g.Cat()->Jumps(), jumps + 1);
  EXPECT_GT(g.Cat()->RigidBody->Velocity().y, 5) << "the jump after the pause has no lift";
}

TEST(Level01Rules, TheCatFacesTheWayItIsTiltedAndKeepsItsFacingWithoutTilt) {
  struct Case {
    const char* tilts;  // L left, R right, 0 none; half a second each
    bool center, mirrored;
    DirectionMovement direction;
  } cases[] = {
      {"", true, false, DirectionMovement::Right},
      {"0", true, false, DirectionMovement::Right},
      {"L", false, true, DirectionMovement::Left},
      {"L0", false, true, DirectionMovement::Left},
      {"LR", false, false, DirectionMovement::Right},
      {"LR0", false, false, DirectionMovement::Right},
      // Still facing the player, a first tilt to the right turns the cat side-on too.
      {"R", false, false, DirectionMovement::Right},
      {"RL0", false, true, DirectionMovement::Left},
  };
  for (const Case& c : cases) {
    Game g("TriplePlatforms", 7);
    g.h.Step();
    ASSERT_NE(g.Cat(), nullptr);
    for (const char* t = c.tilts; *t; ++t) {
      g.Tilt(*t == 'L' ? -12.0f : *t == 'R' ? 12.0f : 0.0f);
      g.h.StepSeconds(0.25f);
    }
    EXPECT_EQ(g.Cat()->ShowsCenter(), c.center) << "tilts '" << c.tilts << "'";
    EXPECT_EQ(g.Cat()->Mirrored(), c.mirrored) << "tilts '" << c.tilts << "'";
    EXPECT_EQ(g.Cat()->_direction, c.direction) << "tilts '" << c.tilts << "'";
  }
}

TEST(Level01Rules, KeysSteerTheCatLikeATilt) {
  Game g("DoublePlatforms", 2);
  g.h.Step();
  const float x = g.CatAt().x;
  g.h.Key(engine::Keys::A, true);
  g.h.Step(20);
  g.h.Key(engine::Keys::A, false);
  const float left = g.CatAt().x;
  // Six steps of 1.3 units a second for a third of a second.
  EXPECT_NEAR(x - left, 6 * 1.3f * 20 / 60.0f, 0.15f);
  EXPECT_TRUE(g.Cat()->Mirrored());
  g.h.Key(engine::Keys::D, true);
  g.h.Step(10);
  g.h.Key(engine::Keys::D, false);
  EXPECT_GT(g.CatAt().x, left);
  EXPECT_FALSE(g.Cat()->Mirrored());
}

// What each contact does: a won or lost game, the coin sound only for the star met as a
// trigger, the success or failure pulse, the flash of a lost cat, a solid limit switched off.
TEST(Level01Rules, EachContactEndsTheGameItsWay) {
  enum class Meet { Star, SolidStar, Thorns, Limit, SolidLimit };
  struct Case {
    const char* what;
    Meet meet;
    bool won, coin, flash;
    engine::HapticType pulse;
  } cases[] = {
      {"the star", Meet::Star, true, true, false, engine::HapticType::Success},
      {"a solid star", Meet::SolidStar, true, false, false, engine::HapticType::Success},
      {"the thorns", Meet::Thorns, false, false, true, engine::HapticType::Failure},
      {"the side limit", Meet::Limit, false, false, true, engine::HapticType::None},
      {"a solid limit", Meet::SolidLimit, false, false, false, engine::HapticType::None},
  };
  for (const Case& c : cases) {
    testsupport::RecordedHaptics recorded;
    engine::RecordingHaptics* haptics = recorded.calls;
    MiniGameHarness h(Options("DoublePlatforms", 4).WithSoundManager());
    ASSERT_TRUE(testkit::SilenceAllClipsBut(*SoundManager::Instance.Get(), &SoundManager::Coin));
    auto* level = h.ControllerAs<Level01Controller>();
    h.StepSeconds(1.2f);
    testsupport::Held<Cat01Controller> cat = level->Cat();
    engine::SceneObject* star = level->Goal();
    ASSERT_NE(star, nullptr);
    Vec3 to;
    engine::Collider2D* solidLimit = nullptr;
    switch (c.meet) {
      case Meet::SolidStar:
        star->GetComponent<engine::Collider2D>()->SetTrigger(false);
        [[fallthrough]];
      case Meet::Star: to = star->transform().Position(); break;
      case Meet::Thorns: to = level->GetBorderBottom()->transform().Position() + Vec3{2, 0.4f, 0}; break;
      case Meet::Limit: to = level->GetBorderLeft()->transform().Position() + Vec3{-0.1f, 0, 0}; break;
      case Meet::SolidLimit:
        solidLimit = MakeObject({.name = "Wall", .position = {0, 6, 0}, .layer = "Limitation", .collider = Fit::Box,
                                 .colliderSize = {1, 1}})
                         ->GetComponent<engine::Collider2D>();
        to = {0, 6.3f, 0};
        break;
    }
    cat->transform().SetPosition(to);
    ASSERT_TRUE(h.StepUntilFinished(1)) << c.what;
    EXPECT_EQ(h.Outcome(), c.won) << c.what;
    EXPECT_EQ(SoundManager::Instance->EffectsSource->IsPlaying(), c.coin) << c.what;
    int pulses = 0, others = 0;
    for (const auto& call : haptics->calls)
      if (call.call == engine::RecordingHaptics::Call::Haptic) {
        if (call.type == c.pulse) ++pulses;
        else if (call.type == engine::HapticType::Success || call.type == engine::HapticType::Failure) ++others;
      }
    if (c.pulse != engine::HapticType::None) { EXPECT_EQ(pulses, 1) << c.what; }
    EXPECT_EQ(others, 0) << c.what;
    h.Step(2);
    if (c.won) { EXPECT_FALSE(level->Goal()) << c.what << ": the star is still there"; }
    EXPECT_EQ(cat->Renderer->GetColor().a < 1, c.flash) << c.what;
    if (solidLimit) { EXPECT_FALSE(solidLimit->Enabled()) << c.what; }
  }
}

TEST(Level01Rules, AStarReachedAfterALossChangesNothing) {
  MiniGameHarness h(Options("DoublePlatforms", 6).WithSoundManager());
  ASSERT_TRUE(testkit::SilenceAllClipsBut(*SoundManager::Instance.Get(), &SoundManager::Coin));
  auto* level = h.ControllerAs<Level01Controller>();
  h.StepSeconds(1.2f);
  testsupport::Held<Cat01Controller> cat = level->Cat();
  cat->transform().SetPosition(level->GetBorderLeft()->transform().Position());
  ASSERT_TRUE(h.StepUntilFinished(1));
  ASSERT_EQ(h.Outcome(), false);
  // The frozen world reports no contacts, so the star is met as the physics would report it.
  engine::SceneObject* star = level->Goal();
  ASSERT_NE(star, nullptr);
  cat->transform().SetPosition(star->transform().Position());
  cat->ColliderGoalLayer(*star->GetComponent<engine::Collider2D>());
  engine::Collision2D hit;
  hit.other = star->GetComponent<engine::Collider2D>();
  hit.otherObject = star;
  cat->CollisionGoalLayer(hit);
  h.Step(2);
  EXPECT_EQ(h.Outcome(), false);
  EXPECT_EQ(h.Run()->LatestResult, false);
  EXPECT_TRUE(level->Goal()) << "the star of a lost game was taken";
  EXPECT_FALSE(SoundManager::Instance->EffectsSource->IsPlaying()) << "a coin for a lost game";
}

TEST(Level01Rules, EachJumpPuffsSmokeAtTheCatsFeetAndSounds) {
  MiniGameHarness h(Options("TriplePlatforms", 8).WithSoundManager());
  ASSERT_TRUE(testkit::SilenceAllClipsBut(*SoundManager::Instance.Get(), &SoundManager::Jump));
  auto* level = h.ControllerAs<Level01Controller>();
  h.Step();
  testsupport::Held<Cat01Controller> cat = level->Cat();
  for (int bounce = 0; bounce < 3; ++bounce) {
    const int jumps = cat->Jumps();
    for (int f = 0; f < 200 && cat->Jumps() == jumps; ++f) h.Step();
    ASSERT_EQ(cat->Jumps(), jumps + 1) << "no jump in 200 frames";
    EXPECT_TRUE(SoundManager::Instance->EffectsSource->IsPlaying()) << "bounce " << bounce;
    auto anims = engine::FindObjectsOfType<engine::FlipbookAnimation>();
    // One puff: this jump's (the last one blew away during the bounce).
    ASSERT_EQ(anims.size(), 1u) << "bounce " << bounce;
    // Under the cat's middle, a quarter of its height down: about where its paws left the grass.
    const Vec3 puff = anims.back()->transform().Position();
    EXPECT_NEAR(puff.x, cat->transform().Position().x, 0.2f);
    EXPECT_NEAR(puff.y, 3.24f - cat->Renderer->WorldBounds().Size().y / 4, 0.25f);
    SoundManager::Instance->EffectsSource->Stop();
  }
}

TEST(Level01Rules, ACatOnTheVeryEdgeOfAnIslandSlidesOffInsteadOfStandingOnAir) {
  // Its middle just past the grass: the ground test under it cannot pass, so it must not rest.
  Game g("DoublePlatforms", 9);
  g.h.Step();
  ASSERT_NE(g.Cat(), nullptr);
  g.Cat()->transform().SetPosition({5.5f + 3.2f + 0.3f, 3.3f, 0});
  g.Cat()->RigidBody->SetVelocity({0, 0});
  ASSERT_TRUE(g.h.StepUntilFinished(3)) << "the cat stays on the edge";
  EXPECT_EQ(g.h.Outcome(), false);
  EXPECT_LT(g.CatAt().y, 0);
}
