// Jump's rules one at a time: the cat passes up through the platforms and lands only coming
// down; the feet follow its turns; platforms slide against the tilt (red ones with it) and come
// back on the far side; the camera follows only a higher platform; the star on its platform;
// and the faults kept out: platforms piling up below the screen, a platform out of the pool as
// solid as the rest, one throw for two contacts.
#include <algorithm>
#include <cmath>
#include <string>

#include "engine/physics/collider2d.h"
#include "engine/render/sprite_renderer.h"
#include "game/Models/SoundManager.h"
#include "game/Levels/Level33/Level33Hints.h"
#include "game/Testing/SoundTesting.h"
#include "level33_fixture.h"
#include "one_end.h"
#include "tests/support/recorded_haptics.h"

using namespace l33;

namespace {

bool Solid(const Platform33Controller* p) { return p->GetCollider2D() && p->GetCollider2D()->Enabled(); }

// The platform whose bounce is next: the lowest above the one the cat stands on.
Platform33Controller* Lowest(Level33Controller& level) {
  Platform33Controller* lowest = nullptr;
  for (Platform33Controller* p : level.ActivePlatforms())
    if (!lowest || p->transform().Position().y < lowest->transform().Position().y) lowest = p;
  return lowest;
}

}  // namespace

TEST(Level33Rules, TheCatPassesUpThroughThePlatformsAndLandsOnlyComingDown) {
  for (const char* variant : kVariants) {
    SCOPED_TRACE(variant);
    Game g(variant, 7);
    int bounces = 0, solidWhileRising = 0, landedRising = 0;
    float vy = 0;
    for (int f = 0; f < 60 * 40 && !g.h.Outcome(); ++f) {
      Give(g.h.App(), Steer::Keys, AimFor(*g.level));
      g.h.Step();
      if (g.cat->Bounces() != bounces) {
        bounces = g.cat->Bounces();
        landedRising += vy > g.cat->_velocityYMin;  // the speed it came in with, a frame before
      }
      vy = g.cat->RigidBody->Velocity().y;
      // What the physics sees next step: any solid platform while it rises faster than 0.1.
      if (vy > g.cat->_velocityYMin)
        for (Platform33Controller* p : g.level->ActivePlatforms()) solidWhileRising += Solid(p);
    }
    EXPECT_EQ(g.h.Outcome(), true);
    EXPECT_GE(bounces, 4);
    EXPECT_EQ(solidWhileRising, 0);
    EXPECT_EQ(landedRising, 0);
  }
}

TEST(Level33Rules, TheFeetFollowTheTurnsAndTheSideViewShowsFromTheFirstTurnOn) {
  struct Case {
    const char* turns;  // L and R, one turn each half second
    float footX;        // where the feet end up
    bool mirrored;
  } cases[] = {
      {"", 0, false}, {"L", -0.4f, true}, {"LR", 0.4f, false}, {"LRL", -0.4f, true},
      {"R", 0.4f, false}, {"RL", -0.4f, true}, {"LL", -0.4f, true},
  };
  for (const Case& c : cases) {
    for (Steer how : {Steer::Keys, Steer::Accelerometer}) {
      SCOPED_TRACE(std::string("turns '") + c.turns + "' by " + Name(how));
      Game g("Easy", 8);
      g.h.Step(10);
      std::vector<std::pair<Platform33Controller*, Vec3>> laidOut;
      for (Platform33Controller* p : g.level->ActivePlatforms()) laidOut.emplace_back(p, p->transform().Position());
      const float start = g.cat->Foot->transform().LocalPosition().x;
      for (const char* t = c.turns; *t; ++t) {
        const int want = *t == 'L' ? 0 : 1;
        for (int f = 0; f < 30 && g.cat->_direction != want; ++f) {
          Give(g.h.App(), how, {*t == 'L' ? -1 : 1, 10});
          g.h.Step();
        }
        g.Release();
        g.h.Step(20);
        // The platforms back where they were: the cat keeps bouncing on the first.
        for (auto [p, at] : laidOut) p->transform().SetPosition(at);
      }
      ASSERT_FALSE(g.h.Outcome());
      EXPECT_NEAR(g.cat->Foot->transform().LocalPosition().x - start, c.footX, 1e-4f);
      EXPECT_EQ(g.cat->Sprite->FlipX(), c.mirrored);
      EXPECT_EQ(g.cat->Sprite->GetSprite(), *c.turns ? g.cat->Right : g.cat->Center);
      EXPECT_FLOAT_EQ(g.cat->transform().Position().x, 0) << "the cat itself never moves across";
    }
  }
}

TEST(Level33Rules, PlatformsSlideAgainstTheTiltRedOnesWithItAndWrapRoundTheScreen) {
  struct Case {
    bool red;
    int side;      // the key held: -1 A, 1 D
    int slidesTo;  // which way the platform goes
  } cases[] = {{false, -1, 1}, {false, 1, -1}, {true, -1, -1}, {true, 1, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.red ? "red" : "white") + " platform, key " + (c.side < 0 ? "A" : "D"));
    Game g("Medium", 9);
    g.h.Step(20);
    Platform33Controller* p = g.level->ActivePlatforms().back();
    if (c.red) p->SetInversePlatform(true);
    const float L = g.level->LeftEdge(), R = g.level->RightEdge(), half = p->_halfBoundsX;
    const float y = p->transform().Position().y;
    // Steady speed: 6 steps a key x 1.8 units.
    const float x0 = p->transform().Position().x;
    Give(g.h.App(), Steer::Keys, {c.side, 10});
    g.h.Step(6);
    EXPECT_NEAR(p->transform().Position().x - x0, c.slidesTo * 6 * 1.8f * 6 / 60.0f, 1e-3f);
    // Just inside the edge it leaves by: a few frames later it is beyond the other edge, out of
    // sight, and slides in from there.
    const float nearEdge = c.slidesTo > 0 ? R + half - 0.1f : L - half + 0.1f;
    p->transform().SetPosition({nearEdge, y, 0});
    g.h.Step(2);
    const float wrapped = p->transform().Position().x;
    if (c.slidesTo > 0) {
      EXPECT_LT(wrapped, L - half + 0.2f);
      EXPECT_GT(wrapped, L - half);
    } else {
      EXPECT_GT(wrapped, R + half - 0.2f);
      EXPECT_LT(wrapped, R + half);
    }
    EXPECT_FLOAT_EQ(p->transform().Position().y, y);
    g.Release();
    // At rest just beyond an edge it stays there (no flicker from one side to the other).
    g.h.Step(5);
    const float resting = p->transform().Position().x;
    g.h.Step(5);
    EXPECT_FLOAT_EQ(p->transform().Position().x, resting);
  }
}

TEST(Level33Rules, TheCameraStartsOnTheFirstPlatformAndClimbsOnlyForAHigherOne) {
  for (auto [w, h] : {std::pair{1280, 720}, std::pair{1024, 768}, std::pair{1600, 720}}) {
    SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
    Game g("Easy", 10, false, WorldRunContext{}, w, h);
    Camera33Controller* cam = g.level->_camera33Controller.Get();
    ASSERT_NE(cam, nullptr);
    g.h.Step(2);
    Platform33Controller* first = Lowest(*g.level);
    ASSERT_EQ(cam->_lastPlatform.Get(), &first->sceneObject());
    const float bottom = g.level->GetBorderBottom()->transform().Position().y;
    EXPECT_NEAR(cam->_sceneObjectSizeY, 0.6f, 0.01f);
    // The first platform settles one platform height above the bottom of the screen.
    g.h.StepSeconds(4);
    const float settledBottom = g.level->GetBorderBottom()->transform().Position().y;
    EXPECT_NEAR(first->transform().Position().y - settledBottom, cam->_sceneObjectSizeY, 0.02f);
    if (h == 720) { EXPECT_NEAR(settledBottom, bottom, 0.02f) << "a 16:9 or wider screen starts where it stays"; }
    // Bounced on again and again, the first platform never moves the camera.
    ASSERT_GE(g.cat->Bounces(), 2);
    EXPECT_EQ(g.cat->_latestPlatform.Get(), &first->sceneObject());
    EXPECT_EQ(cam->_lastPlatform.Get(), &first->sceneObject());
    // A higher one does, and the camera eases up until it sits where the first did.
    ASSERT_TRUE(g.StepUntil(20, [&] {
      Give(g.h.App(), Steer::Keys, AimFor(*g.level));
      return g.cat->_latestPlatform.Get() != &first->sceneObject();
    }));
    g.Release();
    SceneObject* second = g.cat->_latestPlatform.Get();
    const float secondY = second->transform().Position().y;
    EXPECT_GT(secondY, first->transform().Position().y);
    EXPECT_EQ(cam->_lastPlatform.Get(), second);
    g.h.StepSeconds(3);
    if (!g.h.Outcome()) {
      // (or the one after, should the cat have bounced on to it by itself)
      SceneObject* followed = cam->_lastPlatform.Get();
      EXPECT_GE(followed->transform().Position().y, secondY);
      const float target = cam->TargetY();
      EXPECT_NEAR(followed->transform().Position().y - (target - cam->_differenceY), cam->_sceneObjectSizeY, 1e-4f);
      EXPECT_LT(std::abs(g.CameraY() - target), 0.3f);
    }
  }
}

TEST(Level33Rules, TheStarRidesThePlatformOfItsNumberAndTakingItWins) {
  const std::pair<const char*, int> numbers[] = {{"Easy", 6}, {"Medium", 7}, {"Hard", 7}};
  for (auto [variant, number] : numbers) {
    for (uint64_t seed : {11, 12}) {
      SCOPED_TRACE(std::string(variant) + " seed " + std::to_string(seed));
      Game g(variant, seed);
      g.h.Step(20);  // the platforms of the first screen, and above, are made by now
      ASSERT_NE(g.level->StarObject(), nullptr);
      std::vector<Platform33Controller*> made = g.level->ActivePlatforms();
      std::sort(made.begin(), made.end(), [](auto* a, auto* b) {
        return a->transform().Position().y < b->transform().Position().y;
      });
      ASSERT_GE(made.size(), static_cast<size_t>(number));
      SceneObject* carrier = &made[number - 1]->sceneObject();
      SceneObject* star = g.level->StarObject();
      EXPECT_EQ(star->transform().Parent(), &carrier->transform());
      EXPECT_NEAR(star->transform().Position().y - carrier->transform().Position().y, 1, 1e-4f);
      EXPECT_NEAR(star->transform().Position().x, carrier->transform().Position().x, 1e-4f);
      // It slides with its platform, and is never tinted with a red one.
      made[number - 1]->SetInversePlatform(true);
      EXPECT_EQ(star->GetComponent<engine::SpriteRenderer>()->GetColor().g, 1);
      Give(g.h.App(), Steer::Keys, {1, 10});
      g.h.Step(10);
      g.Release();
      EXPECT_NEAR(star->transform().Position().x, carrier->transform().Position().x, 1e-4f);
      // Brought to the cat, it wins at once and goes.
      star->transform().SetPosition(g.cat->transform().Position());
      g.h.Step(2);
      ExpectOneEndInTheRun(g.h, true, 0);
      EXPECT_EQ(g.level->StarObject(), nullptr);
    }
  }
}

TEST(Level33Rules, PlatformsNeverPileUpBelowTheScreenHoweverLongTheClimb) {
  // Without its star the climb goes on: platforms the bottom trigger misses while they are not
  // solid (the cat rising) must go back to the pool all the same.
  Game g("Hard", 13);
  int belowTheScreen = 0;
  for (int f = 0; f < 60 * 60 && !g.h.Outcome(); ++f) {
    if (SceneObject* star = g.level->StarObject()) engine::Destroy(star);
    Give(g.h.App(), Steer::Keys, AimFor(*g.level));
    g.h.Step();
    const float bottom = g.level->GetBorderBottom()->transform().Position().y;
    for (Platform33Controller* p : g.level->ActivePlatforms())
      belowTheScreen += p->transform().Position().y + p->_halfBoundsY < bottom - 0.5f;
  }
  EXPECT_FALSE(g.h.Outcome().has_value()) << "the winning player should climb on";
  EXPECT_GT(g.cat->Bounces(), 30);
  EXPECT_GT(g.CameraY(), 40);
  EXPECT_EQ(belowTheScreen, 0);
  EXPECT_LE(g.level->GetObstacles().size(), 14u) << "the pool keeps handing out the same few";
}

TEST(Level33Rules, TheStarsPlatformGoneBelowComesBackUpWithTheStar) {
  Game g("Easy", 14);
  g.h.Step(20);
  SceneObject* star = g.level->StarObject();
  ASSERT_NE(star, nullptr);
  SceneObject* carrier = &star->transform().Parent()->sceneObject();
  // Slid away and left behind: the cat climbed past it on other platforms.
  const float bottom = g.level->GetBorderBottom()->transform().Position().y;
  carrier->transform().SetPosition({carrier->transform().Position().x, bottom - 3, 0});
  g.h.Step();
  EXPECT_FALSE(carrier->ActiveInHierarchy());
  // Handed out again (the pool's first free copy each time), with the star on it.
  for (int i = 0; i < 20 && !carrier->ActiveInHierarchy(); ++i) g.level->GetPlatformObstacle({0, 50, 0});
  ASSERT_TRUE(carrier->ActiveInHierarchy());
  EXPECT_TRUE(star->ActiveInHierarchy());
  EXPECT_EQ(g.level->StarObject(), star);
  EXPECT_NEAR(star->transform().Position().y - carrier->transform().Position().y, 1, 1e-4f);
}

TEST(Level33Rules, APlatformOutOfThePoolIsAsSolidAsTheOthersAreNow) {
  for (bool solidNow : {true, false}) {
    SCOPED_TRACE(solidNow ? "platforms solid" : "platforms passable");
    Game g("Medium", 15);
    g.h.Step(20);
    g.level->EnableColliders(solidNow);
    // Every copy waiting in the pool left it the other way.
    for (const auto& copy : g.level->GetObstacles())
      if (!copy->ActiveInHierarchy())
        copy->GetComponent<Platform33Controller>()->GetCollider2D()->SetEnabled(!solidNow);
    std::vector<Platform33Controller*> out;
    for (int i = 0; i < 3; ++i) {
      SceneObject* p = g.level->GetPlatformObstacle({0, 20.0f + 2 * static_cast<float>(i), 0});
      ASSERT_NE(p, nullptr);
      out.push_back(p->GetComponent<Platform33Controller>());
      EXPECT_EQ(out.back()->GetCollider2D()->Enabled(), solidNow);
    }
    // Out for the first time with its collider off or on, it knows its size all the same (it
    // wraps round the screen by it).
    g.h.Step();
    for (Platform33Controller* p : out) {
      EXPECT_NEAR(p->_halfBoundsX, 1.25f, 1e-4f);
      EXPECT_NEAR(p->_halfBoundsY, 0.18f, 1e-4f);
    }
  }
}

TEST(Level33Rules, TwoPlatformsMetInOneStepThrowTheCatUpOnce) {
  Game g("Easy", 16);
  g.h.Step(5);
  Platform33Controller* a = Lowest(*g.level);
  engine::Collision2D hit{.otherObject = &a->sceneObject()};
  g.cat->_newJumpTime = 1;
  g.cat->RigidBody->SetVelocity({0, 0});
  g.cat->CollisionObjectLayer(hit);
  g.cat->CollisionObjectLayer(hit);
  EXPECT_EQ(g.cat->Bounces(), 1);
  g.h.Step();
  const float once = g.cat->jumpValue / Player33Controller::kMass;
  EXPECT_NEAR(g.cat->RigidBody->Velocity().y, once, 0.5f);
}

TEST(Level33Sounds, EveryBounceIsHeardAndFelt) {
  testsupport::RecordedHaptics recorded;
  Game g("Easy", 17);
  SoundManager* sm = CreateSoundManagerObject()->GetComponent<SoundManager>();
  sm->SetVibrationEnabled(true);
  testkit::Ears ears(*sm, &SoundManager::Jump);
  ASSERT_TRUE(ears.ok);
  for (int f = 0; f < 60 * 6; ++f) {
    g.h.Step();
    ears.Listen();
  }
  ASSERT_GE(g.cat->Bounces(), 3);
  EXPECT_EQ(ears.heard, g.cat->Bounces());
  int light = 0;
  for (const auto& c : recorded.calls->calls)
    light += c.call == engine::RecordingHaptics::Call::Haptic && c.type == engine::HapticType::LightImpact;
  EXPECT_EQ(light, g.cat->Bounces());
}

TEST(Level33Rules, TheHintsShowWhatToDoAndGoOnceDone) {
  Game g("Hard", 18);
  testsupport::Held<Level33Hints> hints = engine::FindObjectOfType<Level33Hints>();
  g.h.Step(10);
  // The rocking arrow until the first tilt.
  EXPECT_TRUE(hints->TiltHintShowing());
  Give(g.h.App(), Steer::Keys, {1, 10});
  g.h.Step(3);
  g.Release();
  g.h.Step();
  EXPECT_FALSE(hints->TiltHintShowing());
  // The star's arrow while the star is out of sight above, under it on the top edge.
  SceneObject* star = g.level->StarObject();
  ASSERT_NE(star, nullptr);
  const float top = g.level->GetBorderTop()->transform().Position().y;
  for (float above : {3.0f, -3.0f}) {
    star->transform().SetPosition({2, top + above, 0});
    g.h.Step();
    EXPECT_EQ(hints->PointerShowing(), above > 0) << above;
    if (above > 0) { EXPECT_NEAR(hints->Pointer->transform().Position().x, 2, 1e-4f); }
  }
  // Never under the menu button in the top right.
  star->transform().SetPosition({g.level->RightEdge() - 0.2f, top + 3, 0});
  g.h.Step();
  EXPECT_LE(hints->Pointer->transform().Position().x, g.level->RightEdge() - Level33Hints::kMenuCorner + 1e-4f);
}
