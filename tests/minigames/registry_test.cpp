// The registry of mini-games is whole: every registered mini-game has its declaration, its art
// and its objective, and every mini-game a world of the hub or the level list can start is
// either registered or named in a clear line when it is asked for.
#include <gtest/gtest.h>

#include <filesystem>
#include <iostream>
#include <set>
#include <string>

#include "engine/core/world.h"
#include "engine/platform/app.h"
#include "game/CutScenes/Story.h"
#include "game/GameSetup.h"
#include "game/Languages/Lang.h"
#include "game/Levels/BaseLevelController.h"
#include "game/Levels/LevelManagement/LevelDefinition.h"
#include "game/Levels/LevelManagement/LoaderScene.h"
#include "game/Levels/LevelRegistry.h"
#include "game/Levels/LevelScenes.h"
#include "game/Testing/LogCapture.h"

namespace {

using namespace game;

// Every mini-game that a button of the hub can start, and whether the story itself plays it.
struct Reachable {
  // Both sets keep one copy of a scene however many worlds list it, and whatever goes into `story`
  // also goes into `all`, so `story` is a subset.
  std::set<std::string> all, story;
};

// Boots the game headless in the "Story" scene and steps once so that the hub object can be found.
// The names are copied into the result because the app, and the hub with it, is gone when this
// returns. Without a hub the sets stay empty.
Reachable FromTheHub() {
  Reachable r;
  engine::AppOptions o;
  o.scene = "Story";
  engine::HeadlessApp app(o, [](engine::Engine& e) { SetUpGame(e); });
  app.Step();
  Story* story = engine::FindObjectOfType<Story>();
  if (!story) return r;
  // The comma puts both inserts in the loop body, so each story scene lands in both sets.
  for (const auto* world : {&story->World1, &story->World2, &story->World4, &story->World5, &story->World6,
                            &story->World7})
    for (const std::string& s : *world) r.story.insert(s), r.all.insert(s);
  for (const auto* world : {&story->WorldCup, &story->WorldMath, &story->WorldSmash, &story->WorldCrush,
                            &story->WorldBubble, &story->WorldLoose, &story->WorldEat, &story->WorldPlatform,
                            &story->WorldLr})
    r.all.insert(world->begin(), world->end());
  // `rfind("Level", 0) == 0` is a prefix test: "Level49" passes, "Story" does not.
  for (const LevelDefinition::World& w : LevelDefinition::GetWorld())
    if (w.LevelName.rfind("Level", 0) == 0) r.all.insert(w.LevelName);
  return r;
}

TEST(MiniGameRegistry, EveryRegisteredMiniGameHasItsDeclarationArtAndObjective) {
  const Reachable hub = FromTheHub();
  ASSERT_FALSE(hub.story.empty()) << "the hub lists no world";
  const Lang& english = Lang::For(Language::En);
  std::set<std::string_view> seen;
  for (const MiniGameEntry& m : MiniGames()) {
    const std::string scene(m.scene);
    SCOPED_TRACE(scene);
    EXPECT_TRUE(seen.insert(m.scene).second) << "registered twice";
    const LevelDeclaration* d = FindLevelDeclaration(scene);
    // Fatal, because `d` is dereferenced below; a missing declaration therefore ends the whole
    // test, and later entries are not looked at.
    ASSERT_NE(d, nullptr) << "no level declaration";
    EXPECT_FALSE(d->variants.empty()) << "no variant declared";

    std::filesystem::path art = std::filesystem::path(MW_SOURCE_DIR) / "assets" / "Levels" / scene;
    bool hasArt = false;
    // Iterating a folder that does not exist would throw, so a missing folder is reported as
    // missing art instead. One .svg is enough.
    if (std::filesystem::is_directory(art))
      for (const auto& f : std::filesystem::directory_iterator(art)) hasArt |= f.path().extension() == ".svg";
    EXPECT_TRUE(hasArt) << "no art in " << art;

    // Story mini-games show their own objective; the others show their internal title.
    if (hub.story.count(scene)) EXPECT_TRUE(english.Text(scene).has_value()) << "no objective text key";
    else EXPECT_TRUE(english.Text(scene) || !d->level.LevelName.empty()) << "no objective and no title";
  }
}

TEST(MiniGameRegistry, EachRegisteredSceneBuildsItsOwnLevelController) {
  // The start scene is fixed by the app's options, so each entry gets an engine of its own.
  for (const MiniGameEntry& m : MiniGames()) {
    SCOPED_TRACE(std::string(m.scene));
    engine::AppOptions o;
    o.scene = std::string(m.scene);
    engine::HeadlessApp app(o, [](engine::Engine& e) { SetUpGame(e); });
    app.Step();
    auto* controller = engine::FindObjectOfType<BaseLevelController>();
    ASSERT_NE(controller, nullptr);
    // Catches an entry whose scene builds another mini-game's controller.
    EXPECT_EQ(controller->LevelKey(), m.scene);
  }
}

TEST(MiniGameRegistry, EveryMiniGameTheHubCanStartIsRegisteredOrNamedWhenMissing) {
  const Reachable hub = FromTheHub();
  engine::AppOptions o;
  o.scene = "Story";
  engine::HeadlessApp app(o, [](engine::Engine& e) { SetUpGame(e); });
  std::string missing;
  for (const std::string& scene : hub.all) {
    SCOPED_TRACE(scene);
    // Checked both ways: a registered game must have a scene in the engine, and an unregistered
    // one must not.
    EXPECT_EQ(app.engine().HasScene(scene), FindMiniGame(scene) != nullptr) << "a scene outside the registry";
    if (FindMiniGame(scene)) continue;
    missing += " " + scene;
    // The capture has to exist before the call below, which falls back to "Story" and logs the
    // error being counted.
    testkit::LogCapture log(scene);
    EXPECT_EQ(LoaderScene::SceneOrStory(scene), "Story");
    EXPECT_EQ(log.Errors(), 1) << "the missing mini-game is not named";
  }
  // Missing games are only listed; they do not fail the test as long as each was named.
  if (!missing.empty()) std::cout << "Not built yet:" << missing << "\n";
}

}  // namespace
