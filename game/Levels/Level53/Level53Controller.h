#pragma once
// "Memorize!": cats, dogs and elephants wander about while the bar shrinks. Then a black
// cover falls, a picture asks for one kind and number buttons come up; the player taps how
// many of that kind there were. The cover lifts, the asked animals are counted one by one, and
// the level is won if the number was right.
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/tween/tween.h"
#include "game/Levels/BaseLevelController.h"

namespace engine {
class SpriteRenderer;
class TextLabel;
}  // namespace engine

namespace game {

class Level53Controller : public BaseLevelController {
 public:
  enum class Kind { Cat = 0, Dog = 1, Elephant = 2 };

  static constexpr float ViewingSeconds = 4.4f;
  static constexpr float CountGap = 0.14f;
  static constexpr float OtherKindsAlpha = 0.45f;

  Level53Controller() : BaseLevelController("Level53") {}

  // Set in the scene. Buttons are named with the number they stand for, and hold a sprite and
  // a text label among their children.
  std::vector<engine::Ref<SceneObject>> Buttons;
  engine::Ref<SceneObject> CatResult, DogResult, ElephantResult;
  engine::Ref<SceneObject> BlackBackgroundResult;
  engine::Ref<SceneObject> Time;
  engine::Ref<SceneObject> Eyes;
  engine::Ref<SceneObject> UnitValue;  // inactive template of the count label
  std::string CatTemplate, DogTemplate, ElephantTemplate;  // template paths
  engine::Ref<SceneObject> Top;
  // What the black cover hides (the lawn, the bar): put away, with the animals, while it is
  // opaque, so a slow phone draws only the question.
  std::vector<engine::Ref<SceneObject>> UnderCover;

  int _minCat = 0, _maxCat = 0, _minDog = 0, _maxDog = 0, _minElephant = 0, _maxElephant = 0;
  int catsCount = 0, dogsCount = 0, elephantsCount = 0;
  std::vector<engine::Ref<SceneObject>> _cats, _dogs, _elephants;
  engine::Ref<SceneObject> _correctResult;
  std::vector<engine::Ref<SceneObject>> _correctObjects, _notCorrectObjects;
  int _correctCount = 0;
  engine::Color _correctColor;
  Kind _correctKind = Kind::Cat;
  int _correctCountClick = -1;
  engine::Sequence _viewSequence, _resultSequence, _pictureSequence, _buttonSequence;
  bool _isFinish = false;

  VariantTable Variants() override;
  void Easy();
  void Easy2();
  void Medium();
  void Hard();

  void LateInitializationFromScreenFitInternal() override;
  void CustomStart() override;
  using BaseLevelController::HandleTouch;
  void HandleTouchBegin(int touchFingerId, Vec3 touchPosition) override;

  void Initialization();
  void CreateFinishResult();
  void DisplayButtons();
  void EndResult();
  // The count labels, one an animal, in reading order; returns when the count ends.
  void AddValueToUnits(engine::Sequence& sequence);

  // The kind asked for a draw r in [0, 1].
  static Kind KindFor(float r);
  static engine::Color ColorOf(Kind kind);
  // The number a button stands for, from its name; false when the name is not a number.
  static bool NumberOf(const std::string& name, int& number);
  // The sprite and the text label of a button or of a question picture (its mark).
  static engine::SpriteRenderer* SpriteOf(SceneObject* object);
  static engine::TextLabel* LabelOf(SceneObject* object);
  // The asked animals in the order they are counted: top row first, left to right.
  std::vector<engine::Ref<SceneObject>> CountOrder() const;

 private:
  void SetBounds(int minCat, int maxCat, int minDog, int maxDog, int minElephant, int maxElephant);
  void PlaceWalls();
  void Spawn(const std::string& path, int count, std::vector<engine::Ref<SceneObject>>& into);
  void AddLabel(SceneObject* animal, int number);
  void ShowUnderCover(bool show);
};

}  // namespace game
