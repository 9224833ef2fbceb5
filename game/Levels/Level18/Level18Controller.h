#pragma once
// "Remember the animals": pairs of cards lie in two rows. The animals show while the upper bar
// shrinks, then hide; one card turns up, and the player taps the card holding the same animal
// before the lower bar runs out. Both cards of the pair are then shown and the level ends.
#include <map>
#include <memory>
#include <vector>

#include "engine/core/object.h"
#include "engine/routine/routine.h"
#include "engine/tween/tween.h"
#include "game/Levels/BaseLevelController.h"
#include "game/Values/ShuffleBag.h"

namespace game {

class Level18Controller : public BaseLevelController {
 public:
  // Card templates are this path followed by the animal number, 1 to 6.
  static constexpr const char* DiceResource = "Level18/dice";
  static constexpr int Animals = 6;
  static constexpr const char* ScreenFrameName = "ScreenFrame";
  // Grid pitch; the frame sits at the grid's centre, the bars this far above and below it.
  static constexpr float Pitch = 5;
  static constexpr float BarOffset = 5;
  static constexpr float BarHeightScale = 12;
  // How the covers look: hidden, shown, and dimmed over the other animals at the end.
  static constexpr engine::Color Hidden{1, 1, 1, 1};
  static constexpr engine::Color Shown{1, 1, 1, 0};
  static constexpr engine::Color Dimmed{1, 1, 1, 0.85f};
  static constexpr float CoverSeconds = 1;
  static constexpr float MatchSeconds = 10;

  Level18Controller() : BaseLevelController("Level18") {}

  // Set in the scene.
  engine::Ref<SceneObject> _counterRemember, _counterMatch;
  // The rails the bars shrink along, and the glow that marks the card turned up (inactive
  // until then).
  engine::Ref<SceneObject> RememberTrack, MatchTrack, Glow;

  engine::Ref<SceneObject> _selectedDice;
  game::ShuffleBag<int> _dicesShuffleBag;
  std::vector<engine::Ref<SceneObject>> _dices;
  engine::Sequence _matchSequence;
  engine::Ref<SceneObject> _screenFrame;

  VariantTable Variants() override;
  void CustomAwake() override;
  void Easy();
  void Medium();
  void Hard();

  void InitializationDicesShuffleBag(int pairs);
  void InstantiateDices();
  void InstantiateCounter();
  engine::Routine UpdateDices(std::vector<engine::Ref<SceneObject>> dices);
  engine::Routine DisplayResult(bool result);
  void UpdateChildRenderer(SceneObject* dice, engine::Color color);

  using BaseLevelController::HandleTouch;
  void HandleTouchBegin(int touchFingerId, Vec3 touchPosition) override;
  // The answer, whatever was hit: a card (through its tap target) or any other collider.
  void Answer(SceneObject* hit);

  // The remember bar's x scale and time of the variant that runs.
  float RememberScale() const { return _rememberScale; }
  float RememberSeconds() const { return _rememberSeconds; }
  // A card's cover (its first child), or none.
  static SceneObject* CoverOf(SceneObject* dice);

 private:
  void SetUp(int pairs, float rememberScale, float rememberSeconds);
  void FrameTheGrid(int columns);
  void MarkSelected();
  void Celebrate(SceneObject* tapped, bool right);

  float _rememberScale = 0;
  float _rememberSeconds = 0;
  // One colour routine per cover: a newer one replaces the one still running.
  std::map<const SceneObject*, engine::RoutineHandle> _coverRoutines;
};

}  // namespace game
