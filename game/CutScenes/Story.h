#pragma once
// The story hub: one button per world, the two help scenes, the record worlds behind "!",
// and three hidden counters. It reflects the saved progress (completed worlds lit, locked
// ones dark or hidden, records in bubbles, the world completed since the last visit
// celebrated once) and starts the world runs.
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "game/CutScenes/ButtonUi.h"
#include "game/Levels/LevelManagement/LoaderScene.h"

namespace engine {
class SpriteRenderer;
}

namespace game {

class LevelManagement2;

class Story : public LoaderScene {
 public:
  int _countGoToList = 0, _countBeforeGoingToList = 10;
  int _countGoFull = 0, _countBeforeGoingFull = 10;
  int _countReset = 0, _countBeforeReset = 10;
  std::vector<std::string> World1, World2, World4, World5, World6, World7;
  std::vector<std::string> WorldCup, WorldMath, WorldSmash, WorldCrush, WorldBubble, WorldLoose, WorldEat,
      WorldPlatform, WorldLr;
  engine::Ref<engine::SpriteRenderer> Back;
  engine::Ref<SceneObject> TopBorder, LeftBorder;
  engine::Ref<SceneObject> Scroll;
  std::vector<engine::Ref<ButtonUi>> Buttons;
  std::vector<engine::Ref<ButtonUi>> _activeButtons;
  Vec3 _initialVector{1, 1, 1};
  bool _isClicked = false;

  void CustomAwake() override;
  void CustomStart() override;
  void HandleTouchBegin(int touchFingerId, Vec3 touchPosition) override;

  std::vector<std::string> GetWorld8() const;
  static LevelManagement2* GetLevelmanagement(bool displayHearts, int numberStars, std::vector<std::string> worlds,
                                              const std::string& world, int easyLevelUntilIndex);
  static LevelManagement2* GetLevelmanagementWithResult(bool displayHearts, std::vector<std::string> worlds,
                                                        const std::string& world, const ButtonUi* buttonUi,
                                                        bool withSpecialOnly, bool resultIsOnlyFromOneGame);
  static LevelManagement2* GetLevelmanagementEnding(bool displayHearts, int numberStars,
                                                    std::vector<std::string> worlds, const std::string& world,
                                                    const std::string& nextSceneName);
  static void RemoveLevelManagement();
  void DisableClickAndDestroyBanner() { _isClicked = true; }
  static bool ContainsPreRequisite(const ButtonUi& button, const std::string& lastSuccessfulWorld);

  // What a touch on the object named `name` does (the hub's button table).
  void Choose(const std::string& name);
  // The button with that key, or null.
  ButtonUi* FindButton(const std::string& key) const;

 private:
  void ApplyNoGyroscopeRule();
  void HandleButtons();
  void SequenceGrow(ButtonUi& button);
  void Celebrate(ButtonUi& button);
  void StartRun(LevelManagement2* run);
};

// Builds the scene "Story".
void BuildStory();

}  // namespace game
