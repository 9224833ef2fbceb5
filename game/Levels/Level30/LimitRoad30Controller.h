#pragma once
// Rides with the camera, under the bottom of the screen: every road piece that enters it has
// fallen wholly out of sight behind the car and is laid again ahead (or the finish road is).
#include "engine/core/behaviour.h"
#include "engine/core/object.h"

namespace game {

class Level30Controller;

class LimitRoad30Controller : public engine::Behaviour {
 public:
  engine::Ref<Level30Controller> _level;

  void Start() override;
  void OnTriggerEnter2D(engine::Collider2D& other) override;

  int PiecesSeen() const { return _piecesSeen; }

 private:
  int _piecesSeen = 0;
};

}  // namespace game
