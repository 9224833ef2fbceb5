#pragma once
// "Balance?": two herds wander in the two halves of the field; the player taps the sign that
// compares them (left smaller, larger or equal) before the two timer bars run out. Then every
// unit stops and is counted aloud, the right sign grows, and the level ends.
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/render/text_label.h"
#include "engine/tween/tween.h"
#include "game/Levels/BaseLevelController.h"

namespace game {

class Unit35Controller;

class Level35Controller : public BaseLevelController {
 public:
  enum class Position { Left = 0, Right = 1 };
  using Label = engine::Ref<engine::TextLabel>;

  Level35Controller() : BaseLevelController("Level35") {}

  // Set in the scene.
  engine::Ref<SceneObject> LeftCounter, RightCounter;
  engine::Ref<SceneObject> MiddleLeftBorder, MiddleRightBorder;
  std::string Unit;                    // template path of a unit
  engine::Ref<SceneObject> UnitValue;  // inactive template of the count label
  Label Inferior, Superior, Equal;     // scene colours are their final colours
  Label ResultLeft, ResultRight;

  engine::Sequence _timer, _sequence, _endSequence;
  int _left = 0, _right = 0;
  std::vector<engine::Ref<Unit35Controller>> _lefts, _rights;
  int Min1 = 0, Max1 = 0, MinDifference = 0, MaxDifference = 0;
  float differencePosition = 0.5f;
  float _time = 10;
  bool _hasClick = false;

  VariantTable Variants() override;
  void Easy();
  void Medium();
  void Hard1();
  void Hard2();
  void Hard3();
  void Special();

  void CustomAwake() override;
  void LateInitializationFromScreenFitInternal() override;
  using BaseLevelController::HandleTouch;
  void HandleTouchBegin(int touchFingerId, Vec3 touchPosition) override;

  void Initialization();
  struct Counts {
    int left = 0, right = 0;
  };
  // The herds' sizes for a variant's bounds; `minDifference` becomes 1 unless the draw allows
  // equal herds.
  static Counts DrawCounts(int min1, int max1, int& minDifference, int maxDifference);
  void SetCounter();
  void GenerateUnitLeft();
  void GenerateUnitRight();
  void MakeFinish(bool finish, engine::TextLabel* ok, engine::TextLabel* notOk, engine::TextLabel* notOk2);
  engine::Sequence AddValueToUnits();
  void AddSequenceOnUnit(Unit35Controller* unit, int count, engine::Color color);

  // The sign that is right for these counts.
  engine::TextLabel* RightSign() const;
  // A sign's scene colour, remembered before its entrance made it white.
  engine::Color SceneColor(const engine::TextLabel* sign) const;
  // Where a sign sits and answers taps: its unscaled holder (see the scene).
  static SceneObject* Holder(const engine::TextLabel* sign);

 private:
  void SetVariant(int min1, int max1, int minDifference, int maxDifference);
  Unit35Controller* GenerateUnit(Position side, float minX, float maxX, float minY, float maxY);
  void PlaceWalls();

  engine::Color _inferiorColor, _superiorColor, _equalColor;
};

}  // namespace game
