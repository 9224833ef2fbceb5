#pragma once
// A basket of "Release at the right time": a floor and two side walls, each under its own
// pivot (the countdown shrinks the pivots), a goal on the floor and a star for the last one.
//
// The basket is a kinematic body driven by its velocity, so the physics step moves it and the
// ball lying in it rides along instead of being shoved by teleported walls.
#include "engine/core/object.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/tween/tween.h"
#include "game/Levels/BasePlayerController.h"

namespace engine {
class SpriteRenderer;
}

namespace game {

class Basket40Controller : public BasePlayerController {
 public:
  static constexpr float kFadeInSeconds = 2;
  static constexpr float kFadeOutSeconds = 0.5f;
  // Never slides closer than this to a screen border.
  static constexpr float kBorderMargin = 2;

  // Set in the scene.
  engine::Ref<SceneObject> BorderHorizontal, BorderVerticalL, BorderVerticalR, Star;
  engine::Ref<engine::SpriteRenderer> _horizontal, _verticalL, _verticalR;
  bool DirectionRight = true;
  bool ShouldMove = false;
  engine::Sequence Sequence;
  bool isRemoved = false;
  // The ball has scored in this basket: a ball that leaves its goal and comes back is the same
  // landing.
  bool GoalReached = false;
  // The ball that scored here, gripped while it lies inside: at a turn the basket's speed flips
  // at once, and a thin wall would let a ball meeting it that fast through.
  engine::Ref<engine::Rigidbody2D> Cargo;

  void CustomAwake() override;
  void CustomUpdate() override;

  void Display();
  void DisplayStar();
  void UpdateMoveSpeed(float newSpeed, float time);
  void RemoveCollider();
  bool StarShown() const;

 private:
  void Drive(float velocityX);
  void Grip(float velocityX);
};

}  // namespace game
