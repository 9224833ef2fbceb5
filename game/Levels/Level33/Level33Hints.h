#pragma once
// What tells a new player what to do: a curved arrow rocking over the cat until the first tilt
// (tilt to move the platforms), and while the star is above the screen a gold arrow on the top
// edge under it (that is where to climb).
#include "engine/core/behaviour.h"
#include "engine/core/object.h"
#include "engine/core/scene_object.h"

namespace game {

class Level33Controller;
class Player33Controller;

class Level33Hints : public engine::Behaviour {
 public:
  static constexpr float kTiltHintSeconds = 5;  // it goes by itself after this
  static constexpr float kPointerBelowTop = 0.7f;
  static constexpr float kPointerSideMargin = 0.8f;
  static constexpr float kMenuCorner = 1.6f;  // kept clear of the menu button in the top right

  // Set in the scene.
  engine::Ref<Level33Controller> Level;
  engine::Ref<engine::SceneObject> TiltHint;  // the rocking arrow
  engine::Ref<engine::SceneObject> Pointer;   // the star's arrow

  void Update() override;

  bool TiltHintShowing() const { return _tiltShowing; }
  bool PointerShowing() const { return _pointerShowing; }

 private:
  static void Show(engine::SceneObject* o, bool on, bool& showing);
  engine::Ref<Player33Controller> _cat;
  float _elapsed = 0;
  bool _tilted = false;
  bool _tiltShowing = true, _pointerShowing = true;
};

}  // namespace game
