// The rules of "Avoid enemy jets" one by one: how the formations are laid out and followed by
// the sixth, the pooled planes and the limit that frees them, how the cat's plane is steered
// and kept on the screen, and what an enemy, the finish and the star do to it.
#include <algorithm>
#include <cmath>
#include <set>
#include <string>

#include "engine/core/time.h"
#include "engine/haptics/haptics.h"
#include "engine/render/camera.h"
#include "engine/render/flipbook.h"
#include "engine/render/sprite_renderer.h"
#include "game/Models/SoundManager.h"
#include "game/Testing/SoundTesting.h"
#include "level02_fixture.h"
#include "tests/support/recorded_haptics.h"

using namespace l02;

namespace {

int Haptics(const engine::RecordingHaptics& r, engine::HapticType type) {
  int n = 0;
  for (const auto& c : r.calls) n += c.call == engine::RecordingHaptics::Call::Haptic && c.type == type;
  return n;
}

// Takes every enemy out of the way (deactivated where it stands, so no new formation comes).
void ClearTheSky() {
  for (Enemy02Controller* e : Enemies()) e->sceneObject().SetActive(false);
}

// ---------------------------------------------------------------- formations

TEST(Level02Formations, FiveElevenApartThreePlanesEachInTheirDrawingOrder) {
  Game g(1);
  const auto& formations = g.level->Formations();
  ASSERT_EQ(formations.size(), 5u);
  EXPECT_EQ(g.level->_currentGeneration, 5);
  const auto& planes = g.level->GetObstacles();
  // Fifteen planes at once: the pool of nine has grown by six.
  ASSERT_EQ(planes.size(), 15u);
  const float flown = level02::kEnemySpeed * static_cast<float>(engine::Time::TimeSinceLevelLoad());
  for (int k = 0; k < 5; ++k) {
    SCOPED_TRACE(k);
    EXPECT_FLOAT_EQ(formations[k].x, 7 + 11.0f * k);
    const float y = formations[k].y;
    SceneObject* middle = planes[3 * k].Get();
    SceneObject* top = planes[3 * k + 1].Get();
    SceneObject* bottom = planes[3 * k + 2].Get();
    const Vec3 m = middle->transform().Position(), t = top->transform().Position(), b = bottom->transform().Position();
    EXPECT_NEAR(t.x, formations[k].x - flown, 0.01f);
    EXPECT_FLOAT_EQ(b.x, t.x);
    EXPECT_LE(m.x, t.x);
    EXPECT_GE(m.x, t.x - 0.5f);
    EXPECT_FLOAT_EQ(m.y, y);
    EXPECT_FLOAT_EQ(t.y, y + 1.5f);
    EXPECT_FLOAT_EQ(b.y, y - 1.5f);
    EXPECT_EQ(middle->GetComponent<engine::SpriteRenderer>()->SortingOrder(), 4);
    EXPECT_EQ(top->GetComponent<engine::SpriteRenderer>()->SortingOrder(), 3);
    EXPECT_EQ(bottom->GetComponent<engine::SpriteRenderer>()->SortingOrder(), 5);
    if (k == 4) { EXPECT_EQ(g.level->_latestEnemyPlane.Get(), bottom); }
  }
}

TEST(Level02Formations, TheSixthFollowsOnceTheFifthPassesTheSpawnPointAndNoSeventh) {
  Game g(2);
  // The cat out of play, so that nothing ends the flight.
  g.plane->Collider->SetEnabled(false);
  SceneObject* point = g.level->PointCreateEnemyPoint.Get();
  ASSERT_NE(point, nullptr);
  float fifthBefore = 0;
  bool made = false;
  for (int f = 0; f < 25 * 60 && !g.h.Outcome(); ++f) {
    const float lowest = g.level->_latestEnemyPlane->transform().Position().x;
    const float spawn = point->transform().Position().x;
    g.Frame();
    if (!made && g.level->_currentGeneration == 6) {
      made = true;
      // It came in the frame the fifth's lowest plane went past the point, 12 to 13 beyond it.
      EXPECT_LT(lowest - level02::kEnemySpeed / 60, spawn + 0.01f);
      EXPECT_GE(fifthBefore, point->transform().Position().x - 0.2f);
      const float gap = g.level->Formations()[5].x - lowest;
      EXPECT_GE(gap, 12 - 0.01f);
      EXPECT_LE(gap, 13 + 0.01f);
    }
    if (!made) fifthBefore = lowest;
  }
  EXPECT_TRUE(made);
  EXPECT_EQ(g.level->_currentGeneration, 6);
  EXPECT_EQ(g.level->Formations().size(), 6u);
  // The sixth reused planes the limit had freed: the pool did not grow for it.
  EXPECT_EQ(g.level->GetObstacles().size(), 15u);
}

TEST(Level02Formations, EnemiesFaceLeftFlyStraightAndLeaveAtTheLimit) {
  Game g(3);
  g.plane->Collider->SetEnabled(false);
  Enemy02Controller* e = Enemies().front();
  EXPECT_NEAR(e->transform().Right().x, -1, 1e-4f);
  const Vec3 before = e->transform().Position();
  g.Frame(60);
  const Vec3 after = e->transform().Position();
  EXPECT_NEAR(before.x - after.x, level02::kEnemySpeed, 0.05f);
  EXPECT_FLOAT_EQ(after.y, before.y);
  // Beyond the left edge of the screen it is taken out of play.
  engine::Ref<SceneObject> first = &e->sceneObject();
  // (The screen's left edge travels with the view.)
  auto left = [&] { return g.level->GetBorderLeft()->transform().Position().x; };
  while (first->ActiveInHierarchy() && engine::Time::TimeSinceLevelLoad() < 10) {
    ASSERT_GT(first->transform().Position().x, left() - 8) << "it flew on past the limit";
    g.Frame();
  }
  EXPECT_FALSE(first->ActiveInHierarchy());
  EXPECT_LT(first->transform().Position().x, left() - 1) << "it left while still on the screen";
}

TEST(Level02Formations, PlanesOfAFormationNeverKnockEachOtherOut) {
  Game g(4);
  g.plane->Collider->SetEnabled(false);
  g.Frame();
  const auto& planes = g.level->GetObstacles();
  // The top plane of the first formation pushed onto the middle one, and a plane of the second
  // onto the first formation's lowest: they overlap, and still all fly on.
  SceneObject* middle = planes[0].Get();
  SceneObject* top = planes[1].Get();
  SceneObject* bottom = planes[2].Get();
  SceneObject* other = planes[3].Get();
  top->transform().SetPosition(middle->transform().Position() + Vec3{0.3f, 0.2f, 0});
  other->transform().SetPosition(bottom->transform().Position() + Vec3{-0.2f, 0.1f, 0});
  g.Frame(10);
  for (SceneObject* p : {middle, top, bottom, other}) EXPECT_TRUE(p->ActiveInHierarchy()) << p->Name();
  EXPECT_FALSE(g.h.Outcome().has_value());
}

// ---------------------------------------------------------------- the cat's plane

TEST(Level02Plane, StartsAtTheLeftFlyingLevelToTheRight) {
  Game g(5);
  SceneObject* p = g.level->PlayerPlane();
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->Name(), "player");
  EXPECT_EQ(engine::Find("player"), p);
  EXPECT_NEAR(g.plane->_currentAngle, 0, 1e-4f);
  ClearTheSky();
  // It pops in from 0.6 of its size to the template's in a second.
  g.Frame();
  EXPECT_LT(p->transform().LocalScale().x, level02::kPlaneScale * 0.8f);
  const Vec3 before = p->transform().Position();
  EXPECT_NEAR(before.x, -9, level02::kPlaneSpeed * 0.1f);
  EXPECT_FLOAT_EQ(before.y, 0);
  g.Frame(60);
  EXPECT_NEAR(p->transform().Position().x - before.x, level02::kPlaneSpeed, 0.05f);
  EXPECT_FLOAT_EQ(p->transform().Position().y, 0);
  g.Frame(12);
  EXPECT_NEAR(p->transform().LocalScale().x, level02::kPlaneScale, 1e-4f);
  // The camera keeps it left of the middle.
  const float camera = engine::Camera::Main()->transform().Position().x;
  EXPECT_NEAR(camera - p->transform().Position().x, level02::kCameraMargin, 0.7f);
}

TEST(Level02Plane, WithoutAGyroscopeASteadyTiltHoldsASteadyNoseAtAnyFrameRate) {
  // Tilt (degrees, positive to the right) and the nose it holds: 700 / 60 degrees a step of 3,
  // steps rounded to twelfths (a tenth of a degree is level); the tilt counts up to 21 degrees.
  struct Case {
    float tilt, nose;
  } cases[] = {{-10, 10.0f / 3 * 700 / 60}, {-3, 700.0f / 60}, {6, -2 * 700.0f / 60},
               {21, -7 * 700.0f / 60},      {40, -7 * 700.0f / 60}, {0.1f, 0}};
  for (float fps : {60.f, 20.f}) {
    for (const Case& c : cases) {
      SCOPED_TRACE("tilt " + std::to_string(c.tilt) + " at " + std::to_string(fps) + " fps");
      Game g(6, false);
      ASSERT_FALSE(g.plane->HasGyroscope);
      ClearTheSky();
      g.h.Tilt(Gravity(c.tilt));
      // Real frames of that length (the harness's own steps are all 1/60 s).
      for (int i = 0; i < 2.5f * fps; ++i) g.h.App().StepWith(1 / fps);
      EXPECT_NEAR(g.plane->_currentAngle, c.nose, 0.3f);
      const float held = g.plane->_currentAngle;
      for (int i = 0; i < fps / 2; ++i) g.h.App().StepWith(1 / fps);
      EXPECT_NEAR(g.plane->_currentAngle, held, 1e-3f) << "a steady tilt, a steady nose";
      EXPECT_NEAR(engine::DeltaAngle(0, g.plane->transform().EulerAngles().z), held, 0.05f);
    }
  }
}

TEST(Level02Plane, WithAGyroscopeTheNoseTurnsOnlyWhileTheDeviceTurns) {
  Game g(7, true);
  ClearTheSky();
  // Counter-clockwise at 0.3 rad/s for half a second: 3 steps of 0.1, 29 degrees a second each.
  for (int i = 0; i < 30; ++i) {
    g.h.Tilt(Gravity(0), {0, 0, 0.3f});
    g.Frame();
  }
  EXPECT_NEAR(g.plane->_currentAngle, 3 * 29 * 0.5f, 1.5f);
  const float held = g.plane->_currentAngle;
  // Held still, tilted or not, the nose stays.
  g.h.Tilt(Gravity(15));
  g.Frame(60);
  EXPECT_FLOAT_EQ(g.plane->_currentAngle, held);
  // A turn too slow to count changes nothing; clockwise brings the nose down again.
  g.h.Tilt(Gravity(0), {0, 0, 0.05f});
  g.Frame(30);
  EXPECT_FLOAT_EQ(g.plane->_currentAngle, held);
  for (int i = 0; i < 30; ++i) {
    g.h.Tilt(Gravity(0), {0, 0, -0.3f});
    g.Frame();
  }
  EXPECT_NEAR(g.plane->_currentAngle, 0, 1.5f);
}

TEST(Level02Plane, TheNoseNeverPointsPastStraightUpOrDown) {
  // However it is steered, and for as long.
  struct Case {
    Steer how;
    bool gyroscope;
    float turn;  // negative: nose up
  } cases[] = {{Steer::Keys, true, -1}, {Steer::Keys, false, 1}, {Steer::Gyroscope, true, -1},
               {Steer::Gyroscope, true, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(steering::Name(c.how)) + " " + std::to_string(c.turn));
    Game g(8, c.gyroscope);
    ClearTheSky();
    float highest = 0;
    for (int i = 0; i < 120; ++i) {
      if (c.how == Steer::Keys) g.h.Key(c.turn < 0 ? engine::Keys::A : engine::Keys::D, true);
      else g.h.Tilt(Gravity(0), {0, 0, -c.turn * 3});
      g.Frame();
      highest = std::max(highest, std::abs(g.plane->_currentAngle));
    }
    EXPECT_FLOAT_EQ(highest, 90);
    EXPECT_FLOAT_EQ(g.plane->_currentAngle, c.turn < 0 ? 90 : -90);
    // Straight up or down, it stays whole on the screen, sliding along its edge at full speed.
    const float edge = c.turn < 0 ? g.Top() - g.plane->HalfHeight : g.Bottom() + g.plane->HalfHeight;
    EXPECT_NEAR(g.plane->transform().Position().y, edge, 1e-3f);
    const float x = g.plane->transform().Position().x;
    g.Frame(30);
    EXPECT_NEAR(g.plane->transform().Position().x - x, level02::kPlaneSpeed / 2, 0.05f);
  }
}

TEST(Level02Plane, AKeyTurnsTheNoseAtASteadyPaceWithALightPulseAsItGoes) {
  testsupport::RecordedHaptics recorded;
  Game g(9, true);
  ClearTheSky();
  g.h.Key(engine::Keys::A, true);
  g.Frame(18);
  g.h.Key(engine::Keys::A, false);
  EXPECT_NEAR(g.plane->_currentAngle, Player02Controller::kKeyDegreesPerSecond * 0.3f, 3);
  const float held = g.plane->_currentAngle;
  g.Frame(30);
  EXPECT_FLOAT_EQ(g.plane->_currentAngle, held);
  g.h.Key(engine::Keys::D, true);
  g.Frame(48);
  g.h.Key(engine::Keys::D, false);
  // From 45 up to 75 down: the rotation's z moves by sin(22.5) + sin(37.5), about 1, a pulse
  // every 0.04 of it.
  const int light = Haptics(*recorded.calls, engine::HapticType::LightImpact);
  EXPECT_EQ(light, g.plane->Pulses());
  EXPECT_GE(light, 30);
  EXPECT_LE(light, 36);
}

// ---------------------------------------------------------------- contacts

TEST(Level02Contacts, AnEnemyKnocksThePlaneOutWithTwoExplosionsAndABoom) {
  testsupport::RecordedHaptics recorded;
  Game g(10, true);
  SoundManager* sm = SoundManager::Instance.Get();
  ASSERT_NE(sm, nullptr);
  ASSERT_TRUE(game::testkit::SilenceAllClipsBut(*sm, &SoundManager::Explosion));
  g.Frame();
  // The propeller's drone plays from the start, on a loop.
  ASSERT_TRUE(sm->AdditionalEffectsSource);
  EXPECT_TRUE(sm->AdditionalEffectsSource->IsPlaying());
  EXPECT_EQ(sm->AdditionalEffectsSource->Clip(), g.level->AdditionalClip);
  ASSERT_TRUE(g.level->AdditionalClip);
  Enemy02Controller* target = Enemies().front();
  engine::Ref<SceneObject> hit = &target->sceneObject();
  // Put the enemy right in front of the plane.
  const Vec3 p = g.plane->transform().Position();
  hit->transform().SetPosition(p + Vec3{1.2f, 0.1f, 0});
  bool boom = false;
  for (int i = 0; i < 10 && !g.h.Outcome(); ++i) {
    g.Frame();
    boom |= sm->EffectsSource->IsPlaying();
  }
  ASSERT_EQ(g.h.Outcome(), false);
  EXPECT_TRUE(boom);
  EXPECT_FALSE(g.plane->sceneObject().ActiveInHierarchy());
  EXPECT_FALSE(hit->ActiveInHierarchy());
  EXPECT_FALSE(sm->AdditionalEffectsSource->IsPlaying());
  // One where the plane was, a little slower, and one where the enemy was.
  std::multiset<float> speeds;
  for (engine::FlipbookAnimation* a : engine::FindObjectsOfType<engine::FlipbookAnimation>())
    if (a->sceneObject().Name() == "explosion") speeds.insert(a->speed);
  EXPECT_EQ(speeds, (std::multiset<float>{0.9f, 1}));
  EXPECT_EQ(Haptics(*recorded.calls, engine::HapticType::HeavyImpact), 1);
}

TEST(Level02Contacts, CrossingTheFinishBringsTheStarToThePlaneThenWins) {
  testsupport::RecordedHaptics recorded;
  Game g(11, true);
  SoundManager* sm = SoundManager::Instance.Get();
  ASSERT_TRUE(game::testkit::SilenceAllClipsBut(*sm, &SoundManager::Coin));
  ClearTheSky();
  SceneObject* star = engine::Find("goal");
  ASSERT_NE(star, nullptr);
  g.plane->transform().SetPosition({level02::kFinishX - 0.9f, 0.5f, 0});
  int frames = 0;
  while (engine::Find("Finish") && frames < 30) {
    g.Frame();
    ++frames;
  }
  ASSERT_LT(frames, 30) << "the finish line was never crossed";
  const Vec3 meet = g.plane->transform().Position() + Vec3{1.5f, 0, 0};
  bool coin = false;
  float wonAt = -1;
  const double crossed = engine::Time::TimeSinceLevelLoad();
  for (int i = 0; i < 120 && wonAt < 0; ++i) {
    g.Frame();
    coin |= sm->EffectsSource->IsPlaying();
    if (g.h.Outcome()) wonAt = static_cast<float>(engine::Time::TimeSinceLevelLoad() - crossed);
  }
  EXPECT_EQ(g.h.Outcome(), true);
  EXPECT_NEAR(wonAt, 1, 0.1f) << "the star's flight takes a second";
  EXPECT_TRUE(coin);
  EXPECT_NEAR((star->transform().Position() - meet).Length(), 0, 0.1f);
  EXPECT_NEAR(star->GetComponent<engine::SpriteRenderer>()->GetColor().a, 0, 0.02f);
  EXPECT_EQ(Haptics(*recorded.calls, engine::HapticType::Success), 1);
}

TEST(Level02Contacts, TouchingTheStarItselfWinsAtOnce) {
  Game g(12, true);
  ClearTheSky();
  engine::Find("Finish")->SetActive(false);
  SceneObject* star = engine::Find("goal");
  g.plane->transform().SetPosition(star->transform().Position() - Vec3{0.3f, 0, 0});
  g.Frame(3);
  EXPECT_EQ(g.h.Outcome(), true);
  EXPECT_FALSE(star->ActiveInHierarchy());
}

}  // namespace
