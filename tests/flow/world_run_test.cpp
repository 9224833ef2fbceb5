// World runs through the screen between mini-games: stars won, lives lost, the three endings,
// records, and what is saved.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "engine/render/sprite_renderer.h"
#include "engine/render/text_label.h"
#include "flow_fixture.h"
#include "game/CutScenes/CutSceneTutorialTransition.h"
#include "game/Levels/LevelManagement2.h"
#include "game/Levels/LevelScenes.h"
#include "game/Models/GameDataHelper.h"

using namespace game;

namespace {

const std::vector<std::string> kEleven = {"Level01", "Level02", "Level03", "Level05", "Level07", "Level08",
                                          "Level12", "Level20", "Level27", "Level28", "Level45"};

// The game with stand-ins for the mini-games and for the hub, starting on the transition
// scene as a world button would.
std::unique_ptr<engine::HeadlessApp> StartRun(const std::function<LevelManagement2*()>& makeRun,
                                              std::vector<std::string> levels, uint64_t seed = 1) {
  // The order matters: the app must exist before makeRun creates its object in it, and the run
  // must be complete before the transition scene loads and reads it. The pointer makeRun returns
  // is dropped here, since later code finds the run by type.
  auto app = flow::MakeApp("LoaderProbe", std::move(levels), seed);
  app->engine().RegisterScene("Story", flow::BuildLoaderProbe);
  makeRun();
  app->engine().LoadSceneNow(BaseController::CutSceneTutorialTransitionName);
  return app;
}

// Looked up afresh at each call, so no pointer is held across scene changes; the result is null
// when there is no run.
LevelManagement2* TheRun() { return engine::FindObjectOfType<LevelManagement2>(); }

// Three stars are needed and the list has three entries, so a single loss already rules out
// completion. WLW ends with two stars and lives left, because no mini-game remains. LLL uses up
// the list and the lives at the same moment, and the lost-lives ending must win.
TEST(WorldRun, ShortStarWorldEndsWhenItsListIsUsedUp) {
  struct Case {
    const char* results;
    size_t played;
    bool runnerLeaves;  // the list was used up; otherwise the lives were
  } cases[] = {
      {"WLW", 3, true},
      {"LLW", 3, true},
      {"LLL", 3, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.results);
    auto app = StartRun([] { return LevelManagement2::CreateStarRun(false, 3, {"Level29", "Level31", "Level32"}, "1", 0); },
                        {"Level29", "Level31", "Level32"});
    flow::Played p = flow::PlayRun(*app, c.results);
    EXPECT_EQ(p.end, "Story");
    // The list is compared whole, so the order counts as well as the number of games.
    EXPECT_EQ(p.games, (std::vector<std::string>{"Level29", "Level31", "Level32"}));
    // The runner's exit takes more than four seconds; a lost run goes home after the heart.
    if (c.runnerLeaves) EXPECT_GT(p.lastVisitFrames, 4 * 60);
    else EXPECT_LT(p.lastVisitFrames, 2 * 60);
    // Reaching the end of the list is not completion: even WLW, with two stars of three, must
    // leave the world out of the save.
    EXPECT_FALSE(GameDataHelper::LoadFile().CompletedWorlds.Contains("1"));
  }
}

// LWWLWWWWW reaches its seventh win in game nine with one life left, while WLWLWWL loses its third
// life in game seven with only four stars.
TEST(WorldRun, BigWorldEndsAtTheSeventhWinOrTheThirdLoss) {
  struct Case {
    const char* results;
    size_t played;
    bool completed;
  } cases[] = {
      {"WWWWWWW", 7, true},
      {"LWWLWWWWW", 9, true},
      {"WLWLWWL", 7, false},
      {"LLL", 3, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.results);
    auto app = StartRun([] { return LevelManagement2::CreateStarRun(true, 7, kEleven, "2", 3); }, kEleven);
    // Each case gets its own app and must start from empty progress: the last two expect world "2"
    // to be absent although the first two have saved it.
    flow::Played p = flow::PlayRun(*app, c.results);
    EXPECT_EQ(p.end, "Story");
    ASSERT_EQ(p.games.size(), c.played);
    // Played in the list's order.
    for (size_t i = 0; i < p.games.size(); ++i) EXPECT_EQ(p.games[i], kEleven[i]);
    GameData saved = GameDataHelper::LoadFile();
    EXPECT_EQ(saved.CompletedWorlds.Contains("2"), c.completed);
    // Both sides are booleans, so a failed run must also leave the last successful world at
    // something other than "2".
    EXPECT_EQ(saved.LastSuccessfulWorld == std::optional<std::string>("2"), c.completed);
  }
}

TEST(WorldRun, EndingRunGoesOnToItsNextScene) {
  auto app = StartRun([] { return LevelManagement2::CreateEndingRun(true, 1, {"Level54"}, "7", "Ending2"); },
                      {"Level54"});
  app->engine().RegisterScene("Ending2", flow::BuildLoaderProbe);
  // Naming "Ending2" as the stop scene makes PlayRun return there; otherwise it would go on
  // looking for the hub.
  flow::Played p = flow::PlayRun(*app, "W", nullptr, "Ending2");
  EXPECT_EQ(p.end, "Ending2");
  EXPECT_TRUE(GameDataHelper::LoadFile().CompletedWorlds.Contains("7"));
}

TEST(WorldRun, ACompletedEndingRunGoesOnToTheEnding) {
  auto app = StartRun([] { return LevelManagement2::CreateEndingRun(true, 1, {"Level54"}, "7", "Ending2"); },
                      {"Level54"});
  flow::PlayRun(*app, "W");  // the ending keeps playing: the run's player just stops there
  // The active scene is checked rather than the returned end, because this run never comes back to
  // the hub.
  EXPECT_EQ(flow::ActiveScene(), "Ending2");
  EXPECT_TRUE(GameDataHelper::LoadFile().CompletedWorlds.Contains("7"));
}

TEST(WorldRun, ARunWhoseNextSceneIsMissingFallsBackToTheHub) {
  auto app = StartRun([] { return LevelManagement2::CreateEndingRun(true, 1, {"Level54"}, "7", "NoSuchEnding"); },
                      {"Level54"});
  // The catcher has to be in place before the run is played, as the message is logged during the
  // last transition.
  flow::LogCatcher log;
  flow::Played p = flow::PlayRun(*app, "W");
  EXPECT_EQ(p.end, "Story");
  // Arriving at the hub is not enough: the log must also name the scene that could not be loaded.
  EXPECT_TRUE(log.Contains("'NoSuchEnding' is not in the game"));
}

TEST(WorldRun, StoryMiniGameNotBuiltYetSendsTheRunHome) {
  // A mini-game of the story that has no scene yet, after one that is played.
  std::string missing;
  // The first name without a scene is picked at run time, so the test needs no change as
  // mini-games are added, and it skips itself once none is left.
  for (const std::string& scene : kEleven)
    if (!game::FindMiniGame(scene)) {
      missing = scene;
      break;
    }
  if (missing.empty()) GTEST_SKIP() << "every mini-game of the list has its scene";
  auto app = StartRun([&] { return LevelManagement2::CreateStarRun(true, 7, {"Level01", missing}, "2", 3); },
                      {"Level01"});
  flow::LogCatcher log;
  flow::Played p = flow::PlayRun(*app, "W");
  EXPECT_EQ(p.games, std::vector<std::string>{"Level01"});
  EXPECT_EQ(p.end, "Story");
  EXPECT_TRUE(log.Contains("'" + missing + "' is not in the game"));
  // The transition holds time at scale 0 during its wipe, so the early way home must set it back
  // to 1 or the hub would stand still.
  EXPECT_EQ(engine::Time::TimeScale(), 1);
}

// Record runs: one life, the same one-entry list again after every win, the best kept only
// when beaten.
struct RecordCase {
  // Becomes part of the test's name, where gtest accepts only letters, digits and underscores.
  const char* name;
  int savedBefore;         // 0 = none
  // False scores the run by its number of wins; true takes the score reported by the last
  // mini-game instead.
  bool fromOneGame;
  const char* results;
  int lastScore;           // the score the last mini-game reports
  // The number shown on the screen at the end; it is also the stored record when saved is true.
  // With 6 stored and 4 reported, the screen shows 4 and the record stays 6.
  int expectedScore;
  bool saved;
};

class RecordRun : public ::testing::TestWithParam<RecordCase> {};

TEST_P(RecordRun, KeepsTheBestScoreOnlyWhenBeaten) {
  const RecordCase& c = GetParam();
  auto app = flow::MakeApp("LoaderProbe", {"Level21"});
  app->engine().RegisterScene("Story", flow::BuildLoaderProbe);
  // Zero means no record, so nothing is written and the run starts from a save without an entry.
  if (c.savedBefore) GameDataHelper::SaveRecord("math", c.savedBefore);
  // Read after the old record is stored, so it is the exact state that a run without a new best
  // must leave behind.
  const GameData before = GameDataHelper::LoadFile();
  LevelManagement2::CreateRecordRun(true, {"Level21"}, "math", c.savedBefore, true, c.fromOneGame);
  app->engine().LoadSceneNow(BaseController::CutSceneTutorialTransitionName);

  std::string results = c.results;
  int last = c.lastScore;
  size_t n = results.size();
  // Watch the score label of the last visit before the hub replaces it.
  std::string shown;
  engine::Color shownColor;
  flow::Played p;
  // One result is played per call, stopping at the transition each time, so that after the last
  // game the screen is still there to be inspected. Only the last game reports a score; the
  // earlier ones report 0.
  for (size_t k = 0; k < n; ++k) {
    flow::Played one = flow::PlayRun(*app, std::string(1, results[k]), [&](int) { return k + 1 == n ? last : 0; },
                                     BaseController::CutSceneTutorialTransitionName);
    p.games.insert(p.games.end(), one.games.begin(), one.games.end());
  }
  // The wipe holds time for 0.8 s, then the highlight takes half a second.
  app->Step(48 + 40);
  // 48 frames cover the 0.8 seconds of the wipe and 30 the highlight, which leaves ten to spare.
  engine::Ref<CutSceneTutorialTransition> screen = engine::FindObjectOfType<CutSceneTutorialTransition>();
  ASSERT_TRUE(screen);
  ASSERT_NE(screen->ScoreLabel(), nullptr);
  // Text and colour are copied out now, because the label goes away with its scene when the hub
  // loads.
  shown = screen->ScoreLabel()->Text();
  shownColor = screen->ScoreLabel()->GetColor();
  // The empty result list plays no further game and just lets the screen finish its way to the
  // hub.
  flow::Played rest = flow::PlayRun(*app, "");
  EXPECT_EQ(rest.end, "Story");

  EXPECT_EQ(p.games, std::vector<std::string>(n, "Level21"));
  EXPECT_EQ(shown, std::to_string(c.expectedScore));
  // A new best turns gold.
  EXPECT_EQ(shownColor.b < 0.5f, c.saved);
  GameData saved = GameDataHelper::LoadFile();
  std::optional<int> record = saved.Records ? saved.Records->TryGetValue("math") : std::nullopt;
  if (c.saved) EXPECT_EQ(record, c.expectedScore);
  else EXPECT_EQ(saved, before);  // not even rewritten with the same value
  // A record run completes nothing.
  EXPECT_FALSE(saved.CompletedWorlds.Contains("math"));
}

// The cases sit around the strict comparison: 3 against 3 saves nothing, 3 against 2 does. With
// its own score, WWL stores the 9 reported by the lost game and not the two wins.
INSTANTIATE_TEST_SUITE_P(
    Cases, RecordRun,
    ::testing::Values(RecordCase{"WinsCountedFirstRecord", 0, false, "WWWL", 0, 3, true},
                      RecordCase{"WinsCountedEqualSavesNothing", 3, false, "WWWL", 0, 3, false},
                      RecordCase{"WinsCountedBeaten", 2, false, "WWWL", 0, 3, true},
                      RecordCase{"OwnScoreBeaten", 6, true, "WWL", 9, 9, true},
                      RecordCase{"OwnScoreLower", 6, true, "WWL", 4, 4, false},
                      RecordCase{"LostAtOnceScoresNothing", 0, false, "L", 0, 0, false}),
    [](const auto& p) { return std::string(p.param.name); });

// Star i of n stands at (i - (n - 1) / 2) times ten degrees, so the fan is symmetric: for seven
// stars, index 0 gives -3 * 10 = -30 and index 3 gives 0. StarAngle returns radians, hence the
// conversion.
TEST(WorldRun, StarFanSpansTenDegreeSteps) {
  auto deg = [](int i, int n) { return CutSceneTutorialTransition::StarAngle(i, n) * 180 / std::numbers::pi_v<float>; };
  EXPECT_NEAR(deg(0, 7), -30, 1e-4);
  EXPECT_NEAR(deg(6, 7), 30, 1e-4);
  EXPECT_NEAR(deg(3, 7), 0, 1e-4);
  EXPECT_NEAR(deg(0, 3), -10, 1e-4);
  EXPECT_NEAR(deg(2, 3), 10, 1e-4);
  EXPECT_NEAR(deg(0, 1), 0, 1e-4);

  // On screen: a circle of radius 4 about the origin, the single star straight above.
  auto app = StartRun([] { return LevelManagement2::CreateStarRun(true, 1, {"Level54"}, "x", 0); }, {"Level54"});
  app->Step(30);
  engine::Ref<CutSceneTutorialTransition> screen = engine::FindObjectOfType<CutSceneTutorialTransition>();
  ASSERT_TRUE(screen);
  ASSERT_EQ(screen->_stars.size(), 1u);
  ASSERT_TRUE(screen->_stars[0]);
  engine::Vec3 p = screen->_stars[0]->transform().Position();
  // Angle 0 therefore points up and not along the x axis.
  EXPECT_NEAR(p.x, 0, 1e-4);
  EXPECT_NEAR(p.y, 4, 1e-4);
}

// A record run has one life and no stars to collect, so the first heart moves to x = 0, the other
// two are switched off and the fan stays empty.
TEST(WorldRun, OneHeartStandsInTheMiddle) {
  auto app = StartRun([] { return LevelManagement2::CreateRecordRun(true, {"Level21"}, "math", 0, true, true); },
                      {"Level21"});
  app->Step(60);
  engine::Ref<CutSceneTutorialTransition> screen = engine::FindObjectOfType<CutSceneTutorialTransition>();
  ASSERT_TRUE(screen);
  EXPECT_NEAR(screen->Heart0->transform().Position().x, 0, 1e-4);
  EXPECT_TRUE(screen->Heart0->sceneObject().ActiveInHierarchy());
  EXPECT_FALSE(screen->Heart1->sceneObject().ActiveInHierarchy());
  EXPECT_FALSE(screen->Heart2->sceneObject().ActiveInHierarchy());
  EXPECT_EQ(screen->_stars.size(), 0u);
}

TEST(WorldRun, LostLivesStayGreyAndTheActiveHeartTurnsOver) {
  auto app = StartRun(
      [] {
        // The fields are set before the scene loads, as if a mini-game had just been lost. Lives
        // is still 2 here: the screen itself takes the life away while it plays the loss.
        LevelManagement2* run = LevelManagement2::CreateStarRun(true, 7, kEleven, "2", 3);
        run->Index = 4;
        run->Lives = 2;
        run->NumberStarswin = 1;
        run->LatestResult = false;
        return run;
      },
      kEleven);
  // Frozen until the wipe would have passed: nothing moves at time scale 0.
  engine::Time::SetTimeScale(0);
  app->Step(30);
  engine::Ref<CutSceneTutorialTransition> screen = engine::FindObjectOfType<CutSceneTutorialTransition>();
  ASSERT_TRUE(screen);
  ASSERT_GE(screen->_stars.size(), 2u);
  // Hearts go from the highest index down: Heart2 was lost earlier, Heart1 is about to go and
  // Heart0 must stay untouched.
  EXPECT_EQ(screen->Heart2->GetColor(), CutSceneTutorialTransition::_disabledColor);
  EXPECT_EQ(screen->Heart1->GetColor(), engine::Color::White());
  EXPECT_EQ(screen->_stars[0]->GetColor(), engine::Color::White());
  EXPECT_NE(screen->_stars[1]->GetColor(), engine::Color::White());
  engine::Time::SetTimeScale(1);
  app->Step(80);
  ASSERT_TRUE(screen) << "a lost life with lives left stays on this screen";
  EXPECT_NEAR(screen->Heart1->GetColor().r, CutSceneTutorialTransition::_disabledColor.r, 1e-4);
  // A negative x scale shows that the heart has turned over to its mirrored side.
  EXPECT_LT(screen->Heart1->transform().LocalScale().x, 0);
  ASSERT_NE(TheRun(), nullptr);
  EXPECT_EQ(TheRun()->Lives, 1);
  EXPECT_EQ(screen->Heart0->GetColor(), engine::Color::White());
}

}  // namespace
