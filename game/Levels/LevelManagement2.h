#pragma once
// One attempt at a world: the mini-games still to play, lives, stars won and needed, records.
// Lives on a scene object of its own that survives scene loads, from the hub's world button
// until the hub is shown again.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/scene_object.h"
#include "game/Values/ShuffleBag.h"

namespace game {

class LevelManagement2 : public engine::Behaviour {
 public:
  bool IsSpecialOnly = false;
  bool OnlyOneHeart = false;
  std::vector<std::string> World;
  std::unique_ptr<ShuffleBag<std::string>> ShuffleBagWorld;
  bool DisplayHearts = false;
  int Lives = 0;
  std::optional<bool> LatestResult;
  int LatestWinResult = 0;
  int NumberStars = 0;  // -1: a record run
  int NumberStarswin = 0;
  std::string WorldName;
  std::string NextSceneName;
  bool ResultIsFromOnlyGame = false;
  int IndexLevelEasy = 0;
  int CurrentRecord = 0;
  int Index = 0;

  std::string GetNextLevel();
  bool ContainRecord() const { return NumberStars == -1; }
  void Start() override;
  // Lives, stars, the mini-games still to play: the world run's part of the replays' state hash.
  void HashState(engine::StateHash& hash) const override;

  // The three kinds of run the story hub starts, each on a new scene object that survives
  // scene loads. A star run plays `worlds` in order with three lives until `numberStars` wins.
  static LevelManagement2* CreateStarRun(bool displayHearts, int numberStars, std::vector<std::string> worlds,
                                         std::string world, int easyLevelUntilIndex);
  // One life, mini-games drawn from a shuffle bag for as long as the player keeps winning;
  // `currentRecord` is the best score saved for `world` before the run.
  static LevelManagement2* CreateRecordRun(bool displayHearts, std::vector<std::string> worlds, std::string world,
                                           int currentRecord, bool withSpecialOnly, bool resultIsOnlyFromOneGame);
  // One life; a completed run goes on to `nextSceneName` instead of the hub.
  static LevelManagement2* CreateEndingRun(bool displayHearts, int numberStars, std::vector<std::string> worlds,
                                           std::string world, std::string nextSceneName);
};

}  // namespace game
