#pragma once
// "Tilt the platforms": a ball appears at the top and drops onto the main platform; the player
// tilts the platforms (they all follow the device) to roll it onto a side platform and into a
// basket. Each filled basket is a task done and brings a new ball; a ball that falls out of the
// screen loses. In one variant one side platform is red and turns the other way.
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "game/Levels/BaseLevelController.h"

namespace game {

class Level27Controller : public BaseLevelController {
 public:
  static constexpr float kBallAppearSeconds = 1.5f;
  static constexpr float kNextBallDelay = 0.2f;
  static constexpr float kBallScale = 0.35f;

  Level27Controller() : BaseLevelController("Level27") {}

  // Set in the scene.
  engine::Ref<SceneObject> MainPlatform, PlatformLeft, PlatformRight;  // each with a Platform27Controller
  std::string Ball;                                                    // the ball's template
  std::vector<engine::Ref<SceneObject>> Containers;                    // each with a "Goal" child

  VariantTable Variants() override;
  void Easy1();
  void Easy2();
  void Medium();

  // Leaves as many containers as there are tasks, destroying the others at random.
  void UpdateContainers();
  // Makes a platform turn against the tilt, and shows it in red.
  static void InversePlatform(SceneObject* platform);
  SceneObject* CreateBall();

  void LateInitializationFromScreenFitInternal() override { CreateBall(); }
  bool FinishTask(int identifier) override;

  // The ball in play (the last one created), or null.
  SceneObject* CurrentBall() const { return _ball.Get(); }
  int BallsCreated() const { return _ballsCreated; }

 private:
  engine::Ref<SceneObject> _ball;
  int _ballsCreated = 0;
};

}  // namespace game
