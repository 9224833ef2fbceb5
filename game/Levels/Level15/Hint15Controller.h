#pragma once
// The race comes right after the touch help, so a new player is shown when to tap: the tap
// icon bobs over the cat's head while a tap would carry it over the next hurdle, until the
// cat has cleared one.
#include "engine/core/behaviour.h"
#include "engine/core/math.h"
#include "engine/core/object.h"

namespace game {

class Level15Controller;
class Player15Controller;

class Hint15Controller : public engine::Behaviour {
 public:
  // Distances from the cat to the hurdle ahead within which a tap clears it.
  static constexpr float kNearest = 1.3f;
  static constexpr float kFarthest = 2.9f;

  engine::Ref<Level15Controller> Level;
  engine::Ref<Player15Controller> Runner;
  // The icon (a child, with its flipbook), shown and hidden.
  engine::Ref<engine::SceneObject> Icon;
  // Where the icon stands relative to the cat.
  engine::Vec3 Offset{0.25f, 1.75f, 0};

  void Update() override;
  bool Shown() const;
  bool Learnt() const { return _learnt; }

 private:
  bool _learnt = false;
};

}  // namespace game
