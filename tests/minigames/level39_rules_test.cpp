// How "Rocket!" builds its corridor and arms it, over many seeds: runs of 2 to 7 segments that
// alternate (the first climbs), bends that keep the height, missiles from the third to the eighth
// bend and a star at every bend after; missiles that keep their lane along the corridor; and the
// trailing wall that hands back what was passed.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>

#include "engine/core/world.h"
#include "engine/physics/collider2d.h"
#include "game/Levels/Kit/ObjectDef.h"
#include "game/Levels/Level39/LimitWall39.h"
#include "level39_fixture.h"

using namespace level39test;
using engine::Vec3;

namespace {

// Steps a real level frame by frame and judges it by its public state: counters, the list of bends
// and the pooled objects. Build turns the change in those counters over one frame into a Bend, and
// the first test checks the resulting sequence for order, spacing and arming. Lane measures a
// missile against the middle line read from active segments, so the flight test needs the corridor
// to stay in place. The last two tests look at pooled objects directly, where ActiveSelf tells an
// object in play from one handed back.
struct Bend {
  Vec3 at;
  int runLength;
  bool climbs;
  int missiles, stars;
};

// Builds `segments` segments one frame each and notes every bend.
std::vector<Bend> Build(Game& g, int segments) {
  std::vector<Bend> bends;
  for (int i = 0; i < segments; ++i) {
    // Counters and height are taken before the step, so the differences below belong to this one
    // frame.
    const size_t before = g.level->_intersections.size();
    const int missiles = g.level->MissilesFired(), stars = g.level->StarsLaid();
    const float y = g.level->_positionY;
    g.h.Step();
    // Holds only for a game that has built nothing yet, since the count is compared with this
    // loop's own.
    EXPECT_EQ(g.level->x, i + 1) << "one segment a frame";
    if (g.level->_intersections.size() == before) continue;
    EXPECT_EQ(g.level->_intersections.back().y, y) << "a bend keeps the height";
    // Read after the step, so length and direction describe the run that starts at this bend, not
    // the one that ended there.
    bends.push_back({g.level->_intersections.back(), g.level->_CountSameDirection + 1, g.level->_sameDirectionGoUp,
                     g.level->MissilesFired() - missiles, g.level->StarsLaid() - stars});
  }
  return bends;
}

TEST(Level39Rules, RunsOfTwoToSevenAlternateAndBendsArmAsTheyCome) {
  for (const char* variant : kVariants) {
    // Gathered per variant, so each variant has to show every run length by itself.
    std::map<int, int> lengths;
    int single = 0, pairs = 0;
    for (uint64_t seed = 1; seed <= 40; ++seed) {
      Game g(variant, seed);
      g.BuildOnly();
      std::vector<Bend> bends = Build(g, 80);
      // Even if every run had 7 segments, 80 segments hold 11 whole runs, enough to get past the
      // eighth bend to the stars.
      ASSERT_GE(bends.size(), 11u);
      EXPECT_EQ(bends[0].at.x, 5) << "the corridor starts at x 5";
      EXPECT_EQ(bends[0].at.y, 0);
      EXPECT_TRUE(bends[0].climbs) << "the first run climbs";
      for (size_t i = 0; i < bends.size(); ++i) {
        const Bend& b = bends[i];
        ++lengths[b.runLength];
        if (i > 0) {
          EXPECT_NE(b.climbs, bends[i - 1].climbs);
          // Exact comparison works because whole numbers of this size are exact in a float. The
          // last bend's run goes unmeasured, as no bend follows it.
          EXPECT_EQ(b.at.x - bends[i - 1].at.x, static_cast<float>(bends[i - 1].runLength)) << "segments a unit apart";
        }
        // i counts from 0: 0 and 1 are the unarmed bends, 2 to 7 are bends three to eight.
        if (i < 2) {
          EXPECT_EQ(b.missiles + b.stars, 0) << "bend " << i + 1;
        } else if (i < 8) {
          EXPECT_EQ(b.stars, 0) << "bend " << i + 1;
          EXPECT_TRUE(b.missiles == 1 || b.missiles == 2) << "bend " << i + 1;
          if (std::string(variant) == "MediumDoubleSide") { EXPECT_EQ(b.missiles, 2); }
          single += b.missiles == 1;
          pairs += b.missiles == 2;
        } else {
          EXPECT_EQ(b.missiles, 0) << "bend " << i + 1;
          EXPECT_EQ(b.stars, 1) << "bend " << i + 1 << ": a star at every bend from the ninth";
        }
      }
    }
    // Indexing adds a zero entry for a length that never came up, which fails here; the two checks
    // after it catch lengths outside 2 to 7.
    for (int n = 2; n <= 7; ++n) EXPECT_GT(lengths[n], 0) << variant << ": run of " << n;
    EXPECT_EQ(lengths.begin()->first, 2);
    EXPECT_EQ(lengths.rbegin()->first, 7);
    if (std::string(variant) == "Easy") {
      // 240 missile bends, 60 % of them in pairs.
      const double share = static_cast<double>(pairs) / (pairs + single);
      // Six missile bends in each of 40 seeds give the 240. The standard deviation of the share is
      // about 0.03, so 0.1 leaves room for chance.
      EXPECT_NEAR(share, 0.6, 0.1);
    }
  }
}

// The lane of a missile: its height above the corridor's middle line at its x.
float Lane(Game& g, engine::SceneObject& missile) {
  const Vec3 p = missile.transform().Position();
  // On a climbing segment centred at (12, 4), x 12.25 gives a middle of 4.25; a missile at height
  // 7.25 is then in lane 3.
  std::optional<float> middle = level39steer::MiddleAt(*g.level, p.x);
  // NAN marks a place without a segment, because 0 is a real result for the centre lane.
  return middle ? p.y - *middle : NAN;
}

TEST(Level39Rules, MissilesFlyBackAlongTheCorridorInTheirLaneThenGoBack) {
  struct Case {
    game::Direction lane;
    float offset;
  };
  for (Case c : {Case{game::Direction::Up, 3}, Case{game::Direction::Down, -3}, Case{game::Direction::Center, 0}}) {
    for (int bends = 3; bends <= 4; ++bends) {  // the run after the bend climbs, then falls
      Game g("Easy", 3);
      g.BuildOnly();
      while (static_cast<int>(g.level->_intersections.size()) < bends) g.h.Step();
      // Made by hand to choose the lane, at the bend just built and in the direction of its run;
      // missiles the level fires itself are not followed.
      engine::SceneObject* m = g.level->CreateMissile(g.level->_sameDirectionGoUp, c.lane);
      ASSERT_NE(m, nullptr);
      g.carrier->SetEnabled(false);  // keeps the built corridor where it is
      float seconds = 0;
      int checked = 0;
      // The time limit keeps a missile that never returns from hanging the test.
      while (m->ActiveSelf() && seconds < 30) {
        const float lane = Lane(g, *m);
        if (!std::isnan(lane)) {
          EXPECT_NEAR(lane, c.offset, 0.05f) << "lane " << static_cast<int>(c.lane) << " at x " << m->transform().Position().x;
          ++checked;
        }
        g.h.Step();
        seconds += 1.0f / 60;
      }
      // Frames without a middle line are skipped, so this makes sure the lane was really compared
      // for over a second of flight.
      EXPECT_GT(checked, 60);
      // Tells a finished flight from a loop that stopped at 30 seconds.
      EXPECT_FALSE(m->ActiveSelf()) << "back to the pool at the end of its flight";
    }
  }
}

TEST(Level39Rules, EasySingleMissilesComeInTheUpperAndTheLowerLane) {
  std::set<int> lanes;
  for (uint64_t seed = 1; seed <= 30 && lanes.size() < 2; ++seed) {
    Game g("Easy", seed);
    g.BuildOnly();
    for (int i = 0; i < 60; ++i) {
      const int before = g.level->MissilesFired();
      const size_t bends = g.level->_intersections.size();
      g.h.Step();
      // Pairs are passed over: only a missile fired alone shows which lane was drawn.
      if (g.level->MissilesFired() - before != 1) continue;
      // The shot must come in the same frame as a new bend, or back() would name an older one.
      ASSERT_GT(g.level->_intersections.size(), bends);
      const Vec3 bend = g.level->_intersections.back();
      for (auto& m : g.level->_missiles->GetObstacles()) {
        if (!m->ActiveSelf()) continue;
        const Vec3 p = m->transform().Position();
        // Picks out the missile just fired, half a unit before the bend: for a bend at x 20,
        // between 19.45 and 19.55.
        if (std::abs(p.x - (bend.x - 0.5f)) > 0.05f) continue;
        lanes.insert(p.y > bend.y ? 0 : 1);
      }
    }
  }
  EXPECT_EQ(lanes.size(), 2u) << "both lanes occur";
}

TEST(Level39Rules, TheTrailingWallHandsBackSegmentsAndStarsAndSurvivesAHazardWithoutAParent) {
  Game g("Easy");
  auto* wall = engine::FindObjectOfType<game::LimitWall39>();
  ASSERT_NE(wall, nullptr);
  const Vec3 w = wall->transform().Position();
  // Segment, star and loose object are all put at the wall's x, so they meet it without waiting
  // for the corridor to move.
  engine::SceneObject* segment = g.level->GetObstacle(Vec3{w.x, 0, 0});
  engine::SceneObject* star = g.level->_stars->GetObstacle(Vec3{w.x, 0, 0});
  engine::SceneObject* loose = game::MakeObject({.name = "Loose", .position = {w.x, 0, 0}, .layer = "Bad",
                                                 .collider = game::Fit::Box, .trigger = true,
                                                 .colliderSize = {1, 1}, .body = game::Body::Kinematic});
  for (int i = 0; i < 3; ++i) g.h.Step();
  EXPECT_FALSE(segment->ActiveSelf()) << "the segment, not just the wall piece it touched";
  // ActiveSelf is the piece's own flag, whatever its parent's state. It must stay set, or the
  // segment would come back from the pool without its floor.
  EXPECT_TRUE(segment->transform().Find("Floor")->sceneObject().ActiveSelf());
  EXPECT_FALSE(star->ActiveSelf());
  EXPECT_FALSE(loose->ActiveSelf()) << "no parent: the object itself goes";
  EXPECT_EQ(g.level->GetObstacle(), segment) << "the pool hands the segment out again";
}

}  // namespace
