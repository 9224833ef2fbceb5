#pragma once
// "Avoid obstacles, get the stars": a ball shuttles left and right inside a ring that the
// device turns. Runs of spikes stand on the rim, stars inside it; the player turns the ring so
// that the ball meets bare rim and runs into the stars. Each star fills a counter and all of
// them win; a spike loses. After the first star, every bounce rearranges the spikes, and the
// bounce after a catch brings the next star.
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "game/Controllers/BaseLevelControllerWithPoolingAndHud.h"

namespace game {

class Circle47Controller;
class Spike47Controller;

class Level47Controller : public BaseLevelControllerWithPoolingAndHud {
 public:
  static constexpr float kMinStarDistance = 1.5f, kMaxStarDistance = 5;

  Level47Controller() : BaseLevelControllerWithPoolingAndHud("Level47") {}

  // Template path of the star (set in the scene).
  std::string Star;
  int _minSpikeStraight = 4, _maxSpikeStraight = 6;  // run length, upper bound excluded
  int _minSpikesCounts = 3, _maxSpikesCounts = 6;    // runs, upper bound excluded
  engine::Ref<Circle47Controller> CircleController;
  std::vector<engine::Ref<Spike47Controller>> _spikesToBeDisabled, _spikesToBeEnabled;
  bool _mustInstantiateNewStar = false;
  // Laid against the screen's top-left corner once the screen is fitted (set in the scene).
  engine::Ref<SceneObject> HudRow;

  VariantTable Variants() override;
  void Hard2();

  void CustomStart() override {}
  void LateInitializationFromScreenFitInternal() override;

  // Hides the spikes shown now and shows a fresh draw of runs (a spike in both stays).
  void DisableAndEnableSpikes();
  void GetDisableSpikes();
  void GetEnabledSpikes();
  // One run of `count` spikes from a random start, round the rim.
  void GetEnabledSpikes(int count);
  // A star at a random place inside the ring, turning with it.
  SceneObject* InstantiateStar();
  bool CheckMustInstantiateNewStar() const { return _mustInstantiateNewStar; }
  // A star was caught: the next comes at the next bounce, and a counter fills.
  void StarHit();

  // For tests and tools: the runs of the last rearrangement and the stars made, as drawn.
  struct Run {
    int start;
    int length;
  };
  struct StarDraw {
    int angle;  // taken in radians
    float distance;
  };
  const std::vector<Run>& LastRuns() const { return _lastRuns; }
  const std::vector<StarDraw>& StarsMade() const { return _starsMade; }
  int Rearrangements() const { return _rearrangements; }

 private:
  std::vector<Run> _lastRuns;
  std::vector<StarDraw> _starsMade;
  int _rearrangements = 0;
};

}  // namespace game
