#pragma once
// The dog on his cloud, lobbing apples and poisons at the cat along three arcs, one arrival
// every `_averageTimePlayerReceive` seconds. In the record variant the volleys never stop.
#include <array>
#include <string>

#include "engine/core/object.h"
#include "engine/render/sprite.h"
#include "game/Levels/BasePlayerController.h"

namespace game {

class Ball42Controller;
class Player42Controller;
class Pool;

class Throw42Controller : public BasePlayerController {
 public:
  static constexpr int kPoolSize = 5;
  static constexpr float kWinPause = 0.3f;
  static constexpr float kLeastWait = 0.1f;
  static constexpr float kJumpScale = 2.7f;
  static constexpr float kThrowSoundDelay = 0.01f;
  // Below this spacing the arrivals come exactly on the beat.
  static constexpr float kNoJitterBelow = 0.2f;
  // The record variant's spacing shrinks volley after volley; it never reaches nothing.
  static constexpr float kLeastSpacing = 0.1f;

  engine::SpritePtr _normalSprite;
  engine::Ref<engine::SceneObject> ThrowPosition;
  int _throwCount = 0;
  float _timeThrow = 1;
  float _timeThrowLimit = 0.2f;
  std::array<engine::SpritePtr, 2> SpriteThrows;
  // Template paths of the apple and the poison (set in the scene).
  std::string Ball, Poison;
  engine::Ref<Player42Controller> _player42Controller;
  float _averageTimePlayerReceive = 0.37f;
  int _numberBalls = 0;
  bool _doLoop = false;
  float _time = 0;
  float _initialWaitTime = 2;
  int _directionPossible = 4;
  float _ballProbability = 0;
  int _currentLoopCount = 0;
  engine::Ref<Pool> _fishPool, _poisonPool;

  void CustomStart() override;
  void CustomUpdate() override;

  void Setup(int directionPossible, float averageTimePlayerReceive, int numberBalls, bool doLoop);
  void StartThrowingBalls(int numberBalls);
  void GenerateNewBallProbability();
  float AdditionalRandomTime();
  float DoSequence(int numberBalls);
  void CreateSubSequence(float eta, bool restartloop);
  static float GetDirection(int direction);
  static float FlightSeconds(int direction);

  // Balls thrown so far (tests and tools).
  int BallsMade() const { return _ballsMade; }

 private:
  // Game time when the current volley began.
  float _volleyStart = 0;
  int _ballsMade = 0;
};

}  // namespace game
