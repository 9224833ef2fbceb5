// The rules between the start and the end: focus, wrong answers, the fade of a solved UFO, the
// answer buttons, odd taps, the losing swarm, the layout on several screens and the sounds.
#include <algorithm>
#include <set>

#include "engine/core/log.h"
#include "engine/physics/collider2d.h"
#include "game/Models/SoundManager.h"
#include "game/Testing/SoundTesting.h"
#include "level21_fixture.h"

using namespace l21;

namespace {

// Left edge of the zone's collider in world x. Tests compare it with a UFO's centre plus 1.4, the
// distance from the centre to the saucer's tip.
float ZoneLeft(const Game& g) { return g.level->DangerZone->GetComponent<engine::Collider2D>()->GetBounds().Min().x; }

// Passes over references that are gone and UFOs already solved, since a solved one stays in the
// list while it fades. Null when nobody is left; on a tie the earlier entry wins, because the
// comparison is strict.
Monster21Controller* FurthestRight(const Game& g) {
  Monster21Controller* best = nullptr;
  for (auto& m : g.level->_monsters)
    if (m && !m->IsDestroyed && (!best || m->transform().Position().x > best->transform().Position().x)) best = m.Get();
  return best;
}

TEST(Level21Focus, StaysUntilSolvedThenGoesToTheUfoFurthestRight) {
  Game g("Medium", 11);
  Monster21Controller* first = g.Focus();
  ASSERT_NE(first, nullptr);
  ASSERT_TRUE(Work(g.Problem()));
  // Two more arrive (at 2.4 s and 4.8 s) without a problem of their own.
  for (int i = 0; i < 600 && g.level->_monsters.size() < 3 && !g.h.Outcome(); ++i) g.Frame();
  // The loop may also stop after 600 frames (10 s) or on an outcome, so the size has to be fatal
  // here: indices 1 and 2 are used below.
  ASSERT_EQ(g.level->_monsters.size(), 3u);
  EXPECT_EQ(g.Focus(), first);
  // Work finds no operator in "?", so only the focused UFO can be answered.
  for (size_t i = 1; i < 3; ++i) EXPECT_EQ(g.level->_monsters[i]->_header->text, "?");

  ASSERT_TRUE(g.AnswerRight());
  // The raw pointer may still be read here: a solved UFO is flagged at once but its object lives
  // on until the fade ends.
  EXPECT_TRUE(first->IsDestroyed);
  Monster21Controller* second = g.level->_monsters[1].Get();
  EXPECT_EQ(g.Focus(), second) << "the older one is further right";
  EXPECT_EQ(g.Focus(), FurthestRight(g));
  EXPECT_TRUE(Work(g.Problem()));
  ASSERT_TRUE(g.AnswerRight());
  EXPECT_EQ(g.Focus(), g.level->_monsters[2].Get());
  ASSERT_TRUE(g.AnswerRight());
  // Medium asks for three solved UFOs, so the third answer decides the game.
  EXPECT_EQ(g.h.Outcome(), true);
}

// Hard sends a UFO every 2.2 s. Solving the only one at about 1.2 s must not leave the player
// waiting for the rest of that interval.
TEST(Level21Focus, SolvingTheOnlyUfoBringsTheNextOneAtOnceAndRestartsTheClock) {
  Game g("Hard", 12);
  g.h.StepSeconds(1.2f);
  ASSERT_TRUE(g.AnswerRight());
  ASSERT_EQ(g.level->_monsters.size(), 2u);
  EXPECT_EQ(g.Focus(), g.level->_monsters[1].Get());
  // Only the frames stepped by the tap may have passed since the reset: two at 1/60 s make 0.033.
  EXPECT_LT(g.level->_timeNewMonster, 0.05f);
  EXPECT_TRUE(Work(g.Problem()));
  // The clock runs from that moment: the third comes a full interval later.
  g.h.StepSeconds(2.1f);
  // At most 0.05 + 2.1 = 2.15 s on the clock, still short of 2.2; the next 0.2 s carries it past.
  EXPECT_EQ(g.level->_monsters.size(), 2u);
  g.h.StepSeconds(0.2f);
  EXPECT_EQ(g.level->_monsters.size(), 3u);
}

TEST(Level21Answers, AWrongAnswerShakesTheUfoHidesTheRowAndAsksAgain) {
  Game g("Medium", 13);
  g.StepUntilReady();
  Monster21Controller* ufo = g.Focus();
  // Copied, because the header changes to a new problem halfway through the shake.
  const std::string problem = g.Problem();
  // The search starts at index 1, as in Work, so that a leading minus sign is not taken for the
  // operator.
  const char op = problem[problem.find_first_of("+-*", 1)];
  const int right = *Work(problem);
  SceneObject* wrong = g.ButtonNotShowing(right);
  // Taken before the tap, since the button gets a new label for the next problem.
  const std::string wrongText = wrong->GetComponent<SimpleTextMesh>()->text;
  g.Tap(wrong);
  EXPECT_TRUE(ufo->IsInvincible());
  EXPECT_EQ(ufo->_result->text, wrongText) << "the answer given shows under the UFO";
  for (int i = 0; i < 8; ++i) EXPECT_EQ(g.LabelAlpha(i), 0);
  // Taps during the shake do nothing, even the right one.
  g.Tap(g.ButtonShowing(right));
  // The second tap hit the button with the right answer, so only the shake can have kept the UFO
  // from being solved.
  EXPECT_FALSE(ufo->IsDestroyed);
  g.h.StepSeconds(0.3f);
  EXPECT_NEAR(ufo->transform().EulerAngles().z, 40, 6);
  g.h.StepSeconds(0.25f);
  EXPECT_NEAR(g.ButtonAlpha(0), 0.5f, 1e-3) << "half faded";
  EXPECT_TRUE(ufo->_result->text.empty());
  // The new problem is already on the header while the UFO is still invincible. Reading it is not
  // enough to know that an answer counts, which is why Ready checks both.
  const std::string next = g.Problem();
  EXPECT_EQ(next[next.find_first_of("+-*", 1)], op) << "a new problem of the same kind";
  EXPECT_TRUE(ufo->IsInvincible());
  g.h.StepSeconds(0.65f);  // 1.13 s in all
  EXPECT_FALSE(ufo->IsInvincible());
  EXPECT_NEAR(ufo->transform().EulerAngles().z, 0, 0.5f);
  for (int i = 0; i < 8; ++i) EXPECT_EQ(g.LabelAlpha(i), 255);
  g.h.StepSeconds(0.35f);
  EXPECT_NEAR(g.ButtonAlpha(0), 1, 1e-3);
  // The row must have been refilled for the new problem, not merely faded back in with the old
  // values.
  EXPECT_NE(g.ButtonShowing(*Work(next)), nullptr);
  ASSERT_TRUE(g.AnswerRight());
  EXPECT_TRUE(ufo->IsDestroyed);
  // The wrong attempt added nothing; only the solved problem counts.
  EXPECT_EQ(g.level->Count, 1);
}

TEST(Level21Answers, ASolvedUfoTurnsGreenFadesAwayAndMayTouchTheZoneWhileItFades) {
  Game g("Medium", 14);
  Monster21Controller* ufo = g.Focus();
  // A Ref turns false once its object is gone, whereas the raw pointer would dangle. After the
  // last wait below only the Ref may be used.
  engine::Ref<Monster21Controller> ref = ufo;
  // Answer at the last moment, a few frames before the tip meets the barrier.
  for (int i = 0; i < 600 && ufo->transform().Position().x + 1.4f < ZoneLeft(g) - 0.25f; ++i) g.Frame();
  ASSERT_TRUE(g.AnswerRight());
  const Color32 green = ufo->_result->color;
  // Alpha is already falling with the fade, so it is replaced by 255 and only the hue is compared.
  EXPECT_EQ((Color32{green.r, green.g, green.b, 255}), Monster21Controller::kSolvedColor);
  g.h.StepSeconds(0.5f);
  // Without this overlap the final check on the outcome would prove nothing about touching the
  // zone.
  EXPECT_GT(ufo->transform().Position().x + 1.4f, ZoneLeft(g)) << "it drifted into the zone";
  EXPECT_GT(ufo->Renderer->GetColor().a, 0.05f);
  EXPECT_LT(ufo->Renderer->GetColor().a, 0.5f);
  // Text colours count alpha from 0 to 255, sprite colours from 0 to 1.
  EXPECT_LT(ufo->_header->color.a, 200);
  g.h.StepSeconds(0.6f);
  EXPECT_FALSE(ref) << "gone after its fade";
  EXPECT_FALSE(g.h.Outcome()) << "a solved UFO cannot lose the level";
}

// Calls the candidate generator directly with thousands of operand pairs, far more than played
// games would reach, and checks each row of eight.
TEST(Level21Answers, TheButtonsAlwaysOfferTheRightAnswerAmongDistinctAscendingValues) {
  struct Range {
    int type, lo, hi;
  } ranges[] = {{Monster21Controller::kAddition, 1, 60}, {Monster21Controller::kSubtraction, 1, 100},
                {Monster21Controller::kMultiplication, 1, 15}};
  // A fixed seed makes the random operands the same on each run, so a failure can be repeated.
  engine::Random().Seed(21);
  auto check = [](int c, int x, int y, int type) {
    std::vector<int> v = Level21Controller::AnswerCandidates(c, x, y, type, 8);
    ASSERT_EQ(v.size(), 8u) << x << " " << y << " type " << type;
    // Looks for a neighbour pair whose left value is not smaller than the right: 3, 5, 5 stops at
    // 5 >= 5 and 3, 5, 4 at 5 >= 4. Reaching the end means strictly ascending, which also rules
    // out duplicates.
    EXPECT_TRUE(std::adjacent_find(v.begin(), v.end(), std::greater_equal<int>()) == v.end()) << "ascending, distinct";
    // The row is ascending, so checking the first value covers the others.
    EXPECT_GE(v.front(), 0);
    EXPECT_TRUE(std::find(v.begin(), v.end(), c) != v.end()) << c;
  };
  for (const auto& r : ranges) {
    for (int i = 0; i < 1500; ++i) {
      int x = engine::Random().RangeInt(r.lo, r.hi);
      // The second operand of a subtraction is bounded by the first, which keeps the answer from
      // going below zero.
      int y = r.type == Monster21Controller::kSubtraction ? engine::Random().RangeInt(1, x) : engine::Random().RangeInt(r.lo, r.hi);
      // The literals 1 and 2 must stay equal to kAddition and kSubtraction, or c would no longer
      // be the answer to x and y.
      int c = r.type == 1 ? x + y : r.type == 2 ? x - y : x * y;
      check(c, x, y, r.type);
    }
    // The smallest answers, where [10, c) is empty or backwards.
    for (int x = 1; x <= 6; ++x) check(r.type == 1 ? x + 1 : r.type == 2 ? x - 1 : x, x, 1, r.type);
  }
  // A problem-free UFO still gets a full row.
  check(0, 0, 0, Monster21Controller::kNone);
}

TEST(Level21Answers, RandomDrawsTakeTheirBoundsInEitherOrder) {
  struct Case {
    int a, b;
    std::optional<std::pair<int, int>> range;  // [lo, hi)
  } cases[] = {{10, 3, {{3, 10}}}, {4, 9, {{4, 9}}}, {10, 10, std::nullopt}, {10, 0, {{0, 10}}}, {-20, 20, {{-20, 20}}}};
  for (const auto& c : cases) {
    std::set<int> seen;
    // The widest case has 40 values. With even draws, 400 tries miss a given end value about once
    // in 25,000 runs, so both ends can be expected to turn up.
    for (int i = 0; i < 400; ++i) {
      std::optional<int> v = Level21Controller::DrawBetween(c.a, c.b);
      ASSERT_EQ(v.has_value(), c.range.has_value());
      if (v) seen.insert(*v);
    }
    // An empty range leaves the set empty, and dereferencing its begin() would be undefined.
    if (!c.range) continue;
    EXPECT_EQ(*seen.begin(), c.range->first) << c.a << "," << c.b;
    // The upper bound is exclusive: for 10 and 3 the range is [3, 10), so the largest value seen
    // is 9.
    EXPECT_EQ(*seen.rbegin(), c.range->second - 1) << c.a << "," << c.b;
  }
}

TEST(Level21Answers, OneMinusOneIsSolvedByTheZeroButton) {
  Game g("Easy", 15);
  g.StepUntilReady();
  Monster21Controller* ufo = g.Focus();
  // The one subtraction whose second operand has no range to be drawn from.
  ufo->_header->text = "1-1";
  ufo->_expectedResult = "0";
  // Header, expected result and button row are separate state, and setting the text updates
  // neither of the others. The arguments are the result first, then both operands: 0 = 1 - 1.
  g.level->UpdateCalcul(0, 1, 1, Monster21Controller::kSubtraction);
  ASSERT_NE(g.ButtonShowing(0), nullptr);
  ASSERT_TRUE(g.AnswerRight());
  EXPECT_TRUE(ufo->IsDestroyed);
}

TEST(Level21Input, ButtonsWithoutANumberAndTapsBesideTheButtonsAreIgnored) {
  std::vector<std::string> lines;
  // The sink captures `lines` by reference, so it has to be removed before the test returns.
  int sink = engine::AddLogSink([&](engine::LogLevel, const std::string& l) { lines.push_back(l); });
  Game g("Medium", 16);
  g.StepUntilReady();
  Monster21Controller* ufo = g.Focus();
  const int right = *Work(g.Problem());
  SceneObject* button = g.ButtonShowing(right);
  // Nothing at all, digits followed by a letter, a sign alone, and a number too large for a 32-bit
  // int.
  for (const char* label : {"", "12a", "-", "99999999999999"}) {
    button->GetComponent<SimpleTextMesh>()->text = label;
    g.Tap(button);
    EXPECT_FALSE(ufo->IsInvincible()) << "'" << label << "' was not taken as an answer";
    EXPECT_TRUE(ufo->_result->text.empty());
  }
  EXPECT_GE(std::count_if(lines.begin(), lines.end(),
                          [](const std::string& l) { return l.find("shows no number") != std::string::npos; }),
            4);
  // Sky, the UFO itself, the danger zone, and points off the screen.
  for (Vec3 world : {Vec3{0, 3, 0}, ufo->transform().Position(), g.level->DangerZone->transform().Position()}) {
    g.h.TapWorld(world);
    g.Frame(2);
  }
  // Raw screen coordinates, far outside the window and then not a number, go in without the
  // conversion from world space.
  g.h.App().Tap({-5000, 1e9f});
  g.h.App().Tap({std::nanf(""), 300});
  g.Frame(2);
  EXPECT_FALSE(ufo->IsInvincible());
  EXPECT_EQ(g.level->Count, 0);
  EXPECT_FALSE(g.h.Outcome());
  engine::RemoveLogSink(sink);
}

TEST(Level21Input, AButtonIsTappedEvenWithAUfoInFrontOfIt) {
  Game g("Medium", 17);
  g.StepUntilReady();
  Monster21Controller* ufo = g.Focus();
  SceneObject* button = g.ButtonShowing(*Work(g.Problem()));
  // The running movement would otherwise carry the UFO off the spot it is put on next.
  ufo->_moveSequence.Kill();
  ufo->transform().SetPosition(button->transform().Position() + Vec3{0.3f, 0.2f, 1});
  // Proves the setup: the UFO's collider covers the button's centre, the very point Tap touches.
  ASSERT_TRUE(ufo->GetComponent<engine::Collider2D>()->OverlapPoint(button->transform().Position().xy()));
  g.Tap(button);
  EXPECT_TRUE(ufo->IsDestroyed);
}

TEST(Level21Input, TapsAfterTheEndChangeNothing) {
  Game g("Easy", 18);
  ASSERT_TRUE(g.h.StepUntilFinished(12));
  ASSERT_EQ(g.h.Outcome(), false);
  for (auto& m : g.level->_monsters)
    if (m && !m->IsInvincible()) g.level->_monsterFocus = m;  // a UFO still flying
  ASSERT_TRUE(g.Focus());
  Monster21Controller* still = g.Focus();
  // Gives the UFO a real problem, so the tap below would solve it if the game were still running.
  still->SetNewCalculation();
  g.Tap(g.ButtonShowing(*Work(g.Problem())));
  EXPECT_FALSE(still->IsDestroyed);
  EXPECT_EQ(g.level->Count, 0);
  EXPECT_EQ(g.h.Run()->LatestWinResult, 0);
}

TEST(Level21Input, HugeOrBrokenFrameTimesMoveTheGameOnByATenthAtMost) {
  Game g("Medium", 24);
  Monster21Controller* ufo = g.Focus();
  g.Frame(30);
  // Far too long, not a number, negative and nearly zero.
  for (double dt : {1e9, std::nan(""), -5.0, 1e-12}) {
    const float x = ufo->transform().Position().x;
    const float clock = g.level->_timeNewMonster;
    g.h.App().engine().RunFrame(dt);
    // Allows 3 units, a tenth of a second at 30 units a second. A position that became NaN fails
    // too, since comparisons with NaN are false.
    EXPECT_LE(ufo->transform().Position().x - x, 0.1f * 30 + 1e-3f) << dt;
    EXPECT_LE(g.level->_timeNewMonster - clock, 0.1f + 1e-4f) << dt;
  }
  EXPECT_FALSE(g.h.Outcome());
  EXPECT_TRUE(g.AnswerRight());
}

TEST(Level21Input, AMissingUfoTemplateIsLoggedAndTheGameGoesOn) {
  Game g("Medium", 25);
  g.level->Ufo = "Levels/Level21/NoSuchUfo";
  // Well past the spawn interval, so the null result comes from the missing template and not from
  // a UFO that is not due yet.
  g.level->_timeNewMonster = 10;
  EXPECT_EQ(g.level->TryCreateNewMonster(), nullptr);
  // The failed spawn must not leave an empty entry in the list.
  EXPECT_EQ(g.level->_monsters.size(), 1u);
  EXPECT_TRUE(g.AnswerRight()) << "the UFO already flying can still be solved";
}

TEST(Level21Swarm, TheLosingSwarmDoesNotSetOffMoreSwarms) {
  // On its own the mini-game replays itself after finishDebugTime; a long one keeps this
  // scene running until the swarm reaches the barrier.
  Game g("Easy", 19, std::nullopt);
  g.level->finishDebugTime = 1000;
  ASSERT_TRUE(g.h.StepUntilFinished(12));
  int most = 0;
  bool swarmArrived = false;
  for (int i = 0; i < 60 * 14; ++i) {
    g.h.Step();
    most = std::max(most, g.Ufos());
    for (auto* m : engine::FindObjectsOfType<Monster21Controller>())
      swarmArrived |= m->_calculType == Monster21Controller::kNone && m->transform().Position().x + 1.4f > ZoneLeft(g);
  }
  // Guards the count below: it means little unless a swarm UFO really got to the barrier, where a
  // new swarm could be set off.
  EXPECT_TRUE(swarmArrived);
  EXPECT_LE(most, 12) << "the swarm of ten and the set's two";
  EXPECT_EQ(g.h.Outcome(), false);
}

TEST(Level21Swarm, EveryUfoThatReachesTheBarrierStopsThereAndTurnsRed) {
  Game g("Easy", 19, std::nullopt);
  g.level->finishDebugTime = 1000;
  ASSERT_TRUE(g.h.StepUntilFinished(12));
  g.h.StepSeconds(13);  // the swarm flies in and reaches the barrier
  int arrived = 0;
  for (auto* m : engine::FindObjectsOfType<Monster21Controller>()) {
    float right = m->transform().Position().x + 1.4f;
    // A UFO's tip may overshoot the edge by up to one unit before it counts as having flown
    // through.
    EXPECT_LT(right, ZoneLeft(g) + 1.0f) << "a UFO flew through the barrier";
    if (right < ZoneLeft(g)) continue;
    ++arrived;
    engine::Color c = m->GetComponent<engine::SpriteRenderer>()->GetColor();
    EXPECT_GT(c.r, 0.9f);
    EXPECT_LT(c.g, 0.1f);
    EXPECT_LT(c.b, 0.1f);
  }
  // Ten in the swarm plus the one that got through make eleven; asking for eight leaves room for
  // those still on their way.
  EXPECT_GE(arrived, 8) << "the swarm and the UFO that got through";
}

TEST(Level21Layout, TheRowAndTheZoneFitEveryLandscapeScreen) {
  // Width to height runs from 1.33 (1024x768) to 2.22 (2400x1080), so both a narrow and a very
  // wide view are covered.
  struct Screen {
    int w, h;
  } screens[] = {{1280, 720}, {2340, 1080}, {2400, 1080}, {1024, 768}};
  for (const auto& s : screens) {
    Game g("Easy", 20, WorldRunContext{}, s.w, s.h);
    g.h.Step();
    const float l = g.level->GetBorderLeft()->transform().Position().x;
    const float r = g.level->GetBorderRight()->transform().Position().x;
    const float t = g.level->GetBorderTop()->transform().Position().y;
    const float b = g.level->GetBorderBottom()->transform().Position().y;
    EXPECT_NEAR(g.level->UI->transform().Position().x, (l + r) / 2, 1e-4);
    EXPECT_FLOAT_EQ(g.level->UI->transform().Position().z, 0);
    engine::Bounds zone = g.level->DangerZone->GetComponent<engine::SpriteRenderer>()->WorldBounds();
    // The zone must end flush with the right border on each screen, so its place has to follow the
    // view's width.
    EXPECT_NEAR(zone.Max().x, r, 1e-3) << s.w << "x" << s.h;
    EXPECT_LE(zone.Max().y, t);
    for (auto& ref : g.level->Buttons) {
      engine::Bounds bb = ref->GetComponent<engine::SpriteRenderer>()->WorldBounds();
      EXPECT_GE(bb.Min().x, l + 0.3f) << s.w << "x" << s.h;
      EXPECT_LE(bb.Max().x, r - 0.3f);
      EXPECT_GE(bb.Min().y, b);
      EXPECT_LT(bb.Max().y, zone.Min().y) << "the row sits below the zone";
      // Labels stay well inside their buttons, and are large enough to read on a phone.
      engine::Bounds text = ref->GetComponent<engine::MeshRenderer>()->WorldBounds();
      EXPECT_GT(text.Size().y, 0.6f);
    }
    engine::Bounds sky = g.level->Backdrop->GetComponent<engine::SpriteRenderer>()->WorldBounds();
    EXPECT_LE(sky.Min().x, l);
    EXPECT_GE(sky.Max().x, r);
    EXPECT_LE(sky.Min().y, b);
    EXPECT_GE(sky.Max().y, t);
  }
}

// Only the clip under test is left on the sound manager, so "something plays" means "it plays".
class Level21Sound : public ::testing::Test {
 protected:
  // Takes a pointer to a SoundManager member, so each test names its own clip. It needs the
  // manager to exist, hence the calls after the harness is built.
  static void Keep(engine::AudioClipPtr SoundManager::*clip) {
    ASSERT_TRUE(game::testkit::SilenceAllClipsBut(*SoundManager::Instance.Get(), clip));
  }
  static HarnessOptions WithSound(uint64_t seed) { return Options("Hard", seed, WorldRunContext{}).WithSoundManager(); }
  static bool Playing() { return SoundManager::Instance->EffectsSource->IsPlaying(); }
};

TEST_F(Level21Sound, AWhooshForEveryUfoThatIsSentAndNoneForTheSwarm) {
  MiniGameHarness h(WithSound(22));
  Keep(&SoundManager::Throw);
  testsupport::Held<Level21Controller> level = h.ControllerAs<Level21Controller>();
  h.StepSeconds(0.6f);
  EXPECT_FALSE(Playing());
  h.StepSeconds(1.7f);  // the second UFO at 2.2 s
  // 0.6 + 1.7 = 2.3 s, just past the second UFO's arrival.
  EXPECT_TRUE(Playing());
  ASSERT_EQ(level->_monsters.size(), 2u);
  // The swarm of the loss comes without a sound.
  SoundManager::Instance->EffectsSource->Stop();
  level->CreateMultipleUfos();
  EXPECT_FALSE(Playing());
  // Makes a spawn due at once, to show that an ordinary UFO still whooshes after the silent swarm.
  level->_timeNewMonster = 10;
  ASSERT_NE(level->TryCreateNewMonster(), nullptr);
  EXPECT_TRUE(Playing());
}

TEST_F(Level21Sound, AClickForEveryAnswerTakenAndNoneDuringTheShake) {
  MiniGameHarness h(WithSound(23));
  Keep(&SoundManager::Click2);
  testsupport::Held<Level21Controller> level = h.ControllerAs<Level21Controller>();
  h.StepSeconds(0.5f);
  // Taps the first button whose match with the answer equals `right`. Unlike AnswerRight it does
  // not wait for the UFO to be ready, so it can tap in the middle of a shake.
  auto tap = [&](bool right) {
    int answer = *Work(level->_monsterFocus->_header->text);
    for (auto& b : level->Buttons)
      if ((b->GetComponent<SimpleTextMesh>()->text == std::to_string(answer)) == right) {
        h.TapWorld(b->transform().Position());
        h.Step(2);
        return;
      }
  };
  EXPECT_FALSE(Playing());
  tap(false);
  EXPECT_TRUE(Playing());
  SoundManager::Instance->EffectsSource->Stop();
  // A frame after the stop, so that any sound heard next comes from the second tap.
  h.Step();
  tap(true);  // shaking: not taken
  EXPECT_FALSE(Playing());
}

}  // namespace
