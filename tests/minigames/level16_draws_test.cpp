// The random draws of the shell game, watched over many seeded games: the cup shown over the
// star, the order of every shuffle step, which way each cup swings, and Special's pace.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <vector>

#include "engine/core/world.h"
#include "engine/routine/routine.h"
#include "engine/render/sprite_renderer.h"
#include "game/Levels/Level16/Level16Controller.h"
#include "game/Testing/MiniGameHarness.h"

using namespace game;
using engine::Vec3;

namespace {

// One shuffle step as seen from the table; places are numbered left to right.
struct Step {
  std::vector<int> to;     // to[p]: the place the cup standing on p went to
  std::vector<int> cupOn;  // cupOn[p]: which cup (in order of creation) stood on p
  std::vector<int> swing;  // swing[p]: +1 it rose on its way, -1 it dipped, 0 it stayed
};

struct Game {
  size_t cups = 0;
  int starCup = -1;      // the cup shown over the star
  int starPlace = -1;    // where that cup stands when the choice opens
  float timeSwap = 0;
  std::vector<Step> steps;
  // Swaps called once more after the shuffle with the cups in a known order: the way each of
  // cup1, cup2, ... swung (+1 up, -1 down).
  std::vector<std::vector<int>> calledSwaps;
};

Vec3 At(const Level16Controller::CupRef& cup) { return cup->transform().Position(); }

std::vector<Vec3> Positions(const Level16Controller* c) {
  std::vector<Vec3> out;
  for (const auto& cup : c->_cups) out.push_back(At(cup));
  return out;
}

// How far each cup rose above and dipped below where it stood when the watch began.
struct Swings {
  std::vector<Level16Controller::CupRef> cups;
  std::vector<Vec3> from;
  std::vector<float> low, high;

  void Begin(std::vector<Level16Controller::CupRef> watched, std::vector<Vec3> at) {
    cups = std::move(watched);
    from = std::move(at);
    low.assign(cups.size(), 0);
    high.assign(cups.size(), 0);
  }
  void Sample() {
    for (size_t i = 0; i < cups.size(); ++i) {
      low[i] = std::min(low[i], At(cups[i]).y - from[i].y);
      high[i] = std::max(high[i], At(cups[i]).y - from[i].y);
    }
  }
  // +1 it went up on its way, -1 down, 0 it stayed.
  int Way(size_t i) const { return std::max(-low[i], high[i]) < 0.05f ? 0 : high[i] > -low[i] ? 1 : -1; }
};

// Plays one game up to the choice and notes every step. The scene is loaded afresh, as for a
// replay, which is far quicker than a new app per game. Frames of 1/30 s: a swap still takes six.
Game Play(MiniGameHarness& h, const char* variant, uint64_t seed) {
  auto* c = dynamic_cast<Level16Controller*>(h.Restart(variant, seed));
  Game g;
  if (!c || !c->Goal()) return g;
  g.cups = c->_cups.size();
  g.timeSwap = c->_timeSwap;
  std::vector<float> places;
  for (size_t i = 0; i < g.cups; ++i) {
    places.push_back(At(c->_cups[i]).x);
    if (std::abs(At(c->_cups[i]).x - c->Goal()->transform().Position().x) < 1e-4f) g.starCup = static_cast<int>(i);
  }
  auto placeOf = [&](Vec3 p) {
    for (size_t i = 0; i < places.size(); ++i)
      if (std::abs(p.x - places[i]) < 1e-3f) return static_cast<int>(i);
    return -1;  // off the places: the step did not land
  };

  Swings swings;
  bool shuffling = false;
  for (int frame = 0; frame < 30 * 20 && !c->_canClick; ++frame) {
    const std::vector<Vec3> before = Positions(c);
    const int done = c->StepsDone();
    h.App().StepWith(1.0 / 30);
    // The shuffle starts in the frame the star is taken under its cup.
    if (!shuffling) {
      if (!c->Goal()->transform().Parent()) continue;
      shuffling = true;
      swings.Begin(c->_cups, before);
    } else if (c->StepsDone() != done) {
      // A step lands on its last frame; the next one sets off in the frame that counts it.
      Step s;
      s.to.assign(g.cups, -1);
      s.cupOn.assign(g.cups, -1);
      s.swing.assign(g.cups, 0);
      for (size_t i = 0; i < g.cups; ++i) {
        const int from = placeOf(swings.from[i]);
        if (from < 0) continue;
        s.to[static_cast<size_t>(from)] = placeOf(before[i]);
        s.cupOn[static_cast<size_t>(from)] = static_cast<int>(i);
        s.swing[static_cast<size_t>(from)] = swings.Way(i);
      }
      g.steps.push_back(s);
      swings.Begin(c->_cups, before);
    }
    swings.Sample();
  }
  if (!c->_canClick) return g;
  if (g.starCup >= 0) g.starPlace = placeOf(At(c->_cups[static_cast<size_t>(g.starCup)]));

  // The cups in the order they are handed to the swap, whatever their places now.
  auto called = [&](std::vector<Level16Controller::CupRef> cups, engine::Routine swap) {
    std::vector<Vec3> from;
    for (const auto& cup : cups) from.push_back(At(cup));
    Swings watch;
    watch.Begin(cups, from);
    engine::RoutineHandle running = engine::StartRoutine(c, std::move(swap));
    for (int frame = 0; frame < 30 && running.IsRunning(); ++frame) {
      h.App().StepWith(1.0 / 30);
      watch.Sample();
    }
    std::vector<int> ways;
    for (size_t i = 0; i < cups.size(); ++i) ways.push_back(watch.Way(i));
    g.calledSwaps.push_back(ways);
  };
  const auto& k = c->_cups;
  if (g.cups == 3) {
    called({k[0], k[1]}, c->Swap(k[0], k[1]));
    called({k[0], k[1], k[2]}, c->Swap(k[0], k[1], k[2]));
  } else if (g.cups == 4) {
    called({k[0], k[1], k[2], k[3]}, c->Swap(k[0], k[1], k[2], k[3]));
  }
  return g;
}

// The kind of a step: the lengths of the cycles its cups moved in, largest first.
std::vector<int> Kind(const std::vector<int>& to) {
  std::vector<int> lengths;
  std::vector<bool> seen(to.size(), false);
  for (size_t p = 0; p < to.size(); ++p) {
    if (seen[p] || to[p] == static_cast<int>(p)) continue;
    int len = 0;
    for (int q = static_cast<int>(p); q >= 0 && !seen[static_cast<size_t>(q)]; q = to[static_cast<size_t>(q)]) {
      seen[static_cast<size_t>(q)] = true;
      ++len;
    }
    lengths.push_back(len);
  }
  std::sort(lengths.rbegin(), lengths.rend());
  return lengths;
}

// Every rearrangement of n places whose cycles have these lengths.
std::set<std::vector<int>> AllOfKind(size_t n, const std::vector<int>& kind) {
  std::set<std::vector<int>> out;
  std::vector<int> to(n);
  for (size_t i = 0; i < n; ++i) to[i] = static_cast<int>(i);
  do {
    if (Kind(to) == kind) out.insert(to);
  } while (std::next_permutation(to.begin(), to.end()));
  return out;
}

class Level16Draws : public ::testing::Test {
 protected:
  // Three-cup games with both pair swaps and cycles, four-cup ones with both double swaps and
  // cycles, and Special's cycles at its own pace.
  static void SetUpTestSuite() {
    struct Batch {
      const char* variant;
      uint64_t firstSeed;
      int games;
    } batches[] = {{"Easy2", 100, 40}, {"Easy", 200, 10}, {"Medium", 300, 30}, {"Hard", 400, 5}, {"Special", 500, 40}};
    games_ = new std::vector<Game>;
    MiniGameHarness h(HarnessOptions::For("Level16").WithSize(320, 180));
    for (const Batch& b : batches)
      for (int i = 0; i < b.games; ++i) {
        games_->push_back(Play(h, b.variant, b.firstSeed + static_cast<uint64_t>(i)));
        EXPECT_EQ(engine::FindObjectOfType<Level16Controller>()->ChosenVariant(), b.variant);
        if (std::string(b.variant) == "Special") special_.push_back(games_->back().timeSwap);
      }
  }
  static void TearDownTestSuite() {
    delete games_;
    games_ = nullptr;
    special_.clear();
  }
  static const std::vector<Game>& Games() { return *games_; }

  static std::vector<Game>* games_;
  static std::vector<float> special_;
};

std::vector<Game>* Level16Draws::games_ = nullptr;
std::vector<float> Level16Draws::special_;

TEST_F(Level16Draws, EveryCupHidesTheStarSometimes) {
  std::map<size_t, std::set<int>> shownOver, foundUnder;
  for (const Game& g : Games()) {
    ASSERT_GE(g.starCup, 0) << "the star was shown under a cup";
    ASSERT_GE(g.starPlace, 0) << "the choice opened with the cups on their places";
    shownOver[g.cups].insert(g.starCup);
    foundUnder[g.cups].insert(g.starPlace);
  }
  for (size_t n : {3u, 4u}) {
    std::set<int> every;
    for (int i = 0; i < static_cast<int>(n); ++i) every.insert(i);
    EXPECT_EQ(shownOver[n], every) << n << " cups: the cup shown over the star";
    EXPECT_EQ(foundUnder[n], every) << n << " cups: the place of the star when the choice opens";
  }
}

TEST_F(Level16Draws, EveryStepDrawsAFreshOrderAndEveryArrangementOfItsKindComesUp) {
  struct Expected {
    size_t cups;
    std::vector<int> kind;
  } kinds[] = {{3, {2}}, {3, {3}}, {4, {2, 2}}, {4, {4}}};
  for (const Expected& e : kinds) {
    std::set<std::vector<int>> seen;
    std::set<int> moved;
    int repeats = 0, pairsOfSteps = 0;
    for (const Game& g : Games()) {
      if (g.cups != e.cups) continue;
      const std::vector<int>* previous = nullptr;
      for (const Step& s : g.steps) {
        ASSERT_TRUE(std::find(s.to.begin(), s.to.end(), -1) == s.to.end()) << "every cup lands on a place";
        if (Kind(s.to) != e.kind) {
          previous = nullptr;
          continue;
        }
        seen.insert(s.to);
        for (size_t p = 0; p < s.to.size(); ++p)
          if (s.to[p] != static_cast<int>(p)) moved.insert(s.cupOn[p]);
        if (previous) {
          ++pairsOfSteps;
          repeats += *previous == s.to;
        }
        previous = &s.to;
      }
    }
    const std::set<std::vector<int>> all = AllOfKind(e.cups, e.kind);
    EXPECT_EQ(seen, all) << e.cups << " cups, steps of kind " << ::testing::PrintToString(e.kind);
    EXPECT_EQ(moved.size(), e.cups) << "every cup moves in steps of kind " << ::testing::PrintToString(e.kind);
    // A fresh order each step repeats the last one about once in all.size(); a fixed one always.
    ASSERT_GT(pairsOfSteps, 10);
    EXPECT_LT(repeats / double(pairsOfSteps), (1 + 1.0 / all.size()) / 2) << ::testing::PrintToString(e.kind);
  }
}

TEST_F(Level16Draws, CupsSwingBothWaysAndEachPairSplitsUpAndDown) {
  std::map<int, std::set<int>> pairSwings;  // cup -> the ways it swung in pair swaps
  for (const Game& g : Games()) {
    for (const Step& s : g.steps) {
      const std::vector<int> kind = Kind(s.to);
      for (size_t p = 0; p < s.to.size(); ++p) {
        const bool moves = s.to[p] != static_cast<int>(p);
        EXPECT_EQ(s.swing[p] != 0, moves) << "a cup swings exactly when it moves";
      }
      if (kind != std::vector<int>{2} && kind != std::vector<int>{2, 2}) continue;
      // Partners travel on opposite arcs.
      for (size_t p = 0; p < s.to.size(); ++p) {
        if (s.to[p] == static_cast<int>(p)) continue;
        EXPECT_EQ(s.swing[p], -s.swing[static_cast<size_t>(s.to[p])]);
        pairSwings[s.cupOn[p]].insert(s.swing[p]);
      }
    }
  }
  for (int cup = 0; cup < 4; ++cup)
    EXPECT_EQ(pairSwings[cup], (std::set<int>{-1, 1})) << "cup " << cup << " both rises and dips";

  // With the roles known: cup2 always opposes cup1 and cup4 opposes cup3; the coins for cup1
  // and for cup3 are drawn apart, so every combination of their ways comes up.
  const std::set<std::vector<int>> bothCoins = {{-1, -1}, {-1, 1}, {1, -1}, {1, 1}};
  std::map<size_t, std::set<std::vector<int>>> coins;
  for (const Game& g : Games())
    for (const std::vector<int>& w : g.calledSwaps) {
      ASSERT_GE(w.size(), 2u);
      EXPECT_EQ(w[1], -w[0]) << "cup2 against cup1";
      if (w.size() == 4) {
        EXPECT_EQ(w[3], -w[2]) << "cup4 against cup3";
      }
      coins[w.size()].insert(w.size() == 2 ? w : std::vector<int>{w[0], w[2]});
    }
  EXPECT_EQ(coins[2], (std::set<std::vector<int>>{{-1, 1}, {1, -1}})) << "a pair swap's first cup goes either way";
  EXPECT_EQ(coins[3], bothCoins) << "three-cup cycle";
  EXPECT_EQ(coins[4], bothCoins) << "four-cup cycle";
}

TEST_F(Level16Draws, SpecialsSwapTimeIsDrawnFromItsRange) {
  ASSERT_GE(special_.size(), 30u);
  for (float t : special_) {
    EXPECT_GE(t, 0.21f);
    EXPECT_LE(t, 0.25f);
  }
  auto [lo, hi] = std::minmax_element(special_.begin(), special_.end());
  EXPECT_LT(*lo, 0.22f);
  EXPECT_GT(*hi, 0.24f);
}

}  // namespace
