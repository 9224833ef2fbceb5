#pragma once
// What a small draggable object tells its enlarged touch target: where it may go, and hears
// when a finger takes it and when the last one lets it go.

namespace game {

class ISceneObjectCollider {
 public:
  virtual ~ISceneObjectCollider() = default;
  // Bounds of the wrapper's position, asked anew at every move.
  virtual float BoundMinReachedY() = 0;
  virtual float BoundMaxReachedY() = 0;
  virtual float BoundMinReachedX() = 0;
  virtual float BoundMaxReachedX() = 0;
  virtual void OnObjectSelected() = 0;
  virtual void OnObjectUnselected() = 0;
};

}  // namespace game
