#pragma once
// "Do not get crushed": the cat stands on one of a row of pillars and steps left or right with
// two buttons. Over and over the crusher comes down, hangs shaking and slams; before each drop
// one or more of its pieces are raised (open), and a cat under a closed piece at the impact is
// crushed. After impacts the pillars jump to new heights, carrying the cat along. The mechanism
// also drops waves of poisons, one over every pillar, which the shipped variants never start.
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/render/sprite_renderer.h"
#include "game/Controllers/BaseLevelControllerWithPooling.h"

namespace game {

class Player36Controller;

class Level36Controller : public BaseLevelControllerWithPooling {
 public:
  static constexpr int kPoolSize = 14;
  // The first drop opens this many pieces: every one of a row of 15.
  static constexpr int kFirstDropOpen = 15;
  static constexpr float kHangHeight = 4, kSlamHeight = 1, kRestHeight = 12;
  static constexpr float kPoisonHeight = 11;
  static constexpr const char* ButtonLeft = "left";
  static constexpr const char* ButtonRight = "right";

  Level36Controller() : BaseLevelControllerWithPooling("Level36") {}

  engine::Ref<SceneObject> Ceiling;
  std::vector<engine::Ref<SceneObject>> _ceilings;
  std::vector<engine::Ref<SceneObject>> Platforms;
  engine::Ref<Player36Controller> Player36;
  bool _isShaking = false;
  bool _ceilingGoesDown = false;
  bool _ceilingGoesDownBefore = false;
  bool _poisongGoesDown = false;
  bool _nextIsPoison = true;
  bool _firstIsOpenBar = true;
  int _minOpenCeiling = 1;
  int _maxOpenCeiling = 2;
  bool _containSpecial = false;
  int _countCreation = 0;
  float _timeGoesUp = 1.5f;
  int _poisonMinCount = 2;
  int _poisonMaxloop = 3;
  float _ceilingGoDownProbability = 0.5f;
  float _probabilityShaking = 0.33f;
  float _timeBeforeCeilingGoDown = 0;
  float _timeBeforeCeilingGoDownDefault = 4;
  float _timeBeforePoisongGoDown = 0.1f;
  float _timeBeforePoisonGoDownDefault = 14;
  float _timeAfterEndPoisonGoDown = 3;
  float _timeAfterEndCeilingGoDown = 0.5f;
  float _timeSuspension = 1.5f;
  engine::Ref<engine::SpriteRenderer> LeftButton, RightButton;
  std::map<int, engine::Ref<SceneObject>> _button;
  float _minTimeMove = 0.1f;
  static inline float _defaultTimeMove = 0.23f;
  float _nextTimeMoveLeft = 0.23f, _nextTimeMoveRight = 0.23f;
  float _currentTimeMoveLeft = 0, _currentTimeMoveRight = 0;

  VariantTable Variants() override;
  void Hard2();
  void Special();

  void CustomAwake() override;
  void CustomStart() override;
  void CustomUpdate() override;
  using BaseLevelControllerWithPooling::HandleTouch;
  void HandleTouch(int touchFingerId, Vec3 touchPosition, TouchPhase touchPhase) override;
  void HandleTouchBegin(int touchFingerId, Vec3 touchPosition) override;
  void HandleTouchEnded(int touchFingerId, Vec3 touchPosition) override;
  void HandleTouchStationary(int touchFingerId, Vec3 touchPosition) override;
  // The buttons sit in the bottom corners of whatever screen this is.
  void LateInitializationFromScreenFitInternal() override;

  void ShakePlatforms(float probability, float timeShake, float timeMove);
  void GenerateNext();
  void TryPoisonGoDown();
  void PoisonGoDown();
  void TryCeilingGoDown();
  int GetNumberOpenCeiling();
  void CeilingGoDown(int normalCelingCount);
  void TryShaking();
  void PressLeft(bool onClick);
  void PressRight(bool onClick);
  static void SetColor(SceneObject* go, engine::Color color);

  // For tests, pilots and tools: whether piece i is open in the current (or last) drop, and
  // the number of pieces open in each drop so far.
  bool IsOpen(int piece) const { return _open.count(piece) > 0; }
  const std::vector<int>& OpenCounts() const { return _openCounts; }
  int PieceCount() const { return static_cast<int>(_ceilings.size()); }

 private:
  // The drop's end at the impact: crushed or not, and the shaking draw.
  void Impact();
  void ReleaseFinger(int touchFingerId);
  // A held button repeats once a frame however many fingers hold it.
  int _repeatFrameLeft = -1, _repeatFrameRight = -1;
  std::set<int> _open;
  std::vector<int> _openCounts;
};

}  // namespace game
