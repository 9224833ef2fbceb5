#pragma once
#include <initializer_list>
// "Mental Calculation": UFOs cross the screen from the left, each carrying a small sum. One UFO
// at a time has the focus: its problem is shown on it and the row of answer buttons offers
// candidates, one of them right. A right answer solves the UFO, a wrong one shakes it and gives
// it a new problem; a UFO that reaches the danger zone on the right loses the level, and solving
// the set number of UFOs wins it.
#include <optional>
#include <string>
#include <vector>

#include "engine/tween/tween.h"
#include "game/Levels/BaseLevelController.h"
#include "game/Values/ShuffleBag.h"

namespace game {

class Monster21Controller;

class Level21Controller : public BaseLevelController {
 public:
  // Heights at which the losing swarm crosses the screen.
  static constexpr float kSwarmHeights[] = {-7, -6, -5, -4, -1, 1, 4, 5, 6, 7};

  // The play area every screen shows: x from -10.6 (a UFO at the end of its swoop) to 8.89.
  static constexpr float kViewWidth = 19.5f;
  static constexpr float kViewCentreX = 8.89f - kViewWidth / 2;
  // Half the height the camera widens to when the swarm comes, so all ten heights show.
  static constexpr float kSwarmHalfHeight = 8.2f;

  Level21Controller() : BaseLevelController("Level21") {}

  // Set in the scene.
  std::vector<engine::Ref<SceneObject>> Buttons;
  std::string Ufo;  // template path of the UFO
  engine::Ref<SceneObject> UI;
  // Laid out against the screen edges once the screen is fitted.
  engine::Ref<SceneObject> DangerZone, Backdrop, Console;

  engine::Ref<Monster21Controller> _monsterFocus;
  std::vector<engine::Ref<Monster21Controller>> _monsters;
  int _maxNumberMonsters = 3;
  int _countMonsters = 0;
  float _minTimeNewMonster = 0.5f;
  float _timeSpawnNewMonster = 2.6f;
  float _timeNewMonster = 0;
  engine::Sequence _uiHideSequence;
  game::ShuffleBag<int> ShuffleBagCalculType;
  game::ShuffleBag<int> minShuffleBag;

  VariantTable Variants() override;
  void CustomAwake() override;
  void CustomUpdate() override;
  // A tap on one of the answer buttons.
  void OnAnswerTapped(SceneObject* button);
  void LateInitializationFromScreenFitInternal() override;

  void Easy();
  void Medium();
  void Hard();
  void Special();

  // `initialX` and `finalX` are the start and exit heights; drawn when not given.
  Monster21Controller* CreateUfo(int calculType, float delay, std::optional<float> initialX,
                                 std::optional<float> finalX, bool playSound);
  void CreateMultipleUfos();
  // The camera draws back so that the whole swarm is seen rushing in.
  void FrameTheSwarm();
  Monster21Controller* TryCreateNewMonster();
  void SetFocusLatestUfo();
  // Fills the buttons with candidates for the result `newValue` of the operands `x` and `y`.
  void UpdateCalcul(int newValue, int x, int y, int calculType);
  void DisplayUi(float time);
  void HideUi(float totalFade);
  void SetTasksToComplete();
  void SetUpVariant(int maxMonsters, float spawnSeconds, std::initializer_list<int> types);

  // The candidates UpdateCalcul shows, ascending: at most `buttonCount`, the right one always
  // among them while there are at least eight buttons.
  static std::vector<int> AnswerCandidates(int newValue, int x, int y, int calculType, int buttonCount);
  // A uniform integer between the two bounds, the larger one excluded, whichever order they come
  // in; none when they are equal.
  static std::optional<int> DrawBetween(int a, int b);
  // The number a button shows; none for an empty or garbled label.
  static std::optional<int> ParseAnswer(const std::string& text);

 private:
  // Scales the night sky and the console to cover a view of that size around (x, y).
  void CoverView(float x, float y, float width, float height);
};

}  // namespace game
