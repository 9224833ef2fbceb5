// The rules every mini-game keeps, checked against every registered mini-game and each of its
// declared variants: a mini-game is covered the moment it is in the registry.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "game/Attributes/TimeResultAttribute.h"
#include "game/Levels/LevelRegistry.h"
#include "game/Levels/LevelScenes.h"
#include "game/Testing/LogCapture.h"
#include "game/Testing/MiniGameHarness.h"
#include "game/Testing/RandomPlayer.h"
#include "pilots.h"

namespace {

using namespace game;
using engine::Time;
using engine::Vec3;

// Runs the same set of rules over each declared variant of each registered mini-game: binding,
// pause and resume, the way home, a single end, odd frame times and the time limit. The lists of
// variants are built from the registry and become the parameters of the suites, so a new entry
// needs no new test here. A test loads its variant through a MiniGameHarness inside a world run,
// drives it by taps, keys, a random player or a pilot, and reads the controller, the run and the
// harness's events. Time scale is shared state that the pause tests change on purpose.
struct Variant {
  std::string scene, method;
  friend void PrintTo(const Variant& v, std::ostream* os) { *os << v.scene << "." << v.method; }
};

std::vector<Variant> AllVariants() {
  std::vector<Variant> out;
  for (const MiniGameEntry& m : MiniGames())
    for (const VariantDeclaration& v : GetLevelVariants(m.scene)) out.push_back({std::string(m.scene), v.method});
  return out;
}

// Declared ahead of their bodies because VariantsWithALimit below already uses both.
TimeResult DeclaredTime(const Variant& v);
bool HasLimit(const TimeResult& t);

// Splits the variants in two by HasLimit, so a variant is in exactly one of the lists for true and
// for false.
std::vector<Variant> VariantsWithALimit(bool limit) {
  std::vector<Variant> out;
  for (const Variant& v : AllVariants())
    if (HasLimit(DeclaredTime(v)) == limit) out.push_back(v);
  return out;
}

// Scene and method together keep the names apart when two mini-games have a variant of the same
// name.
std::string Name(const ::testing::TestParamInfo<Variant>& info) { return info.param.scene + "_" + info.param.method; }

// The time result in force for a variant: its own, else the level's.
TimeResult DeclaredTime(const Variant& v) {
  for (const VariantDeclaration& d : GetLevelVariants(v.scene))
    if (d.method == v.method && d.attribute.TimeResult) return *d.attribute.TimeResult;
  const Level* level = GetLevelInformation(v.scene);
  // Without a result on the variant or the level, a default TimeResult stands in, so callers need
  // no check for a missing one.
  return level && level->TimeResult ? *level->TimeResult : TimeResult{};
}

// Both zero and kNoTimeLimit count as no limit: 5 s gives true, 0 gives false.
bool HasLimit(const TimeResult& t) { return t.AllowedTime > 0 && t.AllowedTime < kNoTimeLimit; }

Difficulty DeclaredDifficulty(const Variant& v) {
  for (const VariantDeclaration& d : GetLevelVariants(v.scene))
    if (d.method == v.method) return d.attribute.LevelDifficulty;
  return Difficulty::Easy;
}

class MiniGameContract : public ::testing::TestWithParam<Variant> {
 protected:
  HarnessOptions Options(uint64_t seed = 5) const {
    // The world run is what gives the harness a LevelManagement2, which the tests of the end read
    // through Run().
    return HarnessOptions::For(GetParam().scene).WithVariant(GetParam().method).WithSeed(seed).InWorldRun();
  }
  static int Finishes(const MiniGameHarness& h) {
    int n = 0;
    // rfind with position 0 matches only at the start of the text, so this adds 1 for an event
    // that begins with the words and 0 for others.
    for (const std::string& e : h.Events()) n += e.rfind("finished with ", 0) == 0;
    return n;
  }
  static bool FiniteScene() {
    for (const auto& o : engine::Engine::Get().Objects()) {
      Vec3 p = o->transform().Position();
      // One NaN or infinite coordinate is enough to fail. NaN would slip through ordinary range
      // checks, since comparisons with it are false.
      if (!std::isfinite(p.x) || !std::isfinite(p.y) || !std::isfinite(p.z)) return false;
    }
    return true;
  }
  // The menu button's picture once it has faded in, in screen pixels, and whether all of it is
  // on the screen.
  static Vec3 MenuButtonCentre(MiniGameHarness& h, bool* onScreen) {
    BaseLevelController* c = h.Controller();
    *onScreen = false;
    // Leaves onScreen false and returns the origin, so a caller has to check that the button
    // exists before it trusts the point.
    if (!c || !c->_menuObject) return {};
    auto* sprite = c->_menuObject->GetComponentInChildren<engine::SpriteRenderer>(true);
    engine::Camera* cam = engine::Camera::Main();
    if (!sprite || !cam) return {};
    engine::Bounds b = sprite->WorldBounds();
    float halfW = cam->HalfWidth(), halfH = cam->OrthographicSize();
    // The view is measured around the camera's own position, so a camera that has moved is judged
    // correctly. The 1e-3 margin forgives rounding at the edges.
    Vec3 at = cam->transform().Position();
    *onScreen = b.Min().x >= at.x - halfW - 1e-3f && b.Max().x <= at.x + halfW + 1e-3f &&
                b.Min().y >= at.y - halfH - 1e-3f && b.Max().y <= at.y + halfH + 1e-3f;
    // The centre is in world units, which TapWorld takes as they are.
    return b.center;
  }
  static void TapNamed(MiniGameHarness& h, const std::string& name) {
    engine::SceneObject* o = engine::Find(name);
    // A fatal check in a helper ends only the helper. The calling test goes on, and its own checks
    // then fail too.
    ASSERT_NE(o, nullptr) << "no " << name;
    h.TapWorld(o->transform().Position());
    h.Step(2);
  }
};

TEST_P(MiniGameContract, VariantsBind) {
  // Set up before the harness, so that messages logged while the scene loads are caught as well.
  testkit::LogCapture log;
  MiniGameHarness h(Options());
  ASSERT_TRUE(h.SceneLoaded());
  ASSERT_NE(h.Controller(), nullptr);
  EXPECT_EQ(h.ChosenVariant(), GetParam().method);
  EXPECT_EQ(log.Count("but has no such variant"), 0);
  EXPECT_EQ(log.Count("has no declared variant"), 0);
  EXPECT_EQ(log.Count("has no variant"), 0);
}

TEST_P(MiniGameContract, MenuButtonIsTappableWhereItIsDrawnAndPauses) {
  MiniGameHarness h(Options());
  h.StepSeconds(1.5f);
  // Some variants can be over within 1.5 s without any input, and then there is no game left to
  // pause.
  if (h.Outcome()) GTEST_SKIP() << "ended by its own rules before the menu button was in place";
  if (!h.Controller()->DisplayPause()) {
    EXPECT_FALSE(h.Controller()->_menuObject) << "a menu button on a mini-game that shows none";
    GTEST_SKIP() << "shows no menu button";
  }
  bool onScreen = false;
  Vec3 centre = MenuButtonCentre(h, &onScreen);
  ASSERT_TRUE(h.Controller()->_menuObject) << "no menu button after 1.5 s";
  EXPECT_TRUE(onScreen) << "the menu button is not wholly on the screen";

  // A scale other than 1 shows that resume restores the earlier value: one that simply set 1 would
  // fail the check below.
  Time::SetTimeScale(0.5f);
  h.TapWorld(centre);
  h.Step(2);
  BaseLevelController* c = h.Controller();
  ASSERT_TRUE(c->IsPause()) << "a tap on the menu button did not pause";
  EXPECT_EQ(Time::TimeScale(), 0);
  double frozen = Time::TimeSinceLevelLoad();
  h.StepSeconds(1);
  // The time can be compared exactly, because with a scale of 0 nothing is added to it during the
  // 1 s of frames.
  EXPECT_EQ(Time::TimeSinceLevelLoad(), frozen) << "game time ran during the pause";

  TapNamed(h, BaseLevelController::PlayButtonName);
  EXPECT_FALSE(c->IsPause());
  EXPECT_EQ(Time::TimeScale(), 0.5f) << "resume did not bring back the time scale of before the pause";
  h.StepSeconds(0.5f);
  EXPECT_GT(Time::TimeSinceLevelLoad(), frozen) << "the game did not go on after resume";
}

TEST_P(MiniGameContract, HomeButtonReturnsToTheHub) {
  MiniGameHarness h(Options());
  h.StepSeconds(1.5f);
  if (h.Outcome()) GTEST_SKIP() << "ended by its own rules before the menu button was in place";
  bool onScreen = false;
  Time::SetTimeScale(0.5f);
  if (h.Controller()->DisplayPause()) {
    h.TapWorld(MenuButtonCentre(h, &onScreen));
    h.Step(2);
  } else {
    // Without a menu button the pause is the Escape key's (a phone's back button).
    h.Key(engine::Keys::Escape, true);
    h.Step();
    h.Key(engine::Keys::Escape, false);
    h.Step();
  }
  ASSERT_TRUE(h.Controller() && h.Controller()->IsPause());
  TapNamed(h, BaseLevelController::HouseButtonName);
  h.Step(3);
  EXPECT_EQ(engine::Engine::Get().ActiveSceneName(), "Story");
  EXPECT_EQ(Time::TimeScale(), 0.5f);
  // The trip home keeps the 0.5, as just checked, so normal speed has to be set by hand.
  Time::SetTimeScale(1);
}

TEST_P(MiniGameContract, TapsAndKeysAfterTheEndChangeNothing) {
  MiniGameHarness h(Options());
  h.StepSeconds(1.5f);
  BaseLevelController* c = h.Controller();
  // A game that has not ended by itself is ended here as a loss, so the rest of the test has an
  // outcome to guard in either case.
  if (!h.Outcome()) c->Finish(false, 3);
  h.Step();
  ASSERT_TRUE(h.Outcome());
  // The result, the count and the run's latest values are copied now and compared after the taps
  // and keys, so that any late change shows.
  const bool result = *h.Outcome();
  const int count = c->Count;
  LevelManagement2* run = h.Run();
  ASSERT_NE(run, nullptr);
  const auto latest = run->LatestResult;
  const int latestWin = run->LatestWinResult;

  engine::Camera* cam = engine::Camera::Main();
  float halfW = cam->HalfWidth(), halfH = cam->OrthographicSize();
  const std::string scene = engine::Engine::Get().ActiveSceneName();
  // Eight rounds of three frames, each with 15 taps spread over the view out to 90 % of its half
  // width and height. Keys go down in even rounds and up in odd ones, so both edges are tried. A
  // change of scene ends the loop.
  for (int i = 0; i < 8 && engine::Engine::Get().ActiveSceneName() == scene; ++i) {
    for (float x : {-0.9f, -0.45f, 0.f, 0.45f, 0.9f})
      for (float y : {-0.9f, 0.f, 0.9f}) h.TapWorld({x * halfW, y * halfH, 0});
    for (engine::Key k : {engine::Keys::Escape, engine::Keys::A, engine::Keys::D, engine::Keys::Left, engine::Keys::Right})
      h.Key(k, i % 2 == 0);
    h.Step(3);
    EXPECT_FALSE(c->IsPause()) << "paused after the end";
  }
  EXPECT_EQ(c->FinishSuccess, result);
  EXPECT_EQ(c->Count, count);
  EXPECT_EQ(run->LatestResult, latest);
  EXPECT_EQ(run->LatestWinResult, latestWin);
  EXPECT_EQ(Finishes(h), 1);
}

TEST_P(MiniGameContract, HugeAndZeroFrameTimesBreakNothing) {
  testkit::LogCapture log;
  MiniGameHarness h(Options());
  testkit::RandomPlayer player(h, 11);
  // A second of random play first, so that the odd frames hit a game already in motion.
  for (int i = 0; i < 60; ++i) {
    player.Act();
    h.Step();
  }
  double before = Time::TimeSinceLevelLoad();
  for (int i = 0; i < 30; ++i) h.App().StepWith(0);
  EXPECT_EQ(Time::TimeSinceLevelLoad(), before) << "game time moved in zero-length frames";
  // A long hitch, an hour, time running backwards, not a number, and a value that fits a double
  // but is far beyond a float. A position spoiled by one of them would tend to stay spoiled, so
  // the scene is checked after each.
  for (double dt : {5.0, 3600.0, -1.0, std::numeric_limits<double>::quiet_NaN(), 1e300}) {
    player.Act();
    h.App().StepWith(dt);
    EXPECT_TRUE(FiniteScene()) << "a position went non-finite after a frame of " << dt << " s";
  }
  // Two more seconds of normal play show that the game still runs after those frames.
  for (int i = 0; i < 120 && !h.Outcome(); ++i) {
    player.Act();
    h.Step();
  }
  EXPECT_TRUE(FiniteScene());
  // At most one, not exactly one: the game may still be running here.
  EXPECT_LE(Finishes(h), 1);
  // The last captured line goes into the message, with an empty text in its place when nothing was
  // logged.
  EXPECT_EQ(log.Errors(), 0) << (log.lines.empty() ? std::string() : log.lines.back());
}

// The same rules, split by whether the variant declares a time limit.
class TimedMiniGameContract : public MiniGameContract {};
// A class of its own although it adds nothing, because GoogleTest ties a list of parameters to a
// suite, and a suite to its class. Tests written for the base class do not run again under this
// one.
class UntimedMiniGameContract : public MiniGameContract {};

TEST_P(TimedMiniGameContract, DeclaredTimeLimitEndsWithTheDeclaredResult) {
  TimeResult declared = DeclaredTime(GetParam());
  MiniGameHarness h(Options());
  // An idle player: only the clock can end the game at the limit.
  h.StepUntilFinished(declared.AllowedTime + 0.5f);
  ASSERT_TRUE(h.Outcome()) << "still running after the declared " << declared.AllowedTime << " s";
  bool byTime = false;
  // The event names the scene, and only an exact match counts as an end by the clock.
  for (const std::string& e : h.Events()) byTime |= e == "time is up in " + GetParam().scene;
  // An idle player can also lose or win by the game's own rules. The declared result says nothing
  // about such an end, so it is not compared.
  if (!byTime) GTEST_SKIP() << "ended by its own rules before the limit";
  EXPECT_EQ(*h.Outcome(), declared.IsSuccessAfterTimeElapsed);
}

TEST_P(UntimedMiniGameContract, TheClockAloneNeverEndsIt) {
  MiniGameHarness h(Options());
  EXPECT_EQ(h.Controller()->GetTimeToPlayBeforeElappsedTimeReached(), kNoTimeLimit);
  h.StepUntilFinished(40);
  // The game may well end within the 40 s by its own rules, so the test looks for the clock's
  // event and not for an outcome.
  for (const std::string& e : h.Events()) EXPECT_NE(e, "time is up in " + GetParam().scene);
}

// After the end: the world run has the outcome, and until the next scene (and over it) there is
// one end and one trip to the transition scene, whatever the player goes on doing.
void ExpectOneEnd(MiniGameHarness& h, testkit::RandomPlayer& player, const std::string& scene, uint64_t seed) {
  LevelManagement2* run = h.Run();
  ASSERT_NE(run, nullptr);
  EXPECT_EQ(run->LatestResult, h.Outcome());
  int loads = 0;
  std::string was = scene;
  // Up to 240 frames, or 4 s, of further random play while the scene gives way to the next.
  for (int i = 0; i < 240; ++i) {
    player.Act();
    h.Step();
    std::string now = engine::Engine::Get().ActiveSceneName();
    if (now != was && now == BaseController::CutSceneTutorialTransitionName) ++loads;
    was = now;
    // The first change of scene ends the loop. The count of loads is thus 1 when that change led
    // to the transition scene, and 0 when it led elsewhere or did not come in time.
    if (now != scene) break;
  }
  int finishes = 0;
  for (const std::string& e : h.Events()) finishes += e.rfind("finished with ", 0) == 0;
  EXPECT_EQ(finishes, 1) << "seed " << seed;
  EXPECT_EQ(loads, 1) << "seed " << seed;
}

TEST_P(MiniGameContract, TheEndComesOnceAndReachesTheWorldRun) {
  const std::string scene = GetParam().scene;
  for (uint64_t seed : {1, 2, 3}) {
    MiniGameHarness h(Options(seed));
    testkit::RandomPlayer player(h, seed);
    // 3600 frames are a minute of play for each seed. The first seed whose game ends is enough,
    // and the others are then not tried.
    for (int i = 0; i < 60 * 60 && !h.Outcome(); ++i) {
      player.Act();
      h.Step();
    }
    if (!h.Outcome()) continue;  // random play did not end it in a minute
    ExpectOneEnd(h, player, scene, seed);
    return;
  }
  // Where random play ends nothing, the mini-game's winning player does (not in Special
  // variants, which a perfect player may play for ever).
  pilots::Pilot pilot = pilots::WinnerFor(scene);
  if (pilot && DeclaredDifficulty(GetParam()) != Difficulty::Special) {
    MiniGameHarness h(Options(4));
    // The pilot only brings the game to its end. This player takes over afterwards, to press on
    // when nothing may count any more.
    testkit::RandomPlayer player(h, 4);
    for (int i = 0; i < 60 * 90 && !h.Outcome(); ++i) {
      pilot(h.App());
      h.Step();
    }
    ASSERT_TRUE(h.Outcome()) << "its winning player did not end it in 90 s";
    ExpectOneEnd(h, player, scene, 4);
    return;
  }
  GTEST_SKIP() << "random play ended no game in a minute";
}

// A variant runs in this suite and in exactly one of the next two, depending on its time limit.
INSTANTIATE_TEST_SUITE_P(Registered, MiniGameContract, ::testing::ValuesIn(AllVariants()), Name);
INSTANTIATE_TEST_SUITE_P(Registered, TimedMiniGameContract, ::testing::ValuesIn(VariantsWithALimit(true)), Name);
INSTANTIATE_TEST_SUITE_P(Registered, UntimedMiniGameContract, ::testing::ValuesIn(VariantsWithALimit(false)), Name);
// Until a mini-game with a time limit (or one without) is registered.
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(TimedMiniGameContract);
// Either list can be empty, and GoogleTest would otherwise report a parameterized suite without
// cases as a failure.
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(UntimedMiniGameContract);

}  // namespace
