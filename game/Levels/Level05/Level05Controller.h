#pragma once
// "Control the bamboo sticks": a bird flies right by itself, flapping up whenever it sinks
// below its own height, and pairs of sticks with a gap between them come at it. Tilting moves
// every pair up or down together; the bird must pass through the gaps. Every fifth (or sixth)
// pair holds a star in its gap: reaching it wins, hitting a stick loses. In the harder variant
// every second pair is red and moves the other way.
//
// The controller's own object is the spawn cursor: each time it falls behind "GenerationPoint"
// (which rides ahead of the view) it jumps one pair further and a pair is set out there.
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "game/Levels/BaseLevelController.h"

namespace game {

class Bird05;
class Pipe05Controller;

class Level05Controller : public BaseLevelController {
 public:
  Level05Controller() : BaseLevelController("Level05") {}

  // Set in the scene: the stick pairs of each variant, with and without a gyroscope.
  std::string PipeEasy, PipeHard, PipeEasyNoGyro, PipeHardNoGyro;
  engine::Ref<Bird05> _bird;
  float pipeWidth = 0;
  engine::Ref<SceneObject> _generationPoint;
  std::string _pipe;
  std::string Star;  // set in the scene
  int _numberPipeBeforeStar = 6;
  int _countPipe = 0;
  bool mustSetVibration = true;
  int pipeCount = 0;
  int helpStart = 0;
  bool canInversePipe = false;

  // The heights of the gaps, handed out by the shuffle bag.
  static constexpr float kHeights[] = {5, 4, 2, 3, 1, 0, -1, -2, -4, -5};
  // The spacing drawn between two pairs, on top of the pair's width.
  static constexpr float kMinimumGap = 8, kMaximumGap = 9;
  // How far past the left edge of the view a pair's edge must be before it is removed.
  static constexpr float kRemoveMargin = 0.5f;

  VariantTable Variants() override;
  void FlappyEasy();
  void Flappy();

  void CustomAwake() override;
  void CustomStart() override;
  void CustomUpdate() override;

  // Marks the pair as moving against the tilt and colours every sprite in it red.
  void InversePipe(Pipe05Controller* pipe);

  // The pairs on the stage, oldest first (those removed are gone from the list).
  std::vector<Pipe05Controller*> Pipes() const;
  int PairsRemoved() const { return _removed; }
  // Whether the player has moved the sticks yet.
  bool SticksMoved() const;

 private:
  void Choose(const std::string& withGyro, const std::string& withoutGyro, int beforeStar, int help, bool inverse);
  void MoveCamera();
  void SpawnPipes();
  void SpawnPipe();
  void RemovePipesBehind();
  float MeasurePipeWidth(const std::string& path) const;

  std::vector<engine::Ref<Pipe05Controller>> _pipes;
  int _removed = 0;
};

}  // namespace game
