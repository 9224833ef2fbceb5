#pragma once
// The opening cut scenes. CutScene01: a stadium, the view closes in on the thrower, who throws
// the ball into the mini-game "Level11". CutSceneTutorial01: the runner starts running while
// the number of the first mini-game of the scene's world run slides in.
#include <vector>

#include "engine/core/object.h"
#include "engine/render/sprite.h"
#include "game/Levels/LevelManagement/LoaderScene.h"
#include "game/Levels/LevelManagement2.h"

namespace engine {
class FlipbookAnimation;
class SpriteRenderer;
}  // namespace engine

namespace game {

class CutScene01 : public LoaderScene {
 public:
  static constexpr const char* NextLevel = "Level11";

  std::vector<engine::Ref<engine::SpriteRenderer>> Renderers;  // [0] wide view, [1] close view
  engine::Ref<engine::SpriteRenderer> Top, Bottom;
  engine::Ref<SceneObject> LineSpeedBackground;
  engine::Ref<SceneObject> Ball;
  // The thrower's flip-book: it holds its first picture until told to play the "Throw" state.
  engine::Ref<engine::FlipbookAnimation> Thrower;
  std::vector<engine::SpritePtr> ThrowState;
  engine::Ref<SceneObject> ThrowerHandPosition;
  engine::Ref<SceneObject> ballObject;
  float TimeStadium1 = 1;
  float TimeStadium2 = 1;
  float TimeBlackBorders = 1;

  void CustomStart() override;
};

class CutSceneTutorial01 : public LoaderScene {
 public:
  engine::Ref<SceneObject> Runner;
  engine::Ref<LevelManagement2> LevelManagement;

  void CustomStart() override;
};

}  // namespace game
