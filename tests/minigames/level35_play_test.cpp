// Every variant played to its end: a right tap wins, a wrong one or none loses, the count runs
// and can be skipped, and the signs take taps from the very first frame.
#include <cmath>
#include <set>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collider2d.h"
#include "game/Models/SoundManager.h"
#include "game/Testing/SoundTesting.h"
#include "level35_fixture.h"

using namespace l35;

namespace {

// None stands for a game in which nothing is tapped, so the bars run out.
enum class Answer { Right, Wrong, None };

// Pairs a way of answering with the result that both the harness and the world run must report.
struct EndCase {
  Answer answer;
  bool won;
};
const EndCase kEnds[] = {{Answer::Right, true}, {Answer::Wrong, false}, {Answer::None, false}};

}  // namespace

TEST(Level35Play, EveryVariantEndsAsAnsweredAndTheRunHearsIt) {
  for (const char* variant : kVariants) {
    for (const EndCase& e : kEnds) {
      for (uint64_t seed : {1, 2, 3}) {
        // A fresh game for each answer and seed, nine per variant, so no state carries over from
        // one ending to the next.
        Game g(variant, seed);
        ASSERT_EQ(g.h.ChosenVariant(), variant);
        // The herds must match the drawn counts, because the totals and the right answer are
        // judged by those counts further down.
        ASSERT_EQ(g.level->_lefts.size(), static_cast<size_t>(g.level->_left));
        ASSERT_EQ(g.level->_rights.size(), static_cast<size_t>(g.level->_right));
        g.h.StepSeconds(3);  // the signs are in, the bars draining
        TextLabel* ok = g.Right();
        // For None this stays null, so no tap is sent and no sign equals it in the loop below.
        TextLabel* tapped = e.answer == Answer::Right ? ok : e.answer == Answer::Wrong ? g.Wrong() : nullptr;
        if (tapped) g.Tap(tapped);
        ASSERT_TRUE(g.h.StepUntilFinished(40)) << variant;
        EXPECT_EQ(g.h.Outcome(), e.won) << variant << " seed " << seed;
        ASSERT_NE(g.h.Run(), nullptr);
        EXPECT_EQ(g.h.Run()->LatestResult, e.won);
        float ended = engine::Time::TimeSinceLevelLoad();
        if (e.answer == Answer::None) {
          EXPECT_GT(ended, 12.3f) << "the bars are the only limit";
        }

        // The right sign is enlarged; the others turn black or shrink away as the answer was.
        EXPECT_NEAR(g.Scale(ok), 1.5f, 1e-3) << variant;
        for (TextLabel* s : g.Signs()) {
          if (s == ok) continue;
          // Third means neither right nor tapped. It only tells signs apart after a wrong answer;
          // in the other two cases it is true for both remaining signs.
          bool third = s != tapped;
          if (e.answer == Answer::Right) {
            EXPECT_NEAR(g.Scale(s), 0, 1e-3);
          } else if (e.answer == Answer::Wrong) {
            // After a wrong answer the tapped sign turns black at full size, while the third
            // shrinks to nothing without turning black.
            EXPECT_EQ(g.IsBlack(s), !third);
            EXPECT_NEAR(g.Scale(s), third ? 0 : 1, 1e-3);
          } else {
            EXPECT_TRUE(g.IsBlack(s));
            EXPECT_NEAR(g.Scale(s), 1, 1e-3);
          }
        }
        // Totals at the right sign's height, in its colour.
        EXPECT_EQ(g.level->ResultLeft->Text(), std::to_string(g.level->_left));
        EXPECT_EQ(g.level->ResultRight->Text(), std::to_string(g.level->_right));
        EXPECT_NEAR(g.level->ResultLeft->transform().Position().y,
                    Level35Controller::Holder(ok)->transform().Position().y, 1e-4);
        EXPECT_NEAR(g.level->ResultRight->GetColor().r, g.level->SceneColor(ok).r, 1e-3);
        // Full alpha at the moment the game ends means the total is completely visible by then.
        EXPECT_NEAR(g.level->ResultRight->GetColor().a, 1, 1e-3);
      }
    }
  }
}

TEST(Level35Play, TheCountNumbersEachHerdTopToBottomInItsColour) {
  Game g("Medium", 7);
  g.h.StepSeconds(2);
  g.Tap(g.Right());
  // Lets the game take in the tap before the positions are sampled, so the last walking step is
  // not mistaken for movement during the count.
  g.h.Step();
  // Nobody walks once the count has begun.
  std::vector<Vec3> before;
  for (auto& u : g.level->_lefts) before.push_back(u->transform().Position());
  g.h.StepSeconds(0.5f);
  for (size_t i = 0; i < before.size(); ++i)
    EXPECT_LT(Vec3::Distance(before[i], g.level->_lefts[i]->transform().Position()), 1e-4);
  ASSERT_TRUE(g.h.StepUntilFinished(20));
  auto labels = g.CountLabels();
  ASSERT_EQ(labels.size(), static_cast<size_t>(g.level->_left + g.level->_right));
  // Multisets keep duplicates, so a number handed out twice in one herd shows up as a count of 2.
  std::multiset<std::string> left, right;
  // Holds the smallest negated height, which belongs to the highest unit: heights 2 and -1 give -2
  // and 1, and -2 wins.
  float lastY = 1e9f;
  for (TextLabel* l : labels) {
    bool onLeft = l->transform().Position().x < 0;
    EXPECT_NEAR(l->GetColor().b, g.level->SceneColor(onLeft ? g.level->Superior.Get() : g.level->Inferior.Get()).b, 1e-3);
    (onLeft ? left : right).insert(l->Text());
    EXPECT_NEAR(l->FontSize(), 12, 1e-3);
  }
  // Together with the label total above, this leaves no room for stray numbers: herds of 3 and 5
  // make 8 labels, used up by 1 to 3 and 1 to 5.
  for (int i = 1; i <= g.level->_left; ++i) EXPECT_EQ(left.count(std::to_string(i)), 1u) << i;
  for (int i = 1; i <= g.level->_right; ++i) EXPECT_EQ(right.count(std::to_string(i)), 1u) << i;
  // "1" goes on the highest unit of the left herd.
  for (auto& u : g.level->_lefts) lastY = std::min(lastY, -u->transform().Position().y);
  for (TextLabel* l : labels)
    if (l->Text() == "1" && l->transform().Position().x < 0) {
      EXPECT_NEAR(-l->transform().Position().y, lastY, 1e-3);
    }
}

TEST(Level35Play, EveryCountedUnitIsHeardAsItsNumberAppears) {
  Game g("Hard1", 8);
  SoundManager* sm = CreateSoundManagerObject()->GetComponent<SoundManager>();
  std::vector<int16_t> blip(441, 8000);  // 10 ms: every hit starts afresh
  // With the other clips silenced, a sound on the effects source can be put down to the hit.
  ASSERT_TRUE(testkit::SilenceAllClipsBut(*sm, &SoundManager::Hit, engine::AudioClip::FromPcm16("blip", 44100, 1, blip)));
  g.h.StepSeconds(2.5f);
  g.Tap(g.Right());
  int heard = 0;
  bool was = false;
  // The time bound keeps a count that never finishes from hanging the test.
  while (!g.h.Outcome() && engine::Time::TimeSinceLevelLoad() < 30) {
    g.h.Step();
    bool now = sm->EffectsSource->IsPlaying();
    // Counts only the change from silent to playing. The 10 ms clip is shorter than a frame of
    // about 17 ms, so hits in separate frames are told apart.
    if (now && !was) {
      ++heard;
      EXPECT_EQ(g.CountLabels().size(), static_cast<size_t>(heard)) << "a hit for each new number";
    }
    was = now;
  }
  // Catches units numbered silently, which the check inside the loop would not notice if no sound
  // followed.
  EXPECT_EQ(heard, g.level->_left + g.level->_right);
}

TEST(Level35Play, ATapDuringTheCountEndsAtOnceWithTheDecidedResult) {
  for (bool right : {true, false}) {
    Game g("Special", 3);  // the biggest herds: the longest count
    g.h.StepSeconds(2.5f);
    g.Tap(right ? g.Right() : g.Wrong());
    g.h.StepSeconds(0.5f);
    ASSERT_FALSE(g.h.Outcome().has_value()) << "still counting";
    g.h.TapWorld({-5, -3, 0});  // anywhere
    g.h.Step(2);
    // An empty outcome equals neither true nor false, so this also proves that the game has ended.
    EXPECT_EQ(g.h.Outcome(), right);
    // Skipping shortens the wait, not the count: every unit still gets its number.
    EXPECT_EQ(g.CountLabels().size(), static_cast<size_t>(g.level->_left + g.level->_right));
  }
}

TEST(Level35Play, SignsTakeTapsBeforeTheyHaveAppeared) {
  for (const char* variant : {"Easy", "Hard3"}) {
    // No frame is stepped before the tap, which is what keeps the signs at scale 0.
    Game g(variant, 5);
    TextLabel* ok = g.Right();
    ASSERT_NEAR(g.Scale(ok), 0, 1e-6) << "still invisible";
    // The hit area stays in the physics at its full size while the glyph is at scale 0.
    auto* area = Level35Controller::Holder(ok)->GetComponent<engine::Collider2D>();
    ASSERT_NE(area, nullptr);
    EXPECT_TRUE(area->InWorld());
    EXPECT_GT(area->GetBounds().Size().x, 1);
    g.Tap(ok);
    ASSERT_TRUE(g.h.StepUntilFinished(30));
    EXPECT_EQ(g.h.Outcome(), true) << variant;
  }
}

TEST(Level35Play, TapsOffTheSignsChangeNothing) {
  Game g("Easy", 2);
  g.h.StepSeconds(3);
  Unit35Controller* unit = g.level->_lefts.front().Get();
  g.h.TapWorld(unit->transform().Position());
  g.h.TapWorld({0, 1.25f, 0});  // the path between two signs
  g.h.TapWorld({-100, 100, 0});  // off the screen
  g.h.Step(2);
  // The flag would be set by an accepted answer even while the outcome is still open, so both are
  // checked.
  EXPECT_FALSE(g.level->_hasClick);
  EXPECT_FALSE(g.h.Outcome().has_value());
}

TEST(Level35Play, TheHerdsWanderButStayInTheirHalvesOnEveryShape) {
  // Width over height is about 1.78, 1.33 and 2.22, from nearly square to very wide.
  const int shapes[][2] = {{1280, 720}, {1024, 768}, {2400, 1080}};
  for (auto& s : shapes) {
    Game g("Special", 11, s[0], s[1]);
    float left = g.level->GetBorderLeft()->transform().Position().x;
    float right = g.level->GetBorderRight()->transform().Position().x;
    float top = g.level->GetBorderTop()->transform().Position().y;
    float bottom = g.level->GetBorderBottom()->transform().Position().y;
    float midL = g.level->MiddleLeftBorder->transform().Position().x;
    float midR = g.level->MiddleRightBorder->transform().Position().x;
    std::vector<Vec3> start;
    for (auto& u : g.level->_lefts) start.push_back(u->transform().Position());
    // Up to 720 frames, twelve seconds at 60 a second, with no taps; it stops early if the
    // answering phase closes.
    for (int f = 0; f < 12 * 60 && !g.level->_hasClick; ++f) {
      g.h.Step();
      for (auto& u : g.level->_lefts) {
        Vec3 p = u->transform().Position();
        ASSERT_GT(p.x, left) << s[0];
        ASSERT_LT(p.x, midL) << s[0];
        ASSERT_GT(p.y, bottom);
        ASSERT_LT(p.y, top);
      }
      for (auto& u : g.level->_rights) {
        Vec3 p = u->transform().Position();
        ASSERT_GT(p.x, midR) << s[0];
        ASSERT_LT(p.x, right) << s[0];
        ASSERT_GT(p.y, bottom);
        ASSERT_LT(p.y, top);
      }
    }
    int moved = 0;
    // Measures the distance from the start, not the path walked, so a unit that came back counts
    // as still. The integer half means that of 9 units at least 5 must have moved.
    for (size_t i = 0; i < start.size(); ++i) moved += Vec3::Distance(start[i], g.level->_lefts[i]->transform().Position()) > 1;
    EXPECT_GT(moved, static_cast<int>(start.size()) / 2) << "a herd wanders";
  }
}
