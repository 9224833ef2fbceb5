#pragma once
// The credits: who made the game and the libraries it is built on, and a back button.
#include "engine/core/object.h"
#include "game/Levels/LevelManagement/LoaderScene.h"

namespace engine {
class SpriteRenderer;
}

namespace game {

class Credit : public LoaderScene {
 public:
  engine::Ref<SceneObject> LeftBorder, BottomBorder, RightBorder, TopBorder;
  engine::Ref<engine::SpriteRenderer> Back;

  void CustomStart() override;
  void HandleTouchBegin(int touchFingerId, Vec3 touchPosition) override;

 private:
  bool _isLeaving = false;
};

}  // namespace game
