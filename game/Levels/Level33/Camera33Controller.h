#pragma once
// The camera of "Jump": climbs after the highest platform the cat has bounced on, easing up
// until that platform sits one platform's height above the bottom of the screen.
#include "engine/core/behaviour.h"
#include "engine/core/object.h"
#include "engine/core/scene_object.h"

namespace game {

class Camera33Controller : public engine::Behaviour {
 public:
  static constexpr float kLerp = 2;

  int _margin = 4;
  engine::Ref<engine::SceneObject> _lastPlatform;
  engine::Ref<engine::SceneObject> _bottomBorder;
  float _sceneObjectSizeY = 0;
  float _differenceY = 0;

  void SetLatestPlatform(engine::SceneObject* latestPlatform);
  void SetBottomBorder(engine::SceneObject* bottomBorder);
  void Update() override;

  // Where the camera is heading, once it follows a platform.
  float TargetY() const;
};

}  // namespace game
