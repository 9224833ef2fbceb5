// The rules of world runs and the hub that every world relies on: a completed world is saved
// before anything is shown, world "1" keeps its order, the story stops open one after the
// other, and the music comes down again for the next mini-game.
#include <gtest/gtest.h>

#include <set>

#include "flow_fixture.h"
#include "game/CutScenes/CutSceneTutorialTransition.h"
#include "game/CutScenes/Story.h"
#include "game/Levels/LevelManagement2.h"
#include "game/Models/SoundManager.h"

using namespace game;

namespace {

const std::vector<std::string> kWorld1 = {"Level29", "Level31", "Level32"};

// The game with stand-ins for the mini-games and the hub, on the screen between mini-games
// of a run just created, as a world button leaves it.
std::unique_ptr<engine::HeadlessApp> StartRun(const std::function<void()>& makeRun, std::vector<std::string> levels) {
  auto app = flow::MakeApp("LoaderProbe", std::move(levels));
  app->engine().RegisterScene("Story", flow::BuildLoaderProbe);
  makeRun();
  app->engine().LoadSceneNow(BaseController::CutSceneTutorialTransitionName);
  return app;
}

Story* Hub() { return engine::FindObjectOfType<Story>(); }

TEST(WorldRules, ACompletedWorldIsSavedBeforeTheCelebrationPlays) {
  auto app = StartRun([] { LevelManagement2::CreateStarRun(false, 3, kWorld1, "1", 0); }, kWorld1);
  for (int game = 0; game < 3; ++game)
    flow::PlayRun(*app, "W", nullptr, BaseController::CutSceneTutorialTransitionName);
  ASSERT_EQ(flow::ActiveScene(), BaseController::CutSceneTutorialTransitionName);
  app->Step();  // the screen's first frame
  engine::Ref<CutSceneTutorialTransition> screen = engine::FindObjectOfType<CutSceneTutorialTransition>();
  ASSERT_TRUE(screen && screen->Runner);
  engine::Vec3 runnerAt = screen->Runner->transform().Position();
  ASSERT_EQ(engine::Time::TimeScale(), 0) << "the wipe still covers the screen";
  // A player who quits now, before the runner has taken a step, keeps the world.
  GameData saved = GameDataHelper::LoadFile();
  EXPECT_TRUE(saved.CompletedWorlds.Contains("1"));
  EXPECT_EQ(saved.LastSuccessfulWorld, std::optional<std::string>("1"));
  EXPECT_EQ(screen->Runner->transform().Position(), runnerAt);
}

TEST(WorldRules, WorldOnePlaysItsListInOrderWhileTheBigWorldsShuffle) {
  auto app = flow::MakeDevice(true, kWorld1);
  flow::SeedProgress({"0"});
  std::set<std::vector<std::string>> bigOrders;
  for (int visit = 0; visit < 8; ++visit) {
    engine::Engine::Get().LoadSceneNow("Story");
    app->Step();
    ASSERT_NE(Hub(), nullptr);
    EXPECT_EQ(Hub()->World1, kWorld1) << "visit " << visit;
    bigOrders.insert(Hub()->World2);
  }
  EXPECT_GT(bigOrders.size(), 1u) << "the hub's draws do change between visits";

  Hub()->Choose("1");
  app->Step();
  engine::Ref<LevelManagement2> run = engine::FindObjectOfType<LevelManagement2>();
  ASSERT_TRUE(run);
  EXPECT_EQ(run->World, kWorld1);
  EXPECT_EQ(run->ShuffleBagWorld, nullptr);
  flow::Played p = flow::PlayRun(*app, "WWW");
  EXPECT_EQ(p.games, kWorld1);
}

bool OpenOnHub(const std::string& key) {
  ButtonUi* b = Hub() ? Hub()->FindButton(key) : nullptr;
  if (!b || !b->sceneObject().ActiveInHierarchy()) return false;
  auto* collider = b->sceneObject().GetComponent<engine::Collider2D>();
  return !collider || collider->Enabled();
}

TEST(WorldRules, EachStoryStopOpensExactlyWhenTheOneBeforeIsCompleted) {
  struct Case {
    bool gyroscope;
    const char* completed;  // story keys, one character each
    const char* open;
  };
  std::vector<Case> cases;
  // With a gyroscope the road runs from the tilt help "0" to the boss "7".
  static const char* const kRoad[] = {"",       "0",       "01",       "012",     "0123",
                                      "01234",  "012345",  "0123456",  "01234567"};
  for (int n = 0; n < 8; ++n) cases.push_back({true, kRoad[n], kRoad[n + 1]});
  cases.push_back({true, "01234567", "01234567"});
  // Without one it starts at the touch help "3"; the tilt help waits for world "5".
  const Case noGyroscope[] = {
      {false, "", "3"},          {false, "3", "34"},         {false, "34", "345"},
      {false, "345", "03456"},   {false, "3450", "013456"},  {false, "34501", "0123456"},
      {false, "3456", "034567"}, {false, "345012", "0123456"},
  };
  cases.insert(cases.end(), std::begin(noGyroscope), std::end(noGyroscope));

  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.gyroscope ? "gyroscope" : "no gyroscope") + ", completed \"" + c.completed + "\"");
    auto app = flow::MakeDevice(c.gyroscope);
    std::vector<std::string> completed;
    for (const char* k = c.completed; *k; ++k) completed.emplace_back(1, *k);
    flow::SeedProgress(completed);
    engine::Engine::Get().LoadSceneNow("Story");
    app->Step();
    std::string open;
    for (char k = '0'; k <= '7'; ++k)
      if (OpenOnHub(std::string(1, k))) open += k;
    EXPECT_EQ(open, c.open);
  }
}

TEST(WorldRules, TheMusicComesDownAgainForTheNextMiniGameOfARun) {
  auto app = StartRun([] { LevelManagement2::CreateStarRun(true, 7, {"Level29", "Level31", "Level32"}, "2", 3); }, kWorld1);
  SoundManager* sm = CreateSoundManagerObject()->GetComponent<SoundManager>();
  ASSERT_NE(sm, nullptr);
  sm->PlayIntro();
  flow::Played first = flow::PlayRun(*app, "W", nullptr, "Level31");
  ASSERT_EQ(first.end, "Level31");
  engine::Ref<engine::AudioSource> music = sm->MusicSource;
  ASSERT_TRUE(music);
  // The first mini-game's end has brought the music up; the second plays under it.
  app->Step(2 * 60);
  ASSERT_EQ(flow::ActiveScene(), "Level31");
  EXPECT_FLOAT_EQ(music->Volume(), SoundManager::MusicVolumeGame);
}

}  // namespace
