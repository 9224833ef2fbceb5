#pragma once
// The two small animated phone icons: the tap icon steps through its pictures a set number of
// times, the tilt icon rocks once.
#include <memory>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/object.h"
#include "engine/render/sprite.h"

namespace engine {
class SpriteRenderer;
class UIImage;
}  // namespace engine

namespace game {

class TapSmartphone : public engine::Behaviour {
 public:
  int _frame = 0;
  std::vector<engine::SpritePtr> Sprites;
  engine::Ref<engine::UIImage> Image;
  // The same icon drawn in the world instead of on a canvas; used when there is no Image.
  engine::Ref<engine::SpriteRenderer> Renderer;
  float FrameSeconds = 0.4f;
  int MaxLoop = 0;
  int loop = 0;  // picture changes so far
  float _deltaTime = 0;

  void Update() override;
  std::unique_ptr<engine::Component> Clone() const override;

 private:
  void Show();
};

class TiltRotation : public engine::Behaviour {
 public:
  float Angle = 30;
  // Rocks this many times; -1 keeps rocking (the help scenes).
  int Loops = 1;

  void Start() override;
  std::unique_ptr<engine::Component> Clone() const override;
};

}  // namespace game
