// The rules of "Avoid poisons": how the road is laid and the finish road comes, the rows of
// poisons and their lanes over many seeds, and how each kind of device steers the car.
#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/physics/collider2d.h"
#include "game/Testing/LogCapture.h"
#include "game/Levels/Level30/TurnHint30.h"
#include "level30_fixture.h"

using namespace l30;

namespace {

std::vector<SceneObject*> Pieces() {
  std::vector<SceneObject*> out;
  for (auto* c : engine::FindObjectsOfType<engine::Collider2D>(true)) {
    SceneObject& o = c->sceneObject();
    if (o.CompareTag(Level30Controller::kRoadTag) || o.CompareTag(Level30Controller::kFinishRoadTag))
      out.push_back(&o);
  }
  return out;
}

TEST(Level30Rules, TheRoadIsLaidAheadAndTheFinishRoadComesAfterTheLastRow) {
  for (const VariantCase& v : kVariants) {
    SCOPED_TRACE(v.name);
    Game g(v.name, 6, true);
    // Six pieces end to end from -9, the next to come at 15.
    std::vector<float> ys;
    for (SceneObject* p : Pieces()) ys.push_back(p->transform().Position().y);
    std::sort(ys.begin(), ys.end());
    EXPECT_EQ(ys, (std::vector<float>{-9, -5, -1, 3, 7, 11}));
    g.h.Step();
    EXPECT_EQ(g.level->PoisonsMade(), 8) << "made before the first frame";

    Driver d{.how = Steer::Keys};
    int rowsWhenLaid = -1, piecesWhenLaid = -1, maxPoisons = 0;
    bool contiguous = true;
    for (int f = 0; f < 30 * 60 && !g.h.Outcome(); ++f) {
      d.Act(g.h.App());
      const int seen = g.limit->PiecesSeen();
      const float before = g.level->currentPositionY;
      g.h.Step();
      if (g.limit->PiecesSeen() != seen && rowsWhenLaid < 0) {
        // Each recycled piece (or the finish road) lands where the road ends: never a gap.
        bool landed = false;
        for (SceneObject* p : Pieces()) landed |= std::abs(p->transform().Position().y - before) < 1e-3f;
        contiguous &= landed && std::abs(g.level->currentPositionY - (before + 4)) < 1e-3f;
      }
      if (g.level->FinishRoadPiece() && rowsWhenLaid < 0) {
        rowsWhenLaid = g.level->RowsPlaced();
        piecesWhenLaid = g.limit->PiecesSeen();
        float top = -100;
        for (SceneObject* p : Pieces())
          if (p->CompareTag(Level30Controller::kRoadTag)) top = std::max(top, p->transform().Position().y);
        EXPECT_FLOAT_EQ(g.level->FinishRoadPiece()->transform().Position().y, top + 4);
      }
      maxPoisons = std::max(maxPoisons, g.level->PoisonsMade());
    }
    EXPECT_EQ(g.h.Outcome(), true);
    EXPECT_TRUE(contiguous);
    EXPECT_EQ(rowsWhenLaid, v.rows) << "the finish road comes right after the last row";
    // A row every second piece: the finish road at the first recycling after the last row.
    EXPECT_EQ(piecesWhenLaid, 2 * v.rows + 1);
    EXPECT_EQ(g.level->RowsPlaced(), v.rows) << "no row after the finish road";
    EXPECT_EQ(Pieces().size(), 7u) << "six pieces go round and one finish road is added";
    // The poisons passed go back to the pool, which grows by a few at most.
    EXPECT_LE(maxPoisons, 12);
  }
}

TEST(Level30Rules, RowsDrawTheirCountAndDistinctLanesOverManySeeds) {
  for (const VariantCase& v : kVariants) {
    SCOPED_TRACE(v.name);
    Game g(v.name, 1, true);
    std::set<int> counts;
    std::map<int, int> lanes;
    std::set<std::vector<int>> freeLanes;
    for (uint64_t seed = 1; seed <= 60; ++seed) {
      g.Restart(v.name, seed);
      // Two recycled pieces make a row.
      for (int i = 0; i < 8; ++i) {
        g.level->CreateObstacle();
        if (i % 2 == 0) continue;
        std::vector<int> row = g.level->LastRow();
        const int n = static_cast<int>(row.size());
        ASSERT_GE(n, v.minPoisons);
        ASSERT_LE(n, v.maxPoisons);
        counts.insert(n);
        std::sort(row.begin(), row.end());
        ASSERT_EQ(std::adjacent_find(row.begin(), row.end()), row.end()) << "two poisons on one lane";
        for (int x : row) {
          ASSERT_TRUE(x == -6 || x == -2 || x == 2 || x == 6) << x;
          ++lanes[x];
        }
        if (n == 3) freeLanes.insert(row);
      }
    }
    EXPECT_EQ(static_cast<int>(counts.size()), v.maxPoisons - v.minPoisons + 1) << "every count occurs";
    EXPECT_EQ(lanes.size(), 4u) << "every lane is poisoned sometimes";
    if (v.maxPoisons == 3) {
      EXPECT_EQ(freeLanes.size(), 4u) << "each lane is the free one sometimes";
    }
  }
}

TEST(Level30Rules, MorePoisonsThanLanesNeverHangsTheDraw) {
  Game g("Hard", 2, true);
  game::testkit::LogCapture log;
  std::vector<int> row = g.level->GetLanes(6);
  std::sort(row.begin(), row.end());
  EXPECT_EQ(row, (std::vector<int>{-6, -2, 2, 6}));
  EXPECT_TRUE(log.Contains("6 poisons for 4 lanes"));
  EXPECT_TRUE(g.level->GetLanes(-1).empty());
}

// Steering: heading after `frames` frames of one input, on each kind of device.
TEST(Level30Rules, EachDeviceSteersTheHeadingAsItShould) {
  // With a gyroscope the turning rate adds up: 0.5 rad/s is 5 steps, 112.5 degrees a second.
  {
    Game g("Easy1", 1, true);
    g.h.Tilt(Gravity(0), {0, 0, 0.5f});
    g.h.StepSeconds(0.4f);
    EXPECT_NEAR(g.car->_currentAngle, 45, 2.5f);
    g.h.Tilt(Gravity(0));
    g.h.StepSeconds(0.5f);
    EXPECT_NEAR(g.car->_currentAngle, 45, 2.5f) << "a still device keeps the heading";
    EXPECT_NEAR(std::remainder(g.car->transform().EulerAngles().z - g.car->_currentAngle, 360.0f), 0, 0.1f);
    g.h.Tilt(Gravity(0), {0, 0, -1.0f});
    g.h.StepSeconds(1);
    EXPECT_FLOAT_EQ(g.car->_currentAngle, -Car30Controller::kMaximumAngle);
  }
  // Without one the tilt sets the heading, 16.7 degrees a step of 3 degrees, the same at any
  // frame rate; the heading stays when the sensor says nothing, and straightens as the
  // device comes level.
  for (double frame : {1.0 / 60, 1.0 / 30, 1.0 / 20}) {
    SCOPED_TRACE(frame);
    Game g("Easy1", 1, false);
    auto halfSecond = [&] {
      for (int i = 0; i < static_cast<int>(0.5 / frame); ++i) g.h.App().StepWith(frame);
    };
    g.h.Tilt(Gravity(-3));
    halfSecond();
    EXPECT_NEAR(g.car->_currentAngle, 1000.0f / 60, 0.5f);
    g.h.Tilt({});  // no reading
    halfSecond();
    EXPECT_NEAR(g.car->_currentAngle, 1000.0f / 60, 0.5f);
    g.h.Tilt(Gravity(0));
    halfSecond();
    EXPECT_EQ(g.car->_currentAngle, 0);
    // Tilted all the way, the car still points up the road.
    g.h.Tilt(Gravity(25));
    for (int i = 0; i < static_cast<int>(1.0 / frame); ++i) g.h.App().StepWith(frame);
    EXPECT_FLOAT_EQ(g.car->_currentAngle, -Car30Controller::kMaximumAngle);
  }
  // A held key turns at a steady pace on either device.
  for (bool gyroscope : {true, false}) {
    SCOPED_TRACE(gyroscope ? "keys with a gyroscope" : "keys without one");
    Game g("Easy1", 1, gyroscope);
    g.h.Key(engine::Keys::D, true);
    g.h.StepSeconds(0.2f);
    EXPECT_NEAR(g.car->_currentAngle, -0.2f * Car30Controller::kKeyDegreesPerSecond, 3);
    g.h.Key(engine::Keys::D, false);
    g.h.StepSeconds(0.2f);
    EXPECT_NEAR(g.car->_currentAngle, -0.2f * Car30Controller::kKeyDegreesPerSecond, 3);
  }
}

TEST(Level30Rules, APoisonFlashesAndSlowsTheCarAndLosesAtOnce) {
  Game g("Medium", 7, true);
  ASSERT_TRUE(g.Drive(Steer::Keys, /*aimAtPoison=*/true));
  EXPECT_EQ(g.h.Outcome(), false);
  int activeAtCar = 0;
  for (const auto& o : g.level->_obstacles)
    if (o && o->ActiveSelf() && (o->transform().Position() - g.CarAt()).Length() < 1.5f) ++activeAtCar;
  EXPECT_EQ(activeAtCar, 0) << "the poison struck leaves the road";
  EXPECT_FLOAT_EQ(g.car->moveSpeed, 1);
  // After the end the car crawls on as it was, steering no more, and it does not speed up again
  // when the slow-down's wait is over (the wipe is still showing it then).
  const float angle = g.car->_currentAngle;
  g.h.Key(engine::Keys::A, true);
  int frames = 0;
  for (; frames < 66 && g.car.Alive(); ++frames) {
    EXPECT_FLOAT_EQ(g.car->_currentAngle, angle);
    ASSERT_FLOAT_EQ(g.car->moveSpeed, 1) << "frame " << frames << " after the end";
    g.h.Step();
  }
  g.h.Key(engine::Keys::A, false);
  EXPECT_EQ(frames, 66) << "the scene should outlive the slow-down's wait";
}

TEST(Level30Rules, TheTurnHintLeavesOnceTheCarTurnsOrAfterAWhile) {
  for (bool steer : {true, false}) {
    SCOPED_TRACE(steer ? "steered" : "left alone");
    Game g("Easy1", 2, true);
    testsupport::Held<TurnHint30> hint = engine::FindObjectOfType<TurnHint30>();
    g.h.StepSeconds(0.8f);
    ASSERT_TRUE(hint.Alive());
    EXPECT_FALSE(hint->Leaving()) << "it shows while the player has not turned yet";
    EXPECT_GT(hint->Arrow->GetColor().a, 0.9f);
    if (steer) {
      g.h.Key(engine::Keys::A, true);
      g.h.StepSeconds(0.1f);
      g.h.Key(engine::Keys::A, false);
      g.h.StepSeconds(0.5f);
    } else {
      g.h.StepSeconds(2.8f);
    }
    EXPECT_FALSE(hint.Alive()) << "gone once the car has turned, or after three seconds";
  }
}

}  // namespace
