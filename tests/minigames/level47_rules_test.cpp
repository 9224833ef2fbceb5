// The rules of "Avoid obstacles, get the stars" one at a time: the rim, the spikes' fades, a
// catch and what follows it, a hit, and how the ring answers the device.
#include <algorithm>
#include <cmath>
#include <set>
#include <string>

#include "engine/core/time.h"
#include "engine/physics/collider2d.h"
#include "game/Testing/SoundTesting.h"
#include "level47_fixture.h"
#include "tests/support/recorded_haptics.h"

using namespace l47;

namespace {

// Puts the ring at `degrees`, as if the player had turned it there (a turning phone then
// leaves it be).
void TurnRingTo(Game& g, float degrees) {
  g.ring->_currentAngle = degrees;
  g.ring->transform().SetLocalEulerAngles({0, 0, degrees});
}

std::set<Spike47Controller*> Shown(const Game& g) {
  std::set<Spike47Controller*> out;
  for (auto& s : g.ring->Spikes)
    if (s && s->sceneObject().ActiveSelf()) out.insert(s.Get());
  return out;
}

TEST(Level47Rules, TheBallTurnsBackAtTheRimDrawnOnTheFloorsEdge) {
  Game g(1);
  g.Frame();
  auto* edge = g.ring->sceneObject().GetComponent<engine::EdgeCollider2D>();
  ASSERT_NE(edge, nullptr);
  ASSERT_EQ(edge->Points().size(), 121u) << "120 sides, closed back to the first point";
  EXPECT_EQ(edge->Points().front(), edge->Points().back());
  for (const engine::Vec2& p : edge->Points()) EXPECT_NEAR(p.Length(), level47::kRimRadius, 1e-3f);
  float reach = 0;
  ASSERT_FALSE(g.Play([&] { reach = std::max(reach, std::abs(g.ball->transform().Position().x)); }, 10));
  EXPECT_NEAR(reach, level47::kRimRadius - level47::kBallRadius, 0.12f);
  EXPECT_GE(g.ball->Bounces(), 3);
}

// Every spike, through one rearrangement: one shown before and chosen again stays sharp all the
// while; one shown and not chosen stays sharp while it fades out, then is gone; one hidden and
// chosen is harmless until it is fully shown. Runs may overlap: a spike chosen twice is shown.
TEST(Level47Rules, ARearrangementFadesSpikesOutAndInAndOnlyAFullyShownSpikeIsNew) {
  int overlapped = 0;
  for (uint64_t seed = 1; seed <= 12; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    Game g(seed);
    g.Frame();
    g.ball->moveSpeed = 0;  // only the spikes are watched
    const auto before = Shown(g);
    g.level->DisableAndEnableSpikes();
    std::set<Spike47Controller*> chosen;
    for (auto& s : g.level->_spikesToBeEnabled) chosen.insert(s.Get());
    overlapped += chosen.size() < g.level->_spikesToBeEnabled.size();
    const float start = engine::Time::TimeSinceLevelLoad();
    for (int f = 0; f < 150; ++f) {
      g.Frame();
      const float t = engine::Time::TimeSinceLevelLoad() - start;
      for (auto& ref : g.ring->Spikes) {
        Spike47Controller* s = ref.Get();
        const bool was = before.count(s) > 0, is = chosen.count(s) > 0;
        if (was && is) {
          ASSERT_TRUE(s->Harmful()) << t;
          ASSERT_EQ(s->Alpha(), 1);
        } else if (was) {
          if (t < Spike47Controller::kFadeOutSeconds - 0.05f) {
            ASSERT_TRUE(s->Harmful()) << t;
          }
          if (t > Spike47Controller::kFadeOutSeconds + 0.05f) {
            ASSERT_FALSE(s->sceneObject().ActiveSelf()) << t;
          }
        } else if (is) {
          ASSERT_TRUE(s->sceneObject().ActiveSelf());
          if (t < Spike47Controller::kFadeInSeconds - 0.05f) {
            ASSERT_FALSE(s->Harmful()) << t;
          }
          if (t > Spike47Controller::kFadeInSeconds + 0.05f) {
            ASSERT_TRUE(s->Harmful()) << t;
            ASSERT_EQ(s->Alpha(), 1);
          }
        } else {
          ASSERT_FALSE(s->sceneObject().ActiveSelf());
        }
      }
    }
    EXPECT_EQ(Shown(g), chosen);
  }
  EXPECT_GT(overlapped, 0) << "no draw of these seeds had runs overlapping";
}

// Bounces can come faster than a spike fades in or out: each fade replaces the one before, so
// once things settle exactly the last choice is shown and sharp, and nothing hidden is sharp.
TEST(Level47Rules, RearrangementsFasterThanTheFadesLeaveNoHiddenSpikeSharp) {
  for (float gap : {0.3f, 0.7f, 1.2f, 1.8f}) {
    for (uint64_t seed : {1, 2, 3, 4, 5}) {
      SCOPED_TRACE("every " + std::to_string(gap) + " s, seed " + std::to_string(seed));
      Game g(seed);
      g.Frame();
      g.ball->moveSpeed = 0;
      for (int i = 0; i < 6; ++i) {
        g.level->DisableAndEnableSpikes();
        g.Frame(static_cast<int>(gap * 60));
      }
      std::set<Spike47Controller*> chosen;
      for (auto& s : g.level->_spikesToBeEnabled) chosen.insert(s.Get());
      g.Frame(150);
      for (auto& ref : g.ring->Spikes) {
        Spike47Controller* s = ref.Get();
        auto* c = s->sceneObject().GetComponent<engine::Collider2D>();
        ASSERT_NE(c, nullptr);
        if (chosen.count(s)) {
          EXPECT_TRUE(s->Harmful());
          EXPECT_EQ(s->Alpha(), 1);
        } else {
          EXPECT_FALSE(s->sceneObject().ActiveSelf());
          EXPECT_FALSE(c->Enabled()) << "a hidden spike must come back harmless";
        }
      }
    }
  }
}

using game::testkit::Ears;

int Haptics(const engine::RecordingHaptics& r, engine::HapticType type) {
  int n = 0;
  for (const auto& c : r.calls) n += c.call == engine::RecordingHaptics::Call::Haptic && c.type == type;
  return n;
}

// The first star turned down onto the ball's way: it rings, fills the first counter and fades;
// the next comes at the next bounce and not before, and from then on every bounce rearranges
// the spikes.
TEST(Level47Rules, ACatchFillsACounterAndTheNextStarComesAtTheNextBounce) {
  Game g(2, true, WorldRunContext{}, 1280, 720, true);
  Ears coin(*SoundManager::Instance, &SoundManager::Coin2);
  ASSERT_TRUE(coin.ok);
  g.Frame();
  TurnRingTo(g, -90);
  engine::SceneObject* first = WaitingStar(*g.ring);
  ASSERT_NE(first, nullptr);
  engine::Ref<engine::SceneObject> star = first;
  for (int f = 0; f < 60 && g.level->GetCompletedCount() == 0; ++f) {
    coin.Listen();
    g.Frame();
  }
  coin.Listen();
  ASSERT_EQ(g.level->GetCompletedCount(), 1);
  EXPECT_EQ(coin.heard, 1);
  EXPECT_TRUE(g.level->_mustInstantiateNewStar);
  EXPECT_EQ(WaitingStar(*g.ring), nullptr) << "its collider is off at once";
  const int bounces = g.ball->Bounces();
  EXPECT_EQ(g.level->Rearrangements(), 0);
  g.Frame(50);
  EXPECT_FALSE(star.Get()) << "faded and gone";
  EXPECT_EQ(g.level->HudItems[0]->GetColor(), engine::Color::White());
  EXPECT_EQ(g.level->HudItems[1]->GetColor().r, g.level->HudItems[2]->GetColor().r) << "the others still empty";
  // Until the bounce, no new star.
  while (g.ball->Bounces() == bounces) {
    ASSERT_TRUE(g.level->StarsMade().empty());
    g.Frame();
  }
  EXPECT_EQ(g.level->StarsMade().size(), 1u);
  EXPECT_NE(WaitingStar(*g.ring), nullptr);
  EXPECT_FALSE(g.level->_mustInstantiateNewStar);
  // Every bounce from now on rearranges; the star stays the only one while it waits.
  for (int i = 0; i < 4; ++i) {
    const int b = g.ball->Bounces();
    while (g.ball->Bounces() == b && !g.h.Outcome()) g.Frame();
    if (g.h.Outcome()) break;
    EXPECT_EQ(g.level->Rearrangements(), g.ball->Bounces() - bounces);
  }
  EXPECT_LE(g.level->StarsMade().size(), 2u);
}

TEST(Level47Rules, ASpikeKnocksTheBallBuzzesAndFlashesItAndLoses) {
  testsupport::RecordedHaptics recorded;
  Game g(3, true, WorldRunContext{}, 1280, 720, true);
  Ears hit(*SoundManager::Instance, &SoundManager::Hit);
  ASSERT_TRUE(hit.ok);
  g.Frame();
  // The scene's run at 52.5 to 75 degrees turned down to where the ball meets the rim.
  TurnRingTo(g, -63.75f);
  bool dimmed = false;
  ASSERT_TRUE(g.Play([&] { hit.Listen(); }, 3));
  for (int f = 0; f < 60; ++f) {
    hit.Listen();
    dimmed |= g.ball->Renderer->GetColor().a < 1;
    g.Frame();
  }
  hit.Listen();
  EXPECT_EQ(g.h.Outcome(), false);
  EXPECT_EQ(hit.heard, 1);
  EXPECT_EQ(Haptics(*recorded.calls, engine::HapticType::HeavyImpact), 1);
  EXPECT_TRUE(dimmed) << "the ball flashes";
  EXPECT_EQ(g.ball->Bounces(), 0);
}

// Without a gyroscope the tilt sets the ring's angle, 20 degrees a step, whatever the frame
// rate; a level device, a pause or the end leave it where it was.
TEST(Level47Rules, WithoutAGyroscopeTheTiltSetsTheRingWhateverTheFrameRateAndLevelLeavesIt) {
  struct Case {
    float tilt;  // degrees, positive right
    double frameSeconds;
  } cases[] = {{-9, 1.0 / 60}, {-9, 1.0 / 30}, {-9, 1.0 / 20}, {6, 1.0 / 60}, {6, 1.0 / 30}, {21, 1.0 / 45}};
  for (const Case& c : cases) {
    SCOPED_TRACE("tilt " + std::to_string(c.tilt) + " at " + std::to_string(1 / c.frameSeconds) + " Hz");
    Game g(1, false);
    g.h.Tilt(steering::Gravity(c.tilt));
    for (int f = 0; f < 4 / c.frameSeconds; ++f) g.h.App().StepWith(c.frameSeconds);
    const float expected = -c.tilt / 3 * 20;
    EXPECT_NEAR(g.ring->_currentAngle, expected, 1);
    EXPECT_NEAR(std::remainder(g.ring->transform().LocalEulerAngles().z - expected, 360.0f), 0, 1);
    // Paused: the game's time stands still, and so does the ring.
    engine::Time::SetTimeScale(0);
    g.h.App().StepWith(c.frameSeconds);
    EXPECT_NEAR(g.ring->_currentAngle, expected, 1);
    engine::Time::SetTimeScale(1);
  }
  // A level device leaves the ring where it stands.
  Game g(1, false);
  g.Frame();
  TurnRingTo(g, 75);
  g.Frame(120);
  EXPECT_EQ(g.ring->_currentAngle, 75);
  EXPECT_NEAR(g.ring->transform().LocalEulerAngles().z, 75, 1e-3f);
}

TEST(Level47Rules, TurningAPhoneTurnsTheRingByItsSpeedAndTicksUnderTheFinger) {
  testsupport::RecordedHaptics recorded;
  Game g(1, true, WorldRunContext{}, 1280, 720, true);
  g.Frame();
  // 0.5 rad/s counter-clockwise: 5 steps of 6 degrees a second.
  g.h.Tilt(steering::Gravity(0), {0, 0, 0.5f});
  g.Frame(60);
  EXPECT_NEAR(g.ring->_currentAngle, 30, 1.5f);
  const int ticks = Haptics(*recorded.calls, engine::HapticType::LightImpact);
  // The quaternion's z moves by sin(15°) = 0.26 over 30 degrees: a tick each 0.029 of it.
  EXPECT_GE(ticks, 7);
  EXPECT_LE(ticks, 9);
  g.h.Tilt(steering::Gravity(0), {0, 0, -0.5f});
  g.Frame(120);
  EXPECT_NEAR(g.ring->_currentAngle, -30, 2.5f);
  g.h.Tilt(steering::Gravity(0));
  const float held = g.ring->_currentAngle;
  g.Frame(60);
  EXPECT_EQ(g.ring->_currentAngle, held) << "a still phone leaves the ring";
}

// Frames of the longest kind, or a ball far faster than the scene's: it never leaves the ring.
TEST(Level47Rules, TheBallStaysInsideTheRimOnStalledFrames) {
  for (float speed : {level47::kBallSpeed, 40.0f, 90.0f}) {
    SCOPED_TRACE(speed);
    Game g(1);
    g.Frame();
    g.ball->moveSpeed = speed;
    for (int f = 0; f < 300 && !g.h.Outcome(); ++f) {
      g.h.App().StepWith(f % 3 ? 0.1 : 1.0);
      ASSERT_LE(g.ball->transform().Position().Length(), level47::kRimRadius + 1e-3f);
    }
    EXPECT_GE(g.ball->Bounces(), 5);
  }
}

}  // namespace
