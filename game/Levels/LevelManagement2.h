#pragma once
// One attempt at a world: the mini-games still to play, lives, stars won and needed, records.
// Lives on a scene object of its own that survives scene loads, from the hub's world button
// until the hub is shown again.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/behaviour.h"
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
};

}  // namespace game
