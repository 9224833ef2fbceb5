// Every variant played to its end: the right number wins, a wrong one loses, no answer waits
// for ever; the cover falls and lifts on time, and the count numbers only the asked kind.
#include <algorithm>
#include <map>

#include "engine/physics/collider2d.h"
#include "game/Models/SoundManager.h"
#include "game/Testing/SoundTesting.h"
#include "level53_fixture.h"
#include "tests/support/recorded_haptics.h"

using namespace l53;

namespace {

// Each comparison adds 0 or 1. The total covers everything recorded so far, so a caller takes it
// before and after an event and compares the two.
int LightImpacts(const engine::RecordingHaptics& r) {
  int n = 0;
  for (const auto& c : r.calls)
    n += c.call == engine::RecordingHaptics::Call::Haptic && c.type == engine::HapticType::LightImpact;
  return n;
}

}  // namespace

// Plays 4 variants, each with a right and a wrong answer on 3 seeds: 24 games. The count is
// checked after losses too, because it numbers the asked animals whichever button was tapped.
TEST(Level53Play, EveryVariantIsWonByTheRightNumberAndLostByAWrongOneAndTheRunHearsIt) {
  for (const char* variant : kVariants) {
    for (bool right : {true, false}) {
      for (uint64_t seed : {1, 2, 3}) {
        SCOPED_TRACE(std::string(variant) + (right ? " right" : " wrong") + " seed " + std::to_string(seed));
        Game g(variant, seed);
        ASSERT_EQ(g.h.ChosenVariant(), variant);
        // The wait adds up to 7.2 s. A tap sent earlier could find its button not up yet and would
        // be ignored.
        g.h.StepSeconds(kQuestionIn);
        ASSERT_FALSE(g.h.Outcome().has_value());
        g.Tap(right ? g.Right() : g.Wrong());
        ASSERT_TRUE(g.h.StepUntilFinished(20));
        EXPECT_EQ(g.h.Outcome(), right);
        ASSERT_NE(g.h.Run(), nullptr);
        EXPECT_EQ(g.h.Run()->LatestResult, right);

        // Every asked animal numbered once, 1 to n, on the animal; nobody else.
        std::vector<TextLabel*> labels = g.CountLabels();
        ASSERT_EQ(static_cast<int>(labels.size()), g.Right());
        std::vector<int> numbers;
        for (TextLabel* l : labels) {
          numbers.push_back(std::stoi(l->Text()));
          EXPECT_GT(l->FontSize(), 0) << "growing";
          const Vec3 p = l->transform().Position();
          // Compares x and y but not z, so a label may be drawn at another depth than its animal.
          bool onAsked = std::any_of(g.level->_correctObjects.begin(), g.level->_correctObjects.end(), [&](auto& a) {
            return a && std::abs(a->transform().Position().x - p.x) < 1e-4f && std::abs(a->transform().Position().y - p.y) < 1e-4f;
          });
          EXPECT_TRUE(onAsked) << "label " << l->Text();
        }
        // The labels come in no promised order, so they are sorted first. With the size already
        // checked, 1, 2, 3 passes for three animals, while 1, 1, 3 fails at the second place.
        std::sort(numbers.begin(), numbers.end());
        for (int i = 0; i < g.Right(); ++i) EXPECT_EQ(numbers[static_cast<size_t>(i)], i + 1);
        // The other kinds are dimmed, the asked one is not.
        for (auto& a : g.level->_notCorrectObjects) EXPECT_NEAR(g.Alpha(a.Get()), 0.45f, 1e-4);
        for (auto& a : g.level->_correctObjects) EXPECT_NEAR(g.Alpha(a.Get()), 1, 1e-4);
      }
    }
  }
}

// 90 s is far beyond the 7.2 s the question needs, so a hidden time limit on the answer would show
// up here.
TEST(Level53Play, WithoutAnAnswerTheQuestionWaitsAndNothingEnds) {
  Game g("Hard", 4);
  g.h.StepSeconds(90);
  EXPECT_FALSE(g.h.Outcome().has_value());
  EXPECT_FALSE(g.level->IsFinish());
  for (auto& b : g.level->Buttons) {
    EXPECT_TRUE(b->ActiveInHierarchy());
    EXPECT_NEAR(g.Alpha(b.Get()), 1, 1e-4);
  }
  EXPECT_TRUE(g.CountLabels().empty());
}

TEST(Level53Play, TheViewingTimeThenTheCoverThenTheQuestionInTheAskedColour) {
  Game g("Medium", 5);
  SceneObject* black = g.level->BlackBackgroundResult.Get();
  // Half of the 4.4 s viewing time. The tolerance of 25 leaves room for a few frames of drift
  // around 500.
  g.h.StepSeconds(2.2f);
  EXPECT_NEAR(g.level->Time->transform().LocalScale().x, 500, 25) << "half the bar at half the time";
  EXPECT_NEAR(g.Alpha(black), 0, 1e-4);
  for (SceneObject* a : g.Animals()) EXPECT_NE(a->GetComponent<Walk53Controller>(), nullptr);

  // 2.2 + 2.3 = 4.5 s, just past the 4.4 s of viewing, so the bar is empty.
  g.h.StepSeconds(2.3f);  // 4.5 s
  EXPECT_NEAR(g.level->Time->transform().LocalScale().x, 0, 1e-3);
  g.h.Step();
  // Keeps where each animal stopped. The same objects are compared at the end, after they have
  // been hidden and shown again.
  std::map<SceneObject*, Vec3> stood;
  for (SceneObject* a : g.Animals()) {
    EXPECT_EQ(a->GetComponent<Walk53Controller>(), nullptr) << "walks no more";
    EXPECT_EQ(a->GetComponent<engine::BoxCollider2D>(), nullptr) << "takes no taps, bumps nobody";
    stood[a] = a->transform().Position();
  }
  // Above 0 but below 0.2 means the cover fades in gradually: a cover that appeared at once would
  // fail the upper bound.
  EXPECT_GT(g.Alpha(black), 0);
  EXPECT_LT(g.Alpha(black), 0.2f);
  EXPECT_FALSE(g.level->_correctResult->ActiveInHierarchy());

  g.h.StepSeconds(1.0f);  // 5.5 s: the question is up, the first buttons coming
  EXPECT_TRUE(g.level->_correctResult->ActiveInHierarchy());
  // The first button is up and the last is not, which proves that they come one after another.
  EXPECT_TRUE(g.level->Buttons.front()->ActiveInHierarchy());
  EXPECT_FALSE(g.level->Buttons.back()->ActiveInHierarchy());
  for (SceneObject* other : {g.level->CatResult.Get(), g.level->DogResult.Get(), g.level->ElephantResult.Get()})
    if (other != g.level->_correctResult.Get()) {
      EXPECT_FALSE(other->ActiveInHierarchy());
    }

  // Now at about 7.5 s, past the 7.2 s by which the last button has faded in.
  g.h.StepSeconds(2.0f);
  EXPECT_NEAR(g.Alpha(black), 1, 1e-4);
  // Nothing under the opaque cover is drawn; all of it is back for the count.
  for (SceneObject* a : g.Animals()) EXPECT_FALSE(a->ActiveInHierarchy());
  for (auto& o : g.level->UnderCover) EXPECT_FALSE(o->ActiveInHierarchy()) << o->Name();
  // ColorOf returns an alpha of 0, so the whole colour can't be compared with a button that has
  // faded in. Red and blue are checked against it and alpha is checked against 1.
  const engine::Color asked = Level53Controller::ColorOf(g.level->_correctKind);
  for (auto& b : g.level->Buttons) {
    auto* face = b->GetComponentInChildren<engine::SpriteRenderer>();
    EXPECT_NEAR(face->GetColor().r, asked.r, 1e-4);
    EXPECT_NEAR(face->GetColor().b, asked.b, 1e-4);
    EXPECT_NEAR(face->GetColor().a, 1, 1e-4);
  }
  g.Tap(g.Right());
  ASSERT_TRUE(g.h.StepUntilFinished(20));
  EXPECT_NEAR(g.Alpha(black), 0, 1e-4) << "lifted for the count";
  for (SceneObject* a : g.Animals()) EXPECT_TRUE(a->ActiveInHierarchy());
  for (auto& o : g.level->UnderCover) EXPECT_TRUE(o->ActiveInHierarchy()) << o->Name();
  // Checked only after the finish, so it covers the whole time from the end of the walk, through
  // the cover, to the end of the count.
  for (auto& [a, p] : stood) {
    EXPECT_NEAR(a->transform().Position().x, p.x, 1e-4) << "stood still under the cover";
    EXPECT_NEAR(a->transform().Position().y, p.y, 1e-4);
  }
}

TEST(Level53Play, OnlyTheFirstAnswerCountsAndTapsBeforeTheButtonsOrOffThemDoNothing) {
  // Declared before the game so that it is in place from the game's first frame and outlives it.
  testsupport::RecordedHaptics recorded;
  Game g("Easy", 6, 1280, 720, true);
  // Needs the sound manager, which is why the game above is made with its last argument true.
  game::testkit::Ears hits(*SoundManager::Instance, &SoundManager::Hit);
  ASSERT_TRUE(hits.ok);
  // Listens after every single step, at 60 steps a second, where StepSeconds would run many frames
  // between two listens. A call with 0.1 makes 6 steps.
  auto listen = [&](float seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
      g.h.Step();
      hits.Listen();
    }
  };
  // While the animals walk: on an animal, on the lawn, where a button will be.
  g.h.StepSeconds(1);
  g.h.TapWorld(g.Animals().front()->transform().Position());
  g.h.TapWorld({0, 0, 0});
  // The button can be found by name before it is shown, so this taps the very place where the
  // right answer will later be.
  g.h.TapWorld(g.Button(g.Right())->transform().Position());
  listen(kQuestionIn - 1);
  EXPECT_FALSE(g.level->_isFinish);
  // -1 stands for no answer yet; after an answer the field holds the tapped number.
  EXPECT_EQ(g.level->_correctCountClick, -1);
  // On the question picture: no number there.
  g.h.TapWorld(g.level->_correctResult->transform().Position());
  g.h.Step();
  EXPECT_FALSE(g.level->_isFinish);

  // Taken just before the answer, so that buzzes from earlier in the game don't enter the sums
  // below.
  const int before = LightImpacts(*recorded.calls);
  g.Tap(g.Wrong());
  g.h.Step();
  EXPECT_TRUE(g.level->_isFinish);
  EXPECT_EQ(LightImpacts(*recorded.calls), before + 1) << "one buzz for the answer";
  // The right number is tapped on two separate frames after the wrong one, so a game that took the
  // latest answer would end as a win.
  g.Tap(g.Right());
  g.h.Step();
  g.Tap(g.Right());
  while (!g.h.Outcome()) listen(0.1f);
  EXPECT_EQ(g.h.Outcome(), false) << "the second tap changed nothing";
  EXPECT_EQ(g.level->_correctCountClick, g.Wrong());
  EXPECT_EQ(static_cast<int>(g.CountLabels().size()), g.Right()) << "counted once";
  EXPECT_EQ(hits.heard, g.Right()) << "one knock an animal counted";
  // One buzz for the answer and one for each animal counted. With 3 animals the tap is on 4, and
  // the total rises by 1 + 3 = 4.
  EXPECT_EQ(LightImpacts(*recorded.calls), before + 1 + g.Right());
}

TEST(Level53Play, TheCountGoesInReadingOrderFromTheTop) {
  Game g("Hard", 8);
  g.h.StepSeconds(kQuestionIn);
  g.Tap(g.Right());
  std::vector<Vec3> labelled;  // where each number appeared, in the order it appeared
  while (!g.h.Outcome()) {
    g.h.Step();
    for (TextLabel* l : g.CountLabels()) {
      const int n = std::stoi(l->Text());
      // Takes a label only when it carries the next number due: with two places stored, only 3 is
      // added. Labels already seen are skipped on later frames, so each position is stored once.
      if (n == static_cast<int>(labelled.size()) + 1) labelled.push_back(l->transform().Position());
    }
    // Ends the test if the game never finishes, since the loop has no other limit.
    ASSERT_LT(engine::Time::TimeSinceLevelLoad(), 60);
  }
  ASSERT_EQ(static_cast<int>(labelled.size()), g.Right());
  for (size_t i = 1; i < labelled.size(); ++i) {
    const Vec3 a = labelled[i - 1], b = labelled[i];
    // A higher y comes first, and at the same y the smaller x. Animals share a row only when their
    // y is exactly equal; the slightest difference decides the order by height.
    EXPECT_TRUE(a.y > b.y || (a.y == b.y && a.x < b.x)) << "number " << i << " then " << i + 1;
  }
}
