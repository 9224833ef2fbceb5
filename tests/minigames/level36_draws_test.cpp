// The random draws of "Do not get crushed" over many seeds: how many pieces open and which,
// which pillars jump and where to, and the poison waves the mechanism can drop.
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/core/world.h"
#include "level36_fixture.h"

using namespace l36;

namespace {

TEST(Level36Draws, TheRecordVariantOpensOneTwoOrFourteenPiecesTheTimedOneAlwaysOne) {
  {
    Game timed("Hard2", 7);
    EXPECT_EQ(timed.level->GetNumberOpenCeiling(), 15) << "the first drop opens them all";
    for (int i = 0; i < 2000; ++i) ASSERT_EQ(timed.level->GetNumberOpenCeiling(), 1);
  }
  Game special("Special", 7);
  EXPECT_EQ(special.level->GetNumberOpenCeiling(), 15);
  std::map<int, int> seen;
  constexpr int kDraws = 20000;
  for (int i = 0; i < kDraws; ++i) ++seen[special.level->GetNumberOpenCeiling()];
  EXPECT_EQ(seen.size(), 3u);
  EXPECT_NEAR(seen[14] / double(kDraws), 0.04, 0.008);
  EXPECT_NEAR(seen[2] / double(kDraws), 0.03, 0.007);
  EXPECT_NEAR(seen[1] / double(kDraws), 0.93, 0.01);
}

TEST(Level36Draws, EveryPieceIsTheOpenOneAboutEquallyOften) {
  Game g("Hard2", 3);
  std::vector<int> times(level36::kCount, 0);
  constexpr int kDrops = 3000;
  for (int d = 0; d < kDrops; ++d) {
    g.level->CeilingGoDown(1);
    int open = 0;
    for (int i = 0; i < level36::kCount; ++i)
      if (g.level->IsOpen(i)) ++times[i], ++open;
    ASSERT_EQ(open, 1);
  }
  for (int i = 0; i < level36::kCount; ++i) EXPECT_NEAR(times[i], kDrops / level36::kCount, 70) << "piece " << i;
  // Asking for more pieces than there are opens them all.
  g.level->CeilingGoDown(40);
  for (int i = 0; i < level36::kCount; ++i) EXPECT_TRUE(g.level->IsOpen(i));
}

// Local heights of the pillars, rounded.
std::vector<int> Heights(const Level36Controller& level) {
  std::vector<int> h;
  for (const auto& p : level.Platforms) h.push_back(static_cast<int>(std::lround(p->transform().LocalPosition().y)));
  return h;
}

TEST(Level36Draws, AShakenPillarJumpsToAnotherOfThreeHeightsAndAboutSoManyTakePart) {
  // The opening scatter: 40 % of the pillars, at once, away from 0.
  int moved = 0, total = 0;
  std::set<int> openingHeights;
  for (uint64_t seed = 1; seed <= 30; ++seed) {
    Game g("Hard2", seed);
    g.h.Step(20);
    for (int h : Heights(*g.level)) {
      ++total;
      if (h != 0) ++moved, openingHeights.insert(h);
    }
  }
  EXPECT_NEAR(moved / double(total), 0.4, 0.07);
  EXPECT_EQ(openingHeights, (std::set<int>{-1, 1}));

  // After an impact: 85 %, and a pillar that takes part never keeps its height.
  std::map<int, std::set<int>> to;
  int kept = 0, shaken = 0;
  for (uint64_t seed = 1; seed <= 20; ++seed) {
    Game g("Hard2", seed);
    g.h.Step(40);
    for (int round = 0; round < 4; ++round) {
      const std::vector<int> before = Heights(*g.level);
      ASSERT_FALSE(g.level->_isShaking);
      g.level->ShakePlatforms(0.15f, 1.4f, 0.4f);
      ASSERT_TRUE(g.level->_isShaking);
      g.h.Step(120);
      ASSERT_FALSE(g.level->_isShaking) << "the shaking is over 0.5 s after the moves start";
      const std::vector<int> after = Heights(*g.level);
      for (size_t i = 0; i < after.size(); ++i) {
        ++shaken;
        EXPECT_NEAR(g.level->Platforms[i]->transform().LocalPosition().y, after[i], 1e-3) << "settled";
        if (after[i] == before[i]) ++kept;
        else to[before[i]].insert(after[i]);
      }
    }
  }
  EXPECT_NEAR(kept / double(shaken), 0.15, 0.05);
  EXPECT_EQ(to[1], (std::set<int>{-1, 0}));
  EXPECT_EQ(to[0], (std::set<int>{-1, 1}));
  EXPECT_EQ(to[-1], (std::set<int>{0, 1}));
}

TEST(Level36Draws, NineImpactsInTenShakeThePillars) {
  int shook = 0;
  constexpr int kSeeds = 60;
  for (uint64_t seed = 1; seed <= kSeeds; ++seed) {
    Game g("Hard2", seed);
    // The first impact, with every piece open: 0.51 s of opening shake, then 1 + 1.5 + 0.8 s.
    g.h.StepSeconds(0.51f + 3.3f - 0.1f);
    ASSERT_FALSE(g.level->_isShaking);
    g.h.StepSeconds(0.2f);
    shook += g.level->_isShaking;
  }
  EXPECT_GT(shook, kSeeds * 0.75);
  EXPECT_LT(shook, kSeeds) << "the draw sometimes leaves them still";
}

// The poisons that appeared this frame, by x: active and back at the spawning height, where
// last frame they were not (a copy may go back to the pool and come out again in one frame).
std::vector<float> Spawned(Level36Controller& level, std::map<const SceneObject*, float>& lastY) {
  std::vector<float> xs;
  for (const auto& o : level.GetObstacles()) {
    if (!o) continue;
    const float y = o->ActiveInHierarchy() ? o->transform().Position().y : -100;
    auto it = lastY.find(o.Get());
    const bool wasUp = it != lastY.end() && it->second > Level36Controller::kPoisonHeight - 0.5f;
    if (y > Level36Controller::kPoisonHeight - 0.01f && !wasUp) xs.push_back(o->transform().Position().x);
    lastY[o.Get()] = y;
  }
  return xs;
}

TEST(Level36Draws, APoisonWaveDropsOnePoisonOverEveryPillarPerPassInGroupsOfTwoToSeven) {
  std::set<int> passesSeen, groupsSeen;
  for (uint64_t seed = 1; seed <= 12; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    Game g("Special", seed);  // no time limit to cut the wave short
    g.h.Step(2);
    // Out of the cat's way, so the whole wave falls through to the limit.
    g.Cat()->Collider->SetEnabled(false);
    g.level->PoisonGoDown();
    ASSERT_TRUE(g.level->_poisongGoesDown);
    std::map<const SceneObject*, float> known;
    std::vector<std::vector<float>> groups;
    for (int f = 0; f < 60 * 40 && g.level && g.level->_poisongGoesDown; ++f) {
      g.h.Step();
      std::vector<float> xs = Spawned(*g.level, known);
      if (!xs.empty()) groups.push_back(xs);
    }
    ASSERT_TRUE(g.level) << "the game ended during the wave";
    ASSERT_FALSE(g.level->_poisongGoesDown);
    size_t all = 0;
    for (const auto& grp : groups) all += grp.size();
    ASSERT_EQ(all % level36::kCount, 0u);
    const int passes = static_cast<int>(all / level36::kCount);
    passesSeen.insert(passes);
    // Pass by pass: every pillar's x once.
    std::vector<float> flat;
    for (const auto& grp : groups) flat.insert(flat.end(), grp.begin(), grp.end());
    for (int p = 0; p < passes; ++p) {
      std::set<int> xs;
      for (int k = 0; k < level36::kCount; ++k) xs.insert(static_cast<int>(std::lround(flat[p * level36::kCount + k] * 10)));
      EXPECT_EQ(xs.size(), static_cast<size_t>(level36::kCount)) << "pass " << p;
    }
    for (const auto& grp : groups) {
      EXPECT_LE(grp.size(), 7u);
      groupsSeen.insert(static_cast<int>(grp.size()));
    }
    // Every poison went back to the pool at the limit: the pool never grew past its start by much.
    EXPECT_LE(g.level->GetObstacles().size(), 2u * Level36Controller::kPoolSize);
  }
  EXPECT_EQ(passesSeen, (std::set<int>{2, 3}));
  for (int size = 2; size <= 7; ++size) EXPECT_TRUE(groupsSeen.count(size)) << size;
}

TEST(Level36Draws, APoisonOnTheCatLosesWithNoScore) {
  Game g("Hard2", 1);
  g.h.Step(2);
  g.level->PoisonGoDown();
  ASSERT_TRUE(g.h.StepUntilFinished(20));
  EXPECT_EQ(g.h.Outcome(), false);
  EXPECT_EQ(g.h.FinalCount(), 0);
}

}  // namespace
