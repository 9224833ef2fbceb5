// The rules of "Avoid cars, get the star" one by one: the star among the traffic, the traffic
// stop, the highlights while bananas are held, the spin-out, and the road that keeps itself clear.
#include <algorithm>
#include <cmath>

#include "engine/core/time.h"
#include "engine/physics/collider2d.h"
#include "level19_fixture.h"

using namespace l19;

namespace {

// Sends the next vehicle of lane `i` at once.
Car19Controller* SendNext(Level19Controller& level, int i) {
  level.TimeRoads[static_cast<size_t>(i)] = level._timeGenerations[static_cast<size_t>(i)] + 1;
  const size_t before = level.Vehicles().size();
  level.HandleRoad(i);
  const auto& v = level.Vehicles();
  return v.size() > before ? v.back().Get() : nullptr;
}

float Alpha(const engine::Ref<engine::SpriteRenderer>& s) { return s ? s->GetColor().a : -1; }

TEST(Level19Rules, EveryFourteenthVehicleOnAnyLaneIsTheStarAndAllDriveIntoTheScreen) {
  Game g("Medium", 3);
  for (int n = 1; n <= 42; ++n) {
    const int lane = (n * 3) % Level19Controller::kLanes;
    Car19Controller* v = SendNext(*g.level, lane);
    ASSERT_NE(v, nullptr) << n;
    EXPECT_EQ(v->IsStar, n % 14 == 0) << "vehicle " << n;
    const Vec3 at = v->transform().Position();
    const bool fromRight = g.level->_directions[static_cast<size_t>(lane)];
    EXPECT_FLOAT_EQ(at.x, fromRight ? 24 : -24);
    EXPECT_FLOAT_EQ(at.y, g.level->_positionsY[static_cast<size_t>(lane)]);
    // Its nose points across the road, towards the other side.
    EXPECT_NEAR(v->transform().Up().x, fromRight ? -1 : 1, 1e-4) << n;
    EXPECT_GE(v->moveSpeed, 7);
    EXPECT_LE(v->moveSpeed, 7.8f);
    EXPECT_FLOAT_EQ(g.level->TimeRoads[static_cast<size_t>(lane)], 0);
  }
  EXPECT_EQ(g.level->_spwanCount, 42);
}

TEST(Level19Rules, TheTrafficWaitsForTheStarAndStartsAtOnceWhenABananaTouchesIt) {
  Game g("Hard", 2);
  g.h.StepSeconds(10);
  EXPECT_EQ(g.level->_spwanCount, 0);
  testsupport::Held<SceneObject> stop = engine::Find("TrafficStop");
  // Straight at the star: the finger travels a 2.4th of the way.
  const Vec3 star = engine::FindObjectOfType<Star19Controller>()->transform().Position();
  g.Drag(1, 0, (star - g.BananaAt(0)) * (1 / SceneObjectToIncreaseCollider::DragFactor), 12);
  g.h.Step(2);
  EXPECT_EQ(engine::Find("TrafficStop"), nullptr) << "the star goes with its halo";
  EXPECT_EQ(engine::FindObjectOfType<Star19Controller>(), nullptr);
  // Every lane's clock starts at the shortest interval: the first cars come within 1.3 s.
  g.h.StepSeconds(1.35f);
  EXPECT_GE(g.level->_spwanCount, 1);
  EXPECT_FALSE(g.h.Outcome().has_value());
}

TEST(Level19Rules, HighlightsShowWhileAnyBananaIsHeldAndHideWithTheLast) {
  struct Case {
    const char* variant;
    bool twoBananas;  // else two fingers on the one banana
  };
  for (const Case& c : {Case{"Hard2", true}, Case{"Medium", false}}) {
    SCOPED_TRACE(c.variant);
    Game g(c.variant, 1);
    const auto& stars = g.level->RendererStarsInScope;
    ASSERT_FALSE(stars.empty());
    EXPECT_EQ(Alpha(stars[0]), 0);
    g.h.TouchDownWorld(1, g.BananaAt(0));
    g.h.TouchDownWorld(2, c.twoBananas ? g.BananaAt(1) : g.BananaAt(0) + Vec3{0.3f, 0, 0});
    g.h.StepSeconds(0.8f);
    EXPECT_TRUE(g.Wrapper(0)->IsSelected());
    if (c.twoBananas) {
      EXPECT_TRUE(g.Wrapper(1)->IsSelected());
    }
    for (const auto& s : stars) EXPECT_NEAR(Alpha(s), 1, 1e-3);
    // The held banana turns white.
    EXPECT_NEAR(g.Banana(0)->_renderer->GetColor().r, 1, 1e-3);
    g.h.TouchUpWorld(1, {});
    g.h.StepSeconds(0.8f);
    for (const auto& s : stars) EXPECT_NEAR(Alpha(s), 1, 1e-3) << "one is still held";
    g.h.TouchUpWorld(2, {});
    g.h.StepSeconds(0.8f);
    for (const auto& s : stars) EXPECT_NEAR(Alpha(s), 0, 1e-3);
    EXPECT_EQ(g.level->_countDisplayStar, 0);
    EXPECT_NEAR(g.Banana(0)->_renderer->GetColor().r, 0.75f, 1e-3);
  }
}

TEST(Level19Rules, WithTwoBananasEachFingerHoldsOneAndTheOtherStaysPut) {
  Game g("Hard2", 1);
  ASSERT_EQ(g.level->MadeBananas.size(), 2u);
  EXPECT_NEAR(g.BananaAt(0).x, 2, 1e-4);
  EXPECT_NEAR(g.BananaAt(1).x, 0, 1e-4);
  EXPECT_EQ(g.Wrapper(0)->NumberTouchIds, 1);
  g.Drag(1, 1, {0, 0.5f, 0});
  EXPECT_NEAR(g.BananaAt(1).y, 1.2f, 0.05f);
  EXPECT_NEAR(g.BananaAt(0).y, 0, 1e-4);
  // Dragged past the road it stops on the outer lane.
  g.Drag(2, 0, {0, -3, 0}, 20);
  EXPECT_NEAR(g.BananaAt(0).y, g.level->_positionsY[4], 1e-4);
}

TEST(Level19Rules, ACarThatHitsABananaLosesOnceAndSpinsAsFarAtAnyFrameRate) {
  for (double frame : {1.0 / 60, 1.0 / 30, 1.0 / 20}) {
    Game g("Medium", 6);
    testsupport::Held<Car19Controller> car = SendNext(*g.level, 2);
    ASSERT_TRUE(car.Alive());
    car->moveSpeed = 0;
    car->transform().SetPosition(g.BananaAt(0));
    g.h.Step(2);
    ASSERT_EQ(g.h.Outcome(), false);
    EXPECT_TRUE(car->isHit);
    const float spin = car->_spinLeft + 2.0f / 60;  // it has already turned for up to two frames
    EXPECT_GT(spin, 0.6f - 1e-3);
    EXPECT_LE(spin, 1.2f + 2.0f / 60);
    // Turned in small steps so no wrap-around is missed.
    auto heading = [&] {
      const Vec3 up = car->transform().Up();
      return std::atan2(up.y, up.x) * 180 / 3.14159265f;
    };
    float turned = 0, last = heading();
    car->_spinLeft = 0.5f;
    for (int i = 0; i < static_cast<int>(0.7 / frame); ++i) {
      g.h.App().StepWith(frame);
      const float now = heading();
      turned += std::fmod(now - last + 720, 360.0f);
      last = now;
    }
    EXPECT_NEAR(turned, Car19Controller::kSpinDegreesPerSecond / 2, 1) << "frame " << frame;
    EXPECT_EQ(std::count(g.h.Events().begin(), g.h.Events().end(), "finished with failure in Level19"), 1);
  }
}

TEST(Level19Rules, TheRoadNeverFillsUpWhileTheBananasAreOutOfReach) {
  Game g("Hard", 7);
  for (auto& b : g.level->MadeBananas) b->GetComponent<engine::Collider2D>()->SetEnabled(false);
  if (auto* stop = engine::FindObjectOfType<Star19Controller>()) engine::Destroy(stop->transform().Parent() ? &stop->transform().Parent()->sceneObject() : &stop->sceneObject());
  g.h.StepSeconds(60);
  EXPECT_GT(g.level->_spwanCount, 100);
  // About three a lane at once: 48 units of road at 8 units a second, one every 2 s.
  EXPECT_LE(g.level->Vehicles().size(), 25u);
  EXPECT_FALSE(g.h.Outcome().has_value());
}

TEST(Level19Rules, TheMenuButtonAndThePauseTakeNothingFromTheBanana) {
  Game g("Medium", 2);
  g.h.StepSeconds(1.5f);
  ASSERT_TRUE(g.level->_menuObject);
  auto* sprite = g.level->_menuObject->GetComponentInChildren<engine::SpriteRenderer>(true);
  const Vec3 button = sprite->sceneObject().transform().Position();
  // The banana's touch area reaches over the whole road and the button.
  g.h.TouchDownWorld(1, button);
  g.h.Step(2);
  ASSERT_TRUE(g.level->IsPause());
  EXPECT_FALSE(g.Wrapper(0)->IsSelected()) << "the finger that pauses drags nothing";
  g.h.TouchUpWorld(1, button);
  g.h.Step();
  const Vec3 before = g.BananaAt(0);
  g.Drag(2, 0, {0, 1, 0});
  EXPECT_FALSE(g.Wrapper(0)->IsSelected()) << "nothing is picked up while paused";
  EXPECT_NEAR(g.BananaAt(0).y, before.y, 1e-4);
  EXPECT_EQ(g.level->_countDisplayStar, 0);
}

}  // namespace
