// The rules of "Tilt the platforms": how a ball appears and drops, each filled basket bringing
// the next ball and never filling twice, the red platform turning against the tilt, the turn by
// gyroscope and by tilt, the ball riding the platform it lies on, and the haptic ticks.
#include <algorithm>
#include <cmath>

#include "engine/haptics/haptics.h"
#include "engine/physics/collider2d.h"
#include "engine/render/sprite_renderer.h"
#include "game/Models/SoundManager.h"
#include "game/Testing/SoundTesting.h"
#include "level27_fixture.h"
#include "tests/support/recorded_haptics.h"

using namespace l27;

namespace {

using engine::RigidbodyType2D;

float Alpha(SceneObject* o) { return o->GetComponent<engine::SpriteRenderer>()->GetColor().a; }
RigidbodyType2D BodyOf(SceneObject* o) { return o->GetComponent<engine::Rigidbody2D>()->BodyType(); }

// Steps until the ball in play has gone into a basket (or `seconds` pass).
bool UntilFilled(Game& g, Steer how, float seconds = 8) {
  SceneObject* ball = g.Ball();
  for (int i = 0; i < seconds * 60 && !g.h.Outcome(); ++i) {
    if (!ball->ActiveSelf()) return true;
    g.SteerTowards(how, WantedAngle(*g.level));
  }
  return !ball->ActiveSelf();
}

TEST(Level27Rules, EachFilledBasketBringsTheNextBallAtTheTopAndNeverFillsTwice) {
  Game g("Medium", 3);
  g.Frame();
  ASSERT_NE(g.level->GetBorderTop(), nullptr);
  const float top = g.level->GetBorderTop()->transform().Position().y;
  ASSERT_EQ(g.level->Containers.size(), 2u);
  EXPECT_EQ(g.level->TasksToComplete, 2);

  // It grows and fades in at the top, hanging there, and only then drops.
  SceneObject* first = g.Ball();
  ASSERT_NE(first, nullptr);
  EXPECT_NEAR(first->transform().Position().x, 0, 1e-4f);
  EXPECT_NEAR(first->transform().Position().y, top - 1, 1e-4f);
  EXPECT_LT(Alpha(first), 0.05f);
  EXPECT_LT(first->transform().LocalScale().x, 0.05f);
  g.h.StepSeconds(1.4f);
  EXPECT_NE(BodyOf(first), RigidbodyType2D::Dynamic);
  EXPECT_NEAR(first->transform().Position().y, top - 1, 1e-4f) << "it fell before it had appeared";
  g.h.StepSeconds(0.15f);
  EXPECT_EQ(BodyOf(first), RigidbodyType2D::Dynamic);
  EXPECT_NEAR(Alpha(first), 1, 1e-4f);
  EXPECT_NEAR(first->transform().LocalScale().x, Level27Controller::kBallScale, 1e-4f);

  // The first basket filled: the ball goes, the mini-game goes on, and 0.2 s later the next
  // ball appears at the top.
  const float side = g.OpenSide();
  ASSERT_TRUE(UntilFilled(g, Steer::Keys));
  EXPECT_FALSE(g.h.Outcome().has_value());
  EXPECT_EQ(g.level->TasksToComplete, 1);
  EXPECT_EQ(g.level->BallsCreated(), 1);
  g.h.StepSeconds(0.15f);
  EXPECT_EQ(g.level->BallsCreated(), 1);
  g.h.StepSeconds(0.1f);
  ASSERT_EQ(g.level->BallsCreated(), 2);
  EXPECT_NE(g.Ball(), first);
  EXPECT_NEAR(g.BallAt().y, top - 1, 1e-4f);

  // The filled basket has faded away with its goal and walls: nothing of it holds a ball.
  g.h.StepSeconds(0.4f);
  SceneObject* filled = nullptr;
  for (const auto& c : g.level->Containers)
    if ((c->transform().Position().x < 0) == (side < 0)) filled = c.Get();
  ASSERT_NE(filled, nullptr);
  for (engine::SpriteRenderer* s : filled->GetComponentsInChildren<engine::SpriteRenderer>(true))
    EXPECT_NEAR(s->GetColor().a, 0, 1e-4f) << s->sceneObject().Name();
  for (engine::Collider2D* c : filled->GetComponentsInChildren<engine::Collider2D>(true))
    EXPECT_FALSE(c->IsActiveAndEnabled()) << c->sceneObject().Name();
  ASSERT_EQ(OpenBaskets(*g.level).size(), 1u);
  EXPECT_NE(OpenBaskets(*g.level).front(), filled);

  // The second basket wins.
  ASSERT_TRUE(g.PlayToWin(Steer::Keys));
  EXPECT_EQ(g.h.Outcome(), true);
  EXPECT_EQ(g.level->BallsCreated(), 2);
}

TEST(Level27Rules, TheRedPlatformTurnsAgainstTheTiltTheOthersWithIt) {
  for (const steering::SteerCase& c : steering::kSteering) {
    if (c.how == Steer::Keys && !c.gyroscope) continue;  // A and D set the angle outright there
    for (uint64_t seed : {1, 2, 3, 4}) {
      SCOPED_TRACE(std::string(Name(c.how)) + ", seed " + std::to_string(seed));
      Game g("Easy2", seed, c.gyroscope);
      ASSERT_NE(g.left->IsInversed, g.right->IsInversed) << "exactly one side platform is red";
      Platform27Controller* red = g.left->IsInversed ? g.left.Get() : g.right.Get();
      Platform27Controller* other = red == g.left.Get() ? g.right.Get() : g.left.Get();
      auto colour = [](Platform27Controller* p) { return p->sceneObject().GetComponent<engine::SpriteRenderer>()->GetColor(); };
      g.h.StepSeconds(1.2f);  // the appear effect has given the colours back
      EXPECT_GT(colour(red).r, 0.9f);
      EXPECT_LT(colour(red).g, 0.5f);
      EXPECT_GT(colour(other).g, 0.6f) << "the other side platform is not red";
      EXPECT_FALSE(g.main->IsInversed);

      // Leaning left lowers the left ends, but the red platform's right end.
      ASSERT_TRUE(g.TurnTo(c.how, 20, 3, 4));
      g.Frame(20);
      for (Platform27Controller* p : {g.main.Get(), other})
        EXPECT_NEAR(engine::DeltaAngle(0, p->transform().EulerAngles().z), g.main->_currentAngle, 1) << p->sceneObject().Name();
      EXPECT_NEAR(engine::DeltaAngle(0, red->transform().EulerAngles().z), -g.main->_currentAngle, 1);
      EXPECT_GT(g.main->_currentAngle, 14);
    }
  }
}

TEST(Level27Rules, TurnedByTheGyroscopeTheAngleFollowsTheTurnAndStaysWhenTheDeviceIsStill) {
  Game g("Easy1", 1, true);
  g.h.StepSeconds(1.2f);
  // 0.4 rad/s for half a second: 4 steps x 15 degrees a second.
  for (int i = 0; i < 30; ++i) {
    g.Apply({.rate = 0.4f});
    g.Frame();
  }
  EXPECT_NEAR(g.main->_currentAngle, 30, 1.5f);
  g.Still();
  g.Frame(30);
  EXPECT_NEAR(g.main->_currentAngle, 30, 1.5f) << "a still device moves nothing";
  EXPECT_NEAR(engine::DeltaAngle(0, g.main->transform().EulerAngles().z), g.main->_currentAngle, 0.5f);
  // No limit: on round past upside down.
  for (int i = 0; i < 90; ++i) {
    g.Apply({.rate = 1.0f});
    g.Frame();
  }
  EXPECT_GT(g.main->_currentAngle, 200);
  g.Still();
  g.Frame(10);
  EXPECT_NEAR(engine::DeltaAngle(g.main->_currentAngle, g.main->transform().EulerAngles().z), 0, 0.5f);
}

TEST(Level27Rules, WithoutAGyroscopeTheTiltSetsTheAngle) {
  // 700 degrees a second per step of 3 degrees of tilt (rounded to 1/100), over a 60 Hz frame.
  struct Case {
    float tilt;   // degrees, positive right
    float angle;  // the platforms' angle once the filter has settled
  } cases[] = {{-3, 11.667f}, {-5, 19.444f}, {6, -23.333f}, {-30, 116.667f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tilt);
    Game g("Easy1", 1, false);
    ASSERT_FALSE(g.main->HasGyroscope);
    g.Frame();
    g.Ball()->SetActive(false);  // out of play: the platforms alone
    g.h.Tilt(Gravity(c.tilt));
    g.h.StepSeconds(2.5f);
    EXPECT_NEAR(g.main->_currentAngle, c.angle, 0.05f);
    EXPECT_NEAR(engine::DeltaAngle(0, g.main->transform().EulerAngles().z), c.angle, 0.1f);
    // Level again: level platforms.
    g.h.Tilt(Gravity(0));
    g.h.StepSeconds(2.5f);
    EXPECT_NEAR(g.main->_currentAngle, 0, 0.05f);
  }
}

// The ball lies on the main platform while it turns slowly: it is the platform's child, keeps
// touching its surface (Box2D lets a ball on a turning surface float up by its skin, 0.005,
// and then drop back for one step), is never knocked off it, and rolls down once the slope is
// steep enough; leaving it, it is let go and taken by the platform it lands on.
TEST(Level27Rules, ABallLyingOnASlowlyTurningPlatformRidesItWithoutBouncing) {
  for (bool gyroscope : {true, false}) {
    SCOPED_TRACE(gyroscope ? "gyroscope" : "accelerometer");
    Game g("Easy1", 2, gyroscope);
    ASSERT_TRUE(g.WaitForTheDrop());
    g.Frame(30);  // settled
    SceneObject* ball = g.Ball();
    const float radius = layout::kBallPictureRadius * layout::kBallScale;
    float lowest = 1, highest = -1, fastestOff = 0, tilt = 0;
    float before = g.main->RigidBody->Rotation();
    int frames = 0, held = 0;
    for (; frames < 300; ++frames) {
      if (gyroscope) {
        g.Apply({.rate = 0.12f});  // 18 degrees a second
      } else {
        tilt = std::max(tilt - 0.06f, -4.5f);  // the device leant slowly left
        g.Apply({.tilt = tilt});
      }
      g.Frame();
      const Vec3 local = g.main->transform().InverseTransformPoint(ball->transform().Position());
      if (std::abs(local.x) > layout::kMainHalfLength - 0.2f) break;  // rolling over the end
      held += ball->transform().Parent() == &g.main->transform();
      const float gap = local.y - layout::kPlatformHalfThickness - radius;
      lowest = std::min(lowest, gap);
      highest = std::max(highest, gap);
      // Its speed away from the surface under it, which turns about the pivot.
      const float now = g.main->RigidBody->Rotation();
      const float rate = (now - before) * 60 * engine::kDeg2Rad;
      before = now;
      const float turn = now * engine::kDeg2Rad;
      const engine::Vec2 v = ball->GetComponent<engine::Rigidbody2D>()->Velocity();
      fastestOff = std::max(fastestOff, -v.x * std::sin(turn) + v.y * std::cos(turn) - rate * local.x);
    }
    EXPECT_GT(frames, 30) << "it left the platform at once";
    EXPECT_LT(frames, 300) << "it never rolled down";
    EXPECT_GT(held, frames * 9 / 10) << "not the platform's child while lying on it";
    EXPECT_GT(lowest, -0.01f) << "pushed into the platform";
    EXPECT_LT(highest, 0.012f) << "hopped on the platform";
    EXPECT_LT(fastestOff, 0.05f) << "knocked up by the platform";
    EXPECT_LT(ball->transform().Position().x, 0) << "rolled down to the left";
    // Let go, then taken by the left platform below.
    g.Still();
    bool free = false, taken = false;
    for (int i = 0; i < 120 && !taken; ++i) {
      g.Frame();
      free |= ball->transform().Parent() == nullptr;
      taken = ball->transform().Parent() == &g.left->transform();
    }
    EXPECT_TRUE(free);
    EXPECT_TRUE(taken);
  }
}

TEST(Level27Rules, OnlyTheMainPlatformTicksAsItTurns) {
  testsupport::RecordedHaptics recorded;
  Game g("Easy1", 1, true);
  g.h.StepSeconds(1.2f);
  recorded.calls->calls.clear();
  // 60 degrees at 0.4 rad/s (60 degrees a second): about one tick per 3.3 degrees.
  for (int i = 0; i < 60; ++i) {
    g.Apply({.rate = 0.4f});
    g.Frame();
  }
  const long ticks = std::count_if(recorded.calls->calls.begin(), recorded.calls->calls.end(), [](const auto& c) {
    return c.call == engine::RecordingHaptics::Call::Haptic && c.type == engine::HapticType::LightImpact;
  });
  EXPECT_GE(ticks, 14);
  EXPECT_LE(ticks, 20);
  EXPECT_FALSE(g.main->DisableVibration);
  EXPECT_TRUE(g.left->DisableVibration && g.right->DisableVibration);
}

TEST(Level27Rules, AThudWhenTheBallLandsAndTheCoinWhenItFillsABasket) {
  struct Case {
    const char* what;
    testkit::ClipSlot clip;
  } cases[] = {{"thud", &SoundManager::ObjectHit1}, {"coin", &SoundManager::Coin}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Game g("Easy1", 1, true);
    ASSERT_TRUE(testkit::SilenceAllClipsBut(*SoundManager::Instance.Get(), c.clip));
    auto playing = [] { return SoundManager::Instance->EffectsSource->IsPlaying(); };
    const bool thud = c.clip == &SoundManager::ObjectHit1;
    g.Frame();
    SceneObject* ball = g.Ball();
    ASSERT_NE(ball, nullptr);
    bool heardBefore = false, heardAt = false;
    for (int i = 0; i < 20 * 60 && !g.h.Outcome(); ++i) {
      const bool wasFree = ball->transform().Parent() == nullptr, wasActive = ball->ActiveSelf();
      g.SteerTowards(Steer::Keys, WantedAngle(*g.level));
      const bool now = thud ? wasFree && ball->transform().Parent() == &g.main->transform()
                            : wasActive && !ball->ActiveSelf();
      if (now) {
        heardAt = playing();
        break;
      }
      heardBefore |= playing();
    }
    EXPECT_FALSE(heardBefore);
    EXPECT_TRUE(heardAt);
  }
}

}  // namespace
