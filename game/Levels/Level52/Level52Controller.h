#pragma once
// "Burst the bubbles": bubbles keep appearing at random free places, small and white; after a
// moment each grows and reddens. A tap bursts one. A bubble that grows to its full size, or
// touches another, loses the level; from a certain bubble on, every new one hides the goal
// star, and bursting one of those wins. The endless variant has no goal: its score is the
// number burst.
#include <optional>
#include <vector>

#include "engine/core/math.h"
#include "game/Controllers/BaseLevelControllerWithGenericPooling.h"

namespace game {

class Bubble52Controller;

class Level52Controller : public BaseLevelControllerWithGenericPooling {
 public:
  static constexpr int kPreparedBubbles = 5;
  // A bubble's centre keeps this far inside the screen edges.
  static constexpr float kEdgeMargin = 0.7f;
  static constexpr int kPlacementAttempts = 50;
  // A tap this close to a bubble's edge still bursts it: new bubbles are tiny under a finger.
  static constexpr float kFingerReach = 0.35f;
  static constexpr float kMaxTimeBeforeNewBubble = 5;
  static constexpr float kMaxDistanceAdditional = 5;

  Level52Controller() : BaseLevelControllerWithGenericPooling("Level52") {}

  // Bubbles created so far; also the sorting order of the newest, so newer ones are on top.
  int _layerCount = 0;
  // Bubbles created after this many hide the goal.
  int _layerStar = 14;
  float _timeBeforeNewBubble = 0.24f;
  float _currentTime = 0;
  int _bubbleCreated = 0;
  float _minTimeBeforeNewBubble = 0.02f;
  // Free margin a new bubble keeps around the edge of every bubble on screen.
  float _minDistanceAdditional = 3.4f;
  float _minAdditionalDistance = 1.5f;
  int _layerCountIncrement = 20;

  VariantTable Variants() override;
  void Easy();
  void Medium();
  void Hard();
  void Special();

  void CustomStart() override;
  // The bubbles may fill the whole screen, so there is no menu button (Escape still pauses).
  bool DisplayPause() override { return false; }
  void CustomUpdate() override;
  using BaseLevelControllerWithGenericPooling::HandleTouch;
  // Taps that miss every bubble's own target: a bubble under the depth pick, or one just
  // beside the finger.
  void HandleTouchBegin(int touchFingerId, Vec3 touchPosition) override;

  // The player bursts this bubble (nothing once the level is decided).
  void BurstBubble(Bubble52Controller* bubble);
  // True when a bubble came out of the pool.
  bool CreateNewBubble();
  // A free place for a new bubble, or none when the screen is too crowded.
  std::optional<Vec3> GetPositionForNewBubble();
  // Every bubble on screen stops growing where it is.
  void DestroyAllBubbleSequences();
  std::vector<Bubble52Controller*> ActiveBubbles();

  // Where bubble centres may go: the visible screen less kEdgeMargin on every side.
  struct Area {
    float left, right, bottom, top;
  };
  Area SpawnArea() const;

 private:
  void SetUpVariant(int layerStar, float timeBeforeNewBubble);
};

}  // namespace game
