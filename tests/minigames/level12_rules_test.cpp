// The rules of "Avoid the shrinking rings" one by one: how the rings close and change colour,
// their colliders shrinking with them down to nothing, the turning rings of the hard variant,
// how the cat is steered, and what touching a ring or the star does.
#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/core/time.h"
#include "engine/haptics/haptics.h"
#include "engine/physics/physics_world.h"
#include "engine/render/sprite_renderer.h"
#include "game/Levels/Level12/Circle12Controller.h"
#include "game/Models/SoundManager.h"
#include "game/Testing/SoundTesting.h"
#include "level12_fixture.h"
#include "tests/support/recorded_haptics.h"

using namespace l12;

namespace {

const char* const kVariants[] = {"Random", "Medium", "Hard"};

bool Near(engine::Color a, engine::Color b, float tolerance = 0.02f) {
  return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

engine::Color ColourOf(Game& g, int ring) {
  return g.level->Rings()[ring]->GetComponent<engine::SpriteRenderer>()->GetColor();
}

// Keeps the cat clear of everything: moved by hand each frame to the middle of the next gap.
void Hover(Game& g) {
  const int next = g.NextRing();
  if (next >= 0) g.cat->_timeCounter = g.GapAngle(next) + (g.HasStar(next) ? Game::kBesideTheStar : 0);
}

TEST(Level12Rings, TenRingsFromTheSmallestOutEachClosingInItsOwnTime) {
  for (const char* variant : kVariants) {
    SCOPED_TRACE(variant);
    Game g(variant, 2);
    ASSERT_EQ(g.level->Rings().size(), 10u);
    EXPECT_EQ(g.level->_count, 10);
    for (int i = 0; i < 10; ++i) {
      EXPECT_NEAR(g.level->Rings()[i]->transform().LocalScale().x, 3.3f + 1.8f * i, 0.05f) << i;
      // Only the star's ring keeps its star.
      EXPECT_EQ(g.HasStar(i), i == (std::string(variant) == "Random" ? 5 : 6)) << i;
    }
    // Rings still beyond every corner of the screen are not drawn; each is drawn before its
    // band comes into sight.
    g.Frame();
    const float corner = std::hypot(16.0f / 9 * 5, 5.0f);
    for (int i = 0; i < 10; ++i) {
      const bool drawn = g.level->Rings()[i]->GetComponent<engine::SpriteRenderer>()->Enabled();
      const float inner = g.Radius(i) * level12::kRingInner / level12::kRingRadius;
      EXPECT_EQ(drawn, inner <= corner) << "ring " << i << " at " << g.Radius(i);
    }
    EXPECT_FALSE(g.level->Rings()[9]->GetComponent<engine::SpriteRenderer>()->Enabled());
    EXPECT_TRUE(g.level->Rings()[4]->GetComponent<engine::SpriteRenderer>()->Enabled());
    // Each ring is gone when its time is up, at 4, 5.6, 7.2 ... seconds, shrinking all the way.
    std::vector<float> gone(10, -1);
    for (int f = 0; f < 13 * 60 && !g.h.Outcome(); ++f) {
      Hover(g);
      g.Frame();
      for (int i = 0; i < 10; ++i)
        if (gone[i] < 0 && !g.level->Rings()[i]) gone[i] = static_cast<float>(engine::Time::TimeSinceLevelLoad());
    }
    const float end = static_cast<float>(engine::Time::TimeSinceLevelLoad());
    // The easy variant ends when its star's ring closes with the star on it, the others by the clock.
    EXPECT_NEAR(end, std::string(variant) == "Random" ? 12 : 13, 0.05f);
    for (int i = 0; i < 10; ++i) {
      const float closes = 4 + 1.6f * i;
      if (closes > end - 0.05f) continue;
      EXPECT_NEAR(gone[i], closes, 1.5f / 60) << "ring " << i;
    }
  }
}

TEST(Level12Rings, ARingTurnsYellowRedThenBlackAsItCloses) {
  // The colour a ring starts with, by its closing time, and the turns between two frames.
  struct Start {
    float seconds;
    std::optional<engine::Color> colour;
  };
  for (const Start& s : {Start{0.5f, Level12Controller::kBlack}, Start{1.5f, Level12Controller::kRed},
                         Start{4, Level12Controller::kYellow}, Start{4.2f, std::nullopt}, Start{5.6f, std::nullopt}}) {
    SCOPED_TRACE(s.seconds);
    EXPECT_EQ(Level12Controller::InitialColour(s.seconds).has_value(), s.colour.has_value());
    if (s.colour) { EXPECT_TRUE(Near(*Level12Controller::InitialColour(s.seconds), *s.colour)); }
  }
  EXPECT_FALSE(Level12Controller::ColourStep(4.3f, 4.21f));
  EXPECT_TRUE(Near(*Level12Controller::ColourStep(4.21f, 4.19f), Level12Controller::kYellow));
  EXPECT_TRUE(Near(*Level12Controller::ColourStep(2.61f, 2.59f), Level12Controller::kRed));
  EXPECT_TRUE(Near(*Level12Controller::ColourStep(1.01f, 0.99f), Level12Controller::kBlack));
  EXPECT_FALSE(Level12Controller::ColourStep(0.99f, 0.97f));

  // In the scene: the first ring starts yellow; the second keeps the template's colour, then
  // takes a second to turn yellow 4.2 s before it closes, red at 2.6 s and black at 1 s.
  Game g("Medium", 3);
  g.Frame();
  EXPECT_TRUE(Near(ColourOf(g, 0), Level12Controller::kYellow));
  const engine::Color templ = ColourOf(g, 1);
  EXPECT_FALSE(Near(templ, Level12Controller::kYellow));
  struct At {
    float seconds;
    engine::Color colour;
  };
  for (const At& at : {At{1.35f, templ}, At{2.45f, Level12Controller::kYellow}, At{2.95f, Level12Controller::kYellow},
                       At{4.05f, Level12Controller::kRed}, At{4.55f, Level12Controller::kRed},
                       At{5.58f, Level12Controller::kBlack}}) {
    while (engine::Time::TimeSinceLevelLoad() < at.seconds) {
      Hover(g);
      g.Frame();
    }
    SCOPED_TRACE(at.seconds);
    ASSERT_TRUE(g.level->Rings()[1]);
    EXPECT_TRUE(Near(ColourOf(g, 1), at.colour, 0.05f));
  }
}

TEST(Level12Rings, TheGappedCollidersShrinkWithTheirSpritesEveryFrameDownToNothing) {
  {
  Game g("Hard", 4);
  int checked = 0, tiny = 0;
  for (int f = 0; f < 13 * 60 && !g.h.Outcome(); ++f) {
    Hover(g);
    g.Frame();
    for (int i = 0; i < 10; ++i) {
      SceneObject* ring = g.level->Rings()[i].Get();
      if (!ring) continue;
      auto* edge = ring->GetComponent<engine::EdgeCollider2D>();
      ASSERT_NE(edge, nullptr);
      const float r = g.Radius(i);
      const engine::Bounds b = edge->GetBounds();
      if (r > 0.05f) {
        // The chain's box reaches the ring's middle line on the far side from the gap.
        ASSERT_TRUE(edge->InWorld()) << "ring " << i << " at radius " << r;
        ASSERT_NEAR(std::max(b.extents.x, b.extents.y), r, 0.02f + 0.02f * r) << "ring " << i << " frame " << f;
        ++checked;
      } else {
        ++tiny;
      }
      ASSERT_TRUE(std::isfinite(b.center.x) && std::isfinite(b.extents.x));
    }
  }
  EXPECT_GT(checked, 5000);
  EXPECT_GT(tiny, 0) << "no ring was seen in its last moments";
  EXPECT_NE(g.h.Outcome(), false) << "the hovering cat was hit";
  }

  // A ring squeezed to nothing under the cat, then back: out of the world without a contact,
  // back in it after, and nothing in the world breaks.
  Game h("Random", 5);
  h.h.StepSeconds(1.2f);
  SceneObject* ring = h.level->Rings()[2].Get();
  ASSERT_NE(ring, nullptr);
  const Vec3 scale = ring->transform().LocalScale();
  // The cat on the ring's line, clear of the gap: a touch, were the ring there.
  h.cat->_timeCounter = h.GapAngle(2) + engine::kPi;
  const float r = h.Radius(2);
  for (int f = 0; f < 30; ++f) {
    ring->transform().SetLocalScale({0, 0, scale.z});
    h.cat->transform().SetPosition(Level12Player::PositionAt(h.cat->_timeCounter) * (r / 3));
    h.h.Step();
  }
  EXPECT_FALSE(ring->GetComponent<engine::EdgeCollider2D>()->InWorld());
  EXPECT_FALSE(h.h.Outcome().has_value()) << "a ring of size 0 touched the cat";
  EXPECT_EQ(engine::PhysicsWorld::Get().ContactCount(), 0);
  ring->transform().SetLocalScale(scale);
  h.h.Step();
  EXPECT_TRUE(ring->GetComponent<engine::EdgeCollider2D>()->InWorld());
}

TEST(Level12Rings, HardRingsTurnHalfADegreeAFrameEitherWayTheOthersStay) {
  for (const char* variant : kVariants) {
    SCOPED_TRACE(variant);
    Game g(variant, 6);
    const bool hard = std::string(variant) == "Hard";
    const float before = g.level->Rings()[3]->transform().EulerAngles().z;
    auto* turner = g.level->Rings()[3]->transform().Parent()->sceneObject().GetComponent<Circle12Controller>();
    ASSERT_EQ(turner != nullptr, hard);
    for (int f = 0; f < 60; ++f) {
      Hover(g);
      g.Frame();
    }
    const float turned = engine::DeltaAngle(before, g.level->Rings()[3]->transform().EulerAngles().z);
    if (!hard) {
      EXPECT_NEAR(turned, 0, 1e-3f);
      continue;
    }
    EXPECT_NEAR(std::abs(turned), 30, 0.6f) << "0.5 degrees a frame";
    EXPECT_NEAR(turned, turner->_isRotateLeft ? -30 : 30, 0.6f);
    // Paused (time frozen), the rings hold still.
    const float paused = g.level->Rings()[3]->transform().EulerAngles().z;
    engine::Time::SetTimeScale(0);
    g.h.Step(30);
    EXPECT_NEAR(engine::DeltaAngle(paused, g.level->Rings()[3]->transform().EulerAngles().z), 0, 1e-3f);
    engine::Time::SetTimeScale(1);
  }
}

// ---------------------------------------------------------------- the cat

// The rings taken away, so that the cat can be steered freely; one frame played.
void Clear(Game& g) {
  for (const auto& ring : g.level->Rings())
    if (ring) engine::Destroy(&ring->transform().Parent()->sceneObject());
  g.Frame();
}

TEST(Level12Cat, ItRunsRoundItsCircleFeetToTheCentrePulsingEveryFewSteps) {
  testsupport::RecordedHaptics recorded;
  engine::RecordingHaptics* haptics = recorded.calls;
  Game g("Random", 7);
  CreateSoundManagerObject();
  Clear(g);
  EXPECT_NEAR(g.cat->_timeCounter, 1.5f, 1e-5f);
  EXPECT_FLOAT_EQ(g.cat->moveSpeed, 0.69f);
  // A held key runs it round at a steady pace, left counter-clockwise.
  g.h.Key(engine::Keys::A, true);
  g.Frame(30);
  g.h.Key(engine::Keys::A, false);
  EXPECT_NEAR(g.cat->_timeCounter, 1.5f + Level12Player::kKeySpeed * 0.5f, 0.06f);
  const Vec3 at = g.cat->transform().Position();
  EXPECT_NEAR(at.Length(), 3, 1e-4f);
  EXPECT_NEAR(std::atan2(at.y, at.x), g.cat->_timeCounter, 1e-4f);
  // Its head away from the centre: its up axis points outwards.
  const Vec3 up = g.cat->transform().Rotation().Rotate({0, 1, 0});
  EXPECT_NEAR(up.x * at.x / 3 + up.y * at.y / 3, 1, 1e-3f);
  g.h.Key(engine::Keys::D, true);
  g.Frame(60);
  g.h.Key(engine::Keys::D, false);
  // 1.6 + 3.2 radians of running at 3 units: 14.4 units, a light pulse every 0.7 of them.
  int light = 0;
  for (const auto& e : haptics->calls)
    light += e.call == engine::RecordingHaptics::Call::Haptic && e.type == engine::HapticType::LightImpact;
  EXPECT_GE(light, 12);
  EXPECT_LE(light, 21);
  EXPECT_EQ(light, g.cat->Pulses());
}

TEST(Level12Cat, WithoutAGyroscopeChangesOfTiltMoveItTheSameAtAnyFrameRate) {
  // Tilted 30 degrees right and back, at 60 and at 20 frames a second: the same way round, the
  // same distance, and home again.
  std::vector<float> moved;
  for (float fps : {60.f, 20.f}) {
    SCOPED_TRACE(fps);
    Game g("Random", 8, false);
    Clear(g);
    ASSERT_FALSE(g.cat->HasGyroscope);
    const float start = g.cat->_timeCounter;
    for (int i = 0; i < fps; ++i) {
      g.h.Tilt(Gravity(30));
      g.h.StepSeconds(1 / fps);
    }
    moved.push_back(Delta(start, g.cat->_timeCounter));
    // Tilt held: it stays put.
    const float held = g.cat->_timeCounter;
    g.h.StepSeconds(0.5f);
    EXPECT_NEAR(g.cat->_timeCounter, held, 1e-4f);
    for (int i = 0; i < fps; ++i) {
      g.h.Tilt(Gravity(0));
      g.h.StepSeconds(1 / fps);
    }
    EXPECT_NEAR(Delta(start, g.cat->_timeCounter), 0, 0.05f);
  }
  // 30 degrees are ten steps of 3: 10 x 11 / 60 radians clockwise.
  EXPECT_NEAR(moved[0], -10 * 11.0f / 60, 0.08f);
  EXPECT_NEAR(moved[1], moved[0], 0.08f);
}

TEST(Level12Cat, AGyroscopeTurnMovesItByTheTurningRate) {
  Game g("Random", 9, true);
  Clear(g);
  const float start = g.cat->_timeCounter;
  // Turning counter-clockwise at 0.3 rad/s for half a second: 3 steps of 0.1, times 0.69.
  for (int i = 0; i < 30; ++i) {
    g.h.Tilt(Gravity(0), {0, 0, 0.3f});
    g.Frame();
  }
  EXPECT_NEAR(g.cat->_timeCounter - start, 3 * 0.69f * 0.5f, 0.05f);
}

TEST(Level12Cat, TouchingARingLosesWithAKnockAndBothTurnBlack) {
  Game g("Medium", 10);
  SoundManager* sm = CreateSoundManagerObject()->GetComponent<SoundManager>();
  ASSERT_TRUE(game::testkit::SilenceAllClipsBut(*sm, &SoundManager::ObjectHit3));
  testsupport::RecordedHaptics recorded;
  engine::RecordingHaptics* haptics = recorded.calls;
  bool heard = false;
  // Standing still: the second ring comes.
  while (!g.h.Outcome() && engine::Time::TimeSinceLevelLoad() < 4) {
    g.Frame();
    heard |= sm->EffectsSource->IsPlaying();
  }
  ASSERT_EQ(g.h.Outcome(), false);
  EXPECT_TRUE(heard);
  int heavy = 0;
  for (const auto& e : haptics->calls)
    heavy += e.call == engine::RecordingHaptics::Call::Haptic && e.type == engine::HapticType::HeavyImpact;
  EXPECT_EQ(heavy, 1);
  g.Frame(40);
  EXPECT_TRUE(Near(g.cat->Renderer->GetColor(), Level12Controller::kBlack, 0.05f));
  EXPECT_TRUE(Near(ColourOf(g, 1), Level12Controller::kBlack, 0.05f));
  // The cat stays where it was knocked.
  const float at = g.cat->_timeCounter;
  g.h.Key(engine::Keys::A, true);
  g.Frame(20);
  EXPECT_FLOAT_EQ(g.cat->_timeCounter, at);
}

TEST(Level12Cat, CatchingTheStarWinsWithACoin) {
  Game g("Random", 11);
  SoundManager* sm = CreateSoundManagerObject()->GetComponent<SoundManager>();
  ASSERT_TRUE(game::testkit::SilenceAllClipsBut(*sm, &SoundManager::Coin));
  testsupport::RecordedHaptics recorded;
  engine::RecordingHaptics* haptics = recorded.calls;
  bool heard = false;
  for (int i = 0; i < 13 * 60 && !g.h.Outcome(); ++i) {
    g.Dodge(Steer::Keys, 1.0f / 60);
    heard |= sm->EffectsSource->IsPlaying();
  }
  ASSERT_EQ(g.h.Outcome(), true);
  g.Frame();
  heard |= sm->EffectsSource->IsPlaying();
  EXPECT_TRUE(heard);
  EXPECT_FALSE(g.HasStar(5));
  int success = 0;
  for (const auto& e : haptics->calls)
    success += e.call == engine::RecordingHaptics::Call::Haptic && e.type == engine::HapticType::Success;
  EXPECT_EQ(success, 1);
}

}  // namespace
