#pragma once
// Draws only the part of a large picture that a view shows: the four views each draw the meadow,
// and a picture wider than the view costs its whole size on some renderers, clipped or not.
// The picture stays where it is in the world; only the drawn window moves with the view.
#include "engine/core/behaviour.h"
#include "engine/core/object.h"
#include "engine/render/sprite.h"

namespace engine {
class Camera;
}

namespace game {

class Level37MeadowWindow : public engine::Behaviour {
 public:
  engine::Ref<engine::Camera> view;
  // The whole picture, centred on `centre`.
  engine::SpritePtr picture;
  engine::Vec2 centre;

  void Start() override { Refresh(); }
  void LateUpdate() override { Refresh(); }
  void Refresh();

 private:
  engine::Rect shown_;
};

}  // namespace game
