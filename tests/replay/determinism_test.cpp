// Recorded with scripted input, replayed twice: every stored hash matches and both replays
// hash alike, for the engine's demo, two mini-games and the story from the menu through a
// record world. A save and reload of the progress between worlds changes no later hash, and a
// behaviour that reads the wall clock is caught at the frame it first does.
#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <thread>
#include <filesystem>

#include "engine/core/world.h"
#include "engine/platform/app.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/storage/persistent_data.h"
#include "game/CutScenes/Menu/Menu.h"
#include "game/CutScenes/Story.h"
#include "game/GameSetup.h"
#include "game/Levels/Level16/Level16Controller.h"
#include "game/Models/GameDataHelper.h"
#include "game/Testing/MiniGameHarness.h"
#include "game/Testing/RandomPlayer.h"
#include "replay_fixture.h"

using namespace game;
using engine::Replay;

namespace {

struct SceneCase {
  const char* scene;
  const char* variant;
  uint64_t seed;
  int frames;
  bool inWorldRun = true;     // else the mini-game replays itself after every ending
  bool soundManager = false;  // as the menu would have placed it
};

Replay RecordRandomPlay(const SceneCase& c) {
  auto options = HarnessOptions::For(c.scene).WithSeed(c.seed).Recorded();
  if (*c.variant) options.WithVariant(c.variant);
  if (*c.variant && c.inWorldRun) options.InWorldRun();
  if (c.soundManager) options.WithSoundManager();
  MiniGameHarness h(options);
  testkit::RandomPlayer player(h, c.seed * 31 + 7);
  for (int f = 0; f < c.frames; ++f) {
    player.Act();
    h.Step();
  }
  return h.Recording();
}

class SceneReplays : public ::testing::TestWithParam<SceneCase> {};

TEST_P(SceneReplays, ReplayTwiceWithTheRecordedHashes) {
  Replay r = RecordRandomPlay(GetParam());
  // Through the file format too: what is played is what a file holds.
  engine::ReplayDecode decoded = engine::DecodeReplay(engine::EncodeReplay(r));
  ASSERT_TRUE(decoded.replay) << decoded.error;
  replaytest::ExpectReplaysTwice(*decoded.replay, GetParam().scene);
}

INSTANTIATE_TEST_SUITE_P(Scenes, SceneReplays,
                         ::testing::Values(SceneCase{"EngineDemo", "", 3, 600}, SceneCase{"Level16", "Easy", 5, 900},
                                           SceneCase{"Level16", "Hard", 6, 900},
                                           SceneCase{"Level21", "Medium", 7, 1200, false},
                                           SceneCase{"Level21", "Hard", 8, 900, true, true}),
                         [](const auto& row) {
                           return std::string(row.param.scene) + row.param.variant + (row.param.inWorldRun ? "" : "Alone") +
                                  (row.param.soundManager ? "WithSound" : "");
                         });

// ------------------------------------------------------------------ the story

std::filesystem::path FreshFolder(const std::string& name) {
  auto dir = std::filesystem::temp_directory_path() / ("miniworlds-replaytest-" + name + "-" + std::to_string(getpid()));
  std::error_code ec;
  std::filesystem::remove_all(dir, ec);
  std::filesystem::create_directories(dir, ec);
  return dir;
}

SceneObject* CupToTap(const Level16Controller* c, bool win) {
  SceneObject* goal = c->Goal();
  SceneObject* holder = goal && goal->transform().Parent() ? &goal->transform().Parent()->sceneObject() : nullptr;
  if (win) return holder;
  for (const auto& cup : c->_cups)
    if (cup && &cup->sceneObject() != holder) return &cup->sceneObject();
  return nullptr;
}

// The menu, the introduction, the hub, the record world "cup" won three times and lost once,
// back in the hub; `between` runs once the hub is back. The whole run, recorded.
Replay RecordStory(const std::function<void()>& between = {}) {
  auto dir = FreshFolder("story");
  engine::SetPersistentDataPath(dir);
  GameData data;
  for (const char* w : {"0", "1", "2", "3", "4", "5"}) data.CompletedWorlds.Add(w);
  data.Records.emplace();
  data.Records->Set("cup", 2);
  GameDataHelper::SaveFile(data);

  engine::AppOptions o;
  o.scene = "Menu";
  o.seed = 11;
  o.dataDir = dir;
  o.record = true;
  engine::HeadlessApp app(o, [](engine::Engine& e) { SetUpGame(e); });
  auto scene = [] { return engine::Engine::Get().ActiveSceneName(); };
  app.Step(30);
  engine::Ref<Menu> menu = engine::FindObjectOfType<Menu>();
  EXPECT_TRUE(menu);
  if (!menu) return {};
  app.TapWorld(menu->PlayButton->transform().Position());
  for (int f = 0; f < 60 * 40 && scene() != "Story"; ++f) app.Step();
  app.Step(60);
  engine::Ref<Story> hub = engine::FindObjectOfType<Story>();
  EXPECT_TRUE(hub);
  if (!hub) return {};
  app.TapWorld(hub->FindButton("!")->transform().Position());
  app.Step(3);
  app.TapWorld(hub->FindButton("cup")->transform().Position());
  app.Step(3);
  const std::string results = "WWWL";
  size_t played = 0;
  bool tapped = false;
  for (int f = 0; f < 60 * 240 && scene() != "Story"; ++f) {
    app.Step();
    auto* level = engine::FindObjectOfType<Level16Controller>();
    if (!level) {
      tapped = false;
      continue;
    }
    if (tapped || !level->_canClick || level->IsFinish() || played >= results.size()) continue;
    if (SceneObject* cup = CupToTap(level, results[played] == 'W')) app.TapWorld(cup->transform().Position());
    tapped = true;
    ++played;
  }
  EXPECT_EQ(scene(), "Story");
  EXPECT_EQ(played, results.size());
  if (between) between();
  // The hub again, the introduction's world button, a few seconds.
  app.Step(60);
  if (Story* again = engine::FindObjectOfType<Story>())
    if (auto* button = again->FindButton("0")) app.TapWorld(button->transform().Position());
  app.Step(600);
  Replay r = app.Recorder()->Snapshot();
  return r;
}

TEST(StoryReplay, FromTheMenuThroughARecordWorldReplaysTwice) {
  Replay r = RecordStory();
  ASSERT_GT(r.frames.size(), 3000u);
  ASSERT_EQ(r.dataFiles.size(), 1u) << "the seeded progress is part of the replay";
  replaytest::ExpectReplaysTwice(r, "story");
}

TEST(StoryReplay, ASaveAndReloadBetweenWorldsChangesNoLaterHash) {
  Replay plain = RecordStory();
  Replay reloaded = RecordStory([] { GameDataHelper::SaveFile(GameDataHelper::LoadFile()); });
  ASSERT_EQ(plain.hashes.size(), reloaded.hashes.size());
  for (size_t i = 0; i < plain.hashes.size(); ++i)
    ASSERT_EQ(plain.hashes[i].combined, reloaded.hashes[i].combined) << "frame " << i + 1;
}

// ------------------------------------------------------------------ a fault caught

// Reads the wall clock from frame `at` on, as a careless mini-game might for a "random" spin.
class ClockReader : public engine::Behaviour {
 public:
  long at = 0;
  void Update() override {
    if (engine::Time::FrameCount() < at) return;
    auto now = std::chrono::steady_clock::now().time_since_epoch().count();
    transform().SetLocalPosition({static_cast<float>(now % 1000) / 1000.0f, 0, 0});
  }
};

void SetUpClockScene(engine::Engine& e) {
  SetUpGame(e);
  e.RegisterScene("ClockProbe", [] {
    SceneObject* cam = engine::CreateObject("Main Camera");
    cam->SetTag("MainCamera");
    cam->AddComponent<engine::Camera>();
    engine::CreateObject("Wheel")->AddComponent<ClockReader>()->at = 40;
  });
}

TEST(ReplayFaults, AWallClockReadIsCaughtAtItsFrame) {
  engine::AppOptions o;
  o.scene = "ClockProbe";
  o.record = true;
  Replay r;
  {
    engine::HeadlessApp app(o, SetUpClockScene);
    for (int f = 0; f < 39; ++f) {
      app.Step();
      std::this_thread::sleep_for(std::chrono::microseconds(50));
    }
    app.Step(30);
    r = app.Recorder()->Snapshot();
  }
  replaytest::Played played = replaytest::Play(r, [](engine::Engine& e, const Replay&, const auto&) { SetUpClockScene(e); });
  ASSERT_TRUE(played.divergence) << "the clock's reading never matches";
  EXPECT_EQ(played.divergence->frame, 40);
  EXPECT_EQ(played.divergence->parts, std::vector<std::string>{"scene"});
}

}  // namespace
