#pragma once
// The tutorial cut scene: the runner turns red, dreams of a toilet, looks left and right, has
// an idea and dashes off while the number of the first mini-game of its world run slides in.
#include "engine/core/object.h"
#include "game/Controllers/AnimationPlayerController.h"
#include "game/Levels/LevelManagement/LoaderScene.h"
#include "game/Levels/LevelManagement2.h"

namespace engine {
class SpriteRenderer;
}

namespace game {

// The runner of the tutorial scenes: a flip-book actor with nothing of its own.
class RunnerTutorial : public AnimationPlayerController {
 public:
  RunnerTutorial() { FrameSeconds = 1; }
};

class CutSceneTutorial : public LoaderScene {
 public:
  engine::Ref<SceneObject> Runner;
  engine::Ref<SceneObject> Toilet;
  engine::Ref<SceneObject> ExclamationMark;
  engine::Ref<SceneObject> Background;
  engine::Ref<SceneObject> LineSpeedBackground;
  engine::Ref<engine::SpriteRenderer> Bottom, Top;
  engine::Ref<LevelManagement2> LevelManagement;

  void CustomStart() override;

 private:
  engine::Ref<SceneObject> _lineSpeedBackgroundInstance;
  engine::Ref<engine::SpriteRenderer> _lineSpeedBackgroundInstanceBackground;
};

}  // namespace game
