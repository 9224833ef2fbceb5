#pragma once
// One UFO of "Mental Calculation". It waits off screen, swoops in and drifts to the right; when
// it has the focus it carries a problem ("header") and shows the answer given ("bottom").
#include <string>

#include "engine/tween/tween.h"
#include "game/Levels/BasePlayerController.h"
#include "game/TextMesh/SimpleTextMesh.h"

namespace game {

class Level21Controller;

class Monster21Controller : public BasePlayerController {
 public:
  // Calculation types; 0 is the problem-free UFO of the losing swarm.
  static constexpr int kNone = 0, kAddition = 1, kSubtraction = 2, kMultiplication = 3;
  // The right answer shows in this green.
  static constexpr Color32 kSolvedColor{47, 255, 0, 255};

  engine::Ref<Level21Controller> _level21Controller;
  engine::Ref<SimpleTextMesh> _header;
  engine::Ref<SimpleTextMesh> _result;
  std::string _expectedResult;
  bool IsDestroyed = false;
  float _finalY = 0;
  int _calculType = kNone;
  engine::Sequence _moveSequence;
  bool _isStarted = false;
  bool _isInvincible = true;

  void CustomAwake() override;
  void ColliderBadLayer(engine::Collider2D& coll) override;

  void Initialization(float initialY, float finalY, float delay, int calculType);
  void Move(float finalY, float delay);
  void SetFocus();
  void SetNewCalculation();
  void AddInput(int i);
  void CheckResult();
  void IsCompleted();
  void Disappear();
  void UfoHasWon();

  const std::string& ExpectedResult() const { return _expectedResult; }
  bool IsInvincible() const { return _isInvincible; }
};

}  // namespace game
