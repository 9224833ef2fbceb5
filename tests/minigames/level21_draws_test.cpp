// The random draws of "Mental Calculation", each repeated many times on the game's seeded
// source: every value stays in its range, and every outcome that should occur does.
#include <algorithm>
#include <map>
#include <set>
#include <vector>

#include "level21_fixture.h"

using namespace l21;

namespace {

constexpr int kAdd = Monster21Controller::kAddition, kSub = Monster21Controller::kSubtraction,
              kMul = Monster21Controller::kMultiplication, kNone = Monster21Controller::kNone;

struct Problem {
  int a = 0, b = 0;
  char op = '?';
};

Problem Parse(const std::string& header) {
  Problem p;
  size_t at = header.find_first_of("+-*", 1);
  if (at == std::string::npos) return p;
  p.op = header[at];
  p.a = std::stoi(header.substr(0, at));
  p.b = std::stoi(header.substr(at + 1));
  return p;
}

TEST(Level21Draws, ProblemsKeepTheirOperandsInRangeAndTheAnswerVisitsEveryKey) {
  // Operand ranges, both ends included; for subtraction b runs up to a - 1 (1 when a is 1).
  struct Kind {
    int type;
    char op;
    int aLo, aHi, bLo, bHi;
  } kinds[] = {{kAdd, '+', 1, 59, 1, 59}, {kSub, '-', 1, 99, 1, 98}, {kMul, '*', 1, 14, 1, 14}};
  Game g("Medium", 31);
  g.StepUntilReady();
  Monster21Controller* ufo = g.Focus();
  ASSERT_NE(ufo, nullptr);
  const size_t keys = g.level->Buttons.size();
  ASSERT_EQ(keys, 8u);
  for (const Kind& k : kinds) {
    ufo->_calculType = k.type;
    std::set<int> as, bs;
    std::vector<int> onKey(keys, 0);
    int oneMinusOne = 0, bIsALessOne = 0;
    for (int i = 0; i < 3000; ++i) {
      ufo->SetNewCalculation();
      const Problem p = Parse(ufo->_header->text);
      ASSERT_EQ(p.op, k.op) << ufo->_header->text;
      const int bHi = k.type == kSub ? std::max(1, p.a - 1) : k.bHi;
      ASSERT_TRUE(p.a >= k.aLo && p.a <= k.aHi) << ufo->_header->text;
      ASSERT_TRUE(p.b >= k.bLo && p.b <= bHi) << ufo->_header->text;
      as.insert(p.a);
      bs.insert(p.b);
      oneMinusOne += p.a == 1 && p.b == 1;
      bIsALessOne += p.a > 2 && p.b == p.a - 1;
      ASSERT_EQ(ufo->ExpectedResult(), std::to_string(*Work(ufo->_header->text)));
      size_t key = keys;
      for (size_t j = 0; j < keys; ++j)
        if (g.level->Buttons[j]->GetComponent<SimpleTextMesh>()->text == ufo->ExpectedResult()) key = j;
      ASSERT_LT(key, keys) << ufo->_header->text << ": the answer is on no key";
      ++onKey[key];
    }
    EXPECT_EQ(*as.begin(), k.aLo) << k.op;
    EXPECT_EQ(*as.rbegin(), k.aHi) << k.op;
    EXPECT_EQ(*bs.begin(), k.bLo) << k.op;
    if (k.type == kSub) {
      EXPECT_GT(oneMinusOne, 0) << "1-1 comes up";
      EXPECT_GT(bIsALessOne, 0) << "b reaches a - 1";
    } else {
      EXPECT_EQ(*bs.rbegin(), k.bHi) << k.op;
    }
    for (size_t j = 0; j < keys; ++j) EXPECT_GT(onKey[j], 30) << k.op << ": the answer on key " << j;
  }
}

// The wrong answers a hurried player might compute, by kind.
std::vector<int> NearMisses(int c, int x, int y, int type) {
  std::vector<int> near;
  if (type == kMul)
    near = {x + y,  x - y,  c + 5,  c + 1,  c + 2,  c - 2,  c + 4,  c + 21,           c + 16,
            c - 4,  c - 10, c + 10, y * (x + 1) - 10, x * (y + 1) - 10, y * y - 10, x * x, y * y, 6 * x};
  if (type == kSub)
    near = {c + 12, c + 16, c + 20, c + 30, c + 1,  c + 3,  c + 2,      c + 4,      c + 5,
            x + y,  c - 10, c + 10, c + 11, c - 11, c - 12, y - x + 10, y - x + 20, c - 3,
            c - 1,  c - 2,  c - 5,  c - 6,  c - 7,  c - 8,  c - 9,      c - 15};
  if (type == kAdd)
    near = {x - y,  c + 3,  c + 7,  c + 10, c + 2,  c + 4,  c + 6,     c + 5,     c + 20,    c - 20, c - 10, c - 5,
            c - 1,  c + 1,  x + y + 2, c - 2, c - 3, c - 4, c - 8, c / 2 + 5, c - y / 2, c - x / 2, c - 15};
  return near;
}

// What UpdateCalcul may offer for the answer c of x and y: the near misses and the ranges of the
// random values (upper ends excluded, reversed bounds swapped), none below 0.
std::set<int> Offerable(int c, int x, int y, int type) {
  std::vector<int> near = NearMisses(c, x, y, type);
  std::set<int> out(near.begin(), near.end());
  auto range = [&](int lo, int hi) {
    for (int v = std::min(lo, hi); v < std::max(lo, hi); ++v) out.insert(v);
  };
  if (c < 50) {
    range(10, c);
    range(2, 50);
  } else {
    range(40, c + 15);
  }
  range(c - 20, c + 20);
  std::erase_if(out, [](int v) { return v < 0; });
  out.insert(c);
  return out;
}

TEST(Level21Draws, TheCandidatesComeFromTheNearMissesAndTheRandomRangesAndAllOfThemComeUp) {
  struct Case {
    int c, x, y, type;
  } cases[] = {
      {2, 1, 1, kAdd},   {37, 20, 17, kAdd}, {80, 45, 35, kAdd},  {118, 59, 59, kAdd},
      {0, 1, 1, kSub},   {5, 9, 4, kSub},    {47, 60, 13, kSub},  {97, 99, 2, kSub},
      {1, 1, 1, kMul},   {42, 6, 7, kMul},   {196, 14, 14, kMul}, {0, 0, 0, kNone},
  };
  engine::Random().Seed(2101);
  int rich = 0;
  for (const Case& k : cases) {
    const std::set<int> offerable = Offerable(k.c, k.x, k.y, k.type);
    // Where the near misses alone fill both sides, the answer's key is the drawn split itself.
    std::vector<int> near = NearMisses(k.c, k.x, k.y, k.type);
    const std::set<int> misses(near.begin(), near.end());
    const auto nearBelow = std::count_if(misses.begin(), misses.end(), [&](int v) { return v >= 0 && v < k.c; });
    const auto nearAbove = std::count_if(misses.begin(), misses.end(), [&](int v) { return v > k.c; });
    std::set<int> seen;
    std::map<int, int> answerKey;
    const int runs = 4000;
    for (int i = 0; i < runs; ++i) {
      std::vector<int> v = Level21Controller::AnswerCandidates(k.c, k.x, k.y, k.type, 8);
      ASSERT_EQ(v.size(), 8u);
      auto at = std::find(v.begin(), v.end(), k.c);
      ASSERT_NE(at, v.end()) << "the answer " << k.c << " is offered";
      ++answerKey[static_cast<int>(at - v.begin())];
      for (int value : v) {
        ASSERT_TRUE(offerable.count(value)) << value << " offered for " << k.x << "," << k.y << " type " << k.type;
        seen.insert(value);
      }
    }
    EXPECT_EQ(seen, offerable) << "every possible value comes up, for " << k.x << "," << k.y << " type " << k.type;
    if (nearBelow >= 7 && nearAbove >= 7) {
      ++rich;
      // Rich on both sides: from zero to seven smaller values, evenly.
      for (int key = 0; key < 8; ++key) EXPECT_NEAR(answerKey[key] / double(runs), 1.0 / 8, 0.03) << k.c << " key " << key;
    }
  }
  EXPECT_GE(rich, 4) << "cases where the split shows directly";
}

TEST(Level21Draws, UfosStartAtTheirThreeHeightsLeaveOppositeAndSwoopToEveryHeight) {
  Game g("Hard", 32);
  // Drawn as the spawner does: no heights given. The UFOs already sent opened the first round.
  const size_t sent = g.level->_monsters.size();
  std::vector<Monster21Controller*> ufos;
  std::set<int> starts;
  for (size_t i = 0; i < 150; ++i) {
    Monster21Controller* ufo = g.level->CreateUfo(kAdd, 0, std::nullopt, std::nullopt, false);
    ASSERT_NE(ufo, nullptr);
    const float start = ufo->transform().Position().y;
    starts.insert(static_cast<int>(std::lround(start)));
    EXPECT_NEAR(ufo->_finalY, 2.8f - start, 1e-5f) << "leaves at 2.8 minus its start";
    ufos.push_back(ufo);
    // Every start height once in each round of three.
    if ((sent + i) % 3 == 2 && i >= 2) {
      std::set<float> round;
      for (size_t j = i - 2; j <= i; ++j) round.insert(ufos[j]->transform().Position().y);
      EXPECT_EQ(round, (std::set<float>{-2, 1, 4}));
    }
  }
  EXPECT_EQ(starts, (std::set<int>{-2, 1, 4}));

  // One second in, each has ended its swoop at a whole height: -2 to 4, both ends, as Move draws
  // it today. Keep these bounds with the ones Move states.
  const int swoopLo = -2, swoopHi = 5;
  std::map<int, int> swoops;
  g.Frame(60);
  for (Monster21Controller* ufo : ufos) {
    const float y = ufo->transform().Position().y;
    const int h = static_cast<int>(std::lround(y));
    EXPECT_NEAR(y, h, 0.05f);
    EXPECT_TRUE(h >= swoopLo && h <= swoopHi) << h;
    ++swoops[h];
  }
  for (int h = swoopLo; h <= swoopHi; ++h) EXPECT_GT(swoops[h], 5) << "a swoop to " << h;
}

TEST(Level21Draws, TheSwarmCrossesAtEachOfItsTenHeightsOnce) {
  for (uint64_t seed : {33, 34}) {
    Game g("Easy", seed);
    const auto before = engine::FindObjectsOfType<Monster21Controller>();
    g.level->CreateMultipleUfos();
    std::multiset<float> heights, exits;
    for (Monster21Controller* ufo : engine::FindObjectsOfType<Monster21Controller>()) {
      if (std::find(before.begin(), before.end(), ufo) != before.end()) continue;
      EXPECT_EQ(ufo->_calculType, kNone);
      heights.insert(ufo->transform().Position().y);
      exits.insert(ufo->_finalY);
    }
    const std::multiset<float> ten(std::begin(Level21Controller::kSwarmHeights), std::end(Level21Controller::kSwarmHeights));
    EXPECT_EQ(heights, ten);
    EXPECT_EQ(exits, ten) << "each leaves at the height it came in";
  }
}

Level21Controller* Replay(MiniGameHarness& h, const char* variant, uint64_t seed) {
  return dynamic_cast<Level21Controller*>(h.Restart(variant, seed));
}

char Sign(int type) { return type == kAdd ? '+' : type == kSub ? '-' : type == kMul ? '*' : '?'; }

// How many additions, subtractions and multiplications each round of the variant's bag holds.
struct Mix {
  const char* variant;
  std::map<int, int> counts;
};

class Level21DrawsMix : public ::testing::TestWithParam<Mix> {};

// One variant per row: each replays the opening many times, so the rows run side by side.
TEST_P(Level21DrawsMix, EachVariantDealsItsMixOfProblems) {
  const Mix& m = GetParam();
  Game g("Easy", 36);
  int size = 0;
  for (const auto& [type, n] : m.counts) size += n;
  std::map<char, int> firstProblems;
  const int replays = 160;
  for (int i = 0; i < replays; ++i) {
    Level21Controller* level = Replay(g.h, m.variant, 3600 + static_cast<uint64_t>(i));
    ASSERT_NE(level, nullptr);
    ASSERT_EQ(level->ChosenVariant(), m.variant);
    ASSERT_EQ(level->_monsters.size(), 1u);
    ASSERT_NE(level->_monsterFocus.Get(), nullptr);
    ++firstProblems[Parse(level->_monsterFocus->_header->text).op];
    if (i > 0) continue;
    // One round of the bag: the UFO already sent, then the rest.
    ASSERT_EQ(level->ShuffleBagCalculType.Count(), size) << m.variant;
    std::map<int, int> round{{level->_monsters.front()->_calculType, 1}};
    for (int d = 1; d < size; ++d) ++round[level->ShuffleBagCalculType.Next()];
    EXPECT_EQ(round, m.counts) << m.variant;
  }
  // The first problem of a game is of each kind as often as the bag holds it.
  for (const auto& [type, n] : m.counts)
    EXPECT_NEAR(firstProblems[Sign(type)] / double(replays), n / double(size), 0.1) << m.variant << " " << Sign(type);
  EXPECT_EQ(firstProblems.size(), m.counts.size()) << m.variant << ": no other kind";
}

INSTANTIATE_TEST_SUITE_P(Variants, Level21DrawsMix,
                         ::testing::Values(Mix{"Easy", {{kAdd, 5}, {kSub, 2}, {kMul, 1}}},
                                           Mix{"Medium", {{kAdd, 4}, {kSub, 3}, {kMul, 2}}},
                                           Mix{"Hard", {{kAdd, 3}, {kSub, 3}, {kMul, 3}}},
                                           Mix{"Special", {{kAdd, 3}, {kSub, 3}, {kMul, 3}}}),
                         [](const ::testing::TestParamInfo<Mix>& p) { return std::string(p.param.variant); });

}  // namespace
