/*
 * Builds a world run and hands out its mini-games one name at a time, either by position in World
 * or by drawing from a shuffle bag. The choice depends on whether ShuffleBagWorld exists, and of
 * the three factories only the record one makes it. Each factory puts the run on a fresh object
 * and fills in its rules before returning it. Index moves on with each request in both modes and
 * goes into the state hash with the rest of the run.
 */
#include "game/Levels/LevelManagement2.h"

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/replay/state_hash.h"

namespace game {

std::string LevelManagement2::GetNextLevel() {
  if (ShuffleBagWorld) {
    // Here Index just counts requests; the draw does not use it, so it may grow past the size of
    // World.
    ++Index;
    if (ShuffleBagWorld->Count() == 0) {
      engine::LogError("world '" + WorldName + "' has no mini-game to draw; back to the hub");
      return "Story";
    }
    return ShuffleBagWorld->Next();
  }
  if (Index < 0 || Index >= static_cast<int>(World.size())) {
    // The transition scene never asks past the end; if it ever did, the hub is the safe place.
    engine::LogError("world '" + WorldName + "' has no mini-game at position " + std::to_string(Index));
    ++Index;
    return "Story";
  }
  // The first call returns World[0] and leaves Index at 1, so between calls Index is the position
  // of the next mini-game, not of the one handed out last.
  return World[static_cast<size_t>(Index++)];
}

void LevelManagement2::Start() { engine::DontDestroyOnLoad(&sceneObject()); }

namespace {
LevelManagement2* NewRun() {
  engine::SceneObject* holder = engine::CreateObject("LevelManagement");
  // At once as well as in Start: the hub loads the next scene in the same frame.
  engine::DontDestroyOnLoad(holder);
  return holder->AddComponent<LevelManagement2>();
}
}  // namespace

LevelManagement2* LevelManagement2::CreateStarRun(bool displayHearts, int numberStars, std::vector<std::string> worlds,
                                                  std::string world, int easyLevelUntilIndex) {
  LevelManagement2* run = NewRun();
  run->Lives = 3;
  run->NumberStars = numberStars;
  run->DisplayHearts = displayHearts;
  run->World = std::move(worlds);
  run->WorldName = std::move(world);
  run->IndexLevelEasy = easyLevelUntilIndex;
  return run;
}

LevelManagement2* LevelManagement2::CreateRecordRun(bool displayHearts, std::vector<std::string> worlds,
                                                    std::string world, int currentRecord, bool withSpecialOnly,
                                                    bool resultIsOnlyFromOneGame) {
  LevelManagement2* run = NewRun();
  run->Lives = 1;
  run->OnlyOneHeart = true;
  // The value ContainRecord tests for; a star count here would make the run stop counting as a
  // record run.
  run->NumberStars = -1;
  run->IsSpecialOnly = withSpecialOnly;
  run->ResultIsFromOnlyGame = resultIsOnlyFromOneGame;
  run->ShuffleBagWorld = std::make_unique<ShuffleBag<std::string>>();
  // The bag takes its names before the move below gives the vector's contents away.
  for (const std::string& level : worlds) run->ShuffleBagWorld->Add(level);
  run->World = std::move(worlds);
  run->WorldName = std::move(world);
  run->DisplayHearts = displayHearts;
  run->CurrentRecord = currentRecord;
  return run;
}

LevelManagement2* LevelManagement2::CreateEndingRun(bool displayHearts, int numberStars,
                                                    std::vector<std::string> worlds, std::string world,
                                                    std::string nextSceneName) {
  LevelManagement2* run = NewRun();
  run->Lives = 1;
  run->OnlyOneHeart = true;
  run->NumberStars = numberStars;
  run->DisplayHearts = displayHearts;
  run->World = std::move(worlds);
  run->WorldName = std::move(world);
  run->NextSceneName = std::move(nextSceneName);
  return run;
}

}  // namespace game

namespace game {

void LevelManagement2::HashState(engine::StateHash& hash) const {
  engine::StateWriter w = hash.Part(engine::StatePart::WorldRun);
  // The result goes in as 0 for none, 1 for a loss and 2 for a win, so a run without a result
  // hashes differently from a lost one.
  w.Bool(IsSpecialOnly).Bool(OnlyOneHeart).Bool(DisplayHearts).Int(Lives).Int(LatestResult ? 1 + *LatestResult : 0);
  w.Int(LatestWinResult).Int(NumberStars).Int(NumberStarswin).Str(WorldName).Str(NextSceneName);
  w.Bool(ResultIsFromOnlyGame).Int(IndexLevelEasy).Int(CurrentRecord).Int(Index);
  for (const std::string& level : World) w.Str(level);
  w.Int(static_cast<int64_t>(World.size()));
  // A run without a bag adds nothing more, so its part ends with the size of World.
  if (ShuffleBagWorld) {
    for (const std::string& level : *ShuffleBagWorld) w.Str(level);
    w.Int(ShuffleBagWorld->Count());
  }
}

}  // namespace game
