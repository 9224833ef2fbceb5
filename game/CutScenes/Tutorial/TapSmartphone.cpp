/*
 * Drives the two phone icons in different ways. The tap icon counts frame time itself and changes
 * its picture whenever enough has built up, while the tilt icon hands its whole motion to a tween
 * sequence once, at start.
 */
#include "game/CutScenes/Tutorial/TapSmartphone.h"

#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween.h"
#include "engine/ui/ui_element.h"

namespace game {

void TapSmartphone::Update() {
  // A zero frame time would never leave the loop below.
  if (FrameSeconds <= 0 || Sprites.empty()) return;
  _deltaTime += engine::Time::DeltaTime();
  // A slow frame may owe several steps: 0.8 s at 0.35 s a picture makes two and carries 0.1 s
  // over. Time is still used up after MaxLoop, so it doesn't pile up.
  while (_deltaTime >= FrameSeconds) {
    _deltaTime -= FrameSeconds;
    if (loop < MaxLoop) {
      ++loop;
      _frame = (_frame + 1) % static_cast<int>(Sprites.size());
      Show();
    }
  }
}

void TapSmartphone::Show() {
  const engine::SpritePtr& s = Sprites[static_cast<size_t>(_frame)];
  // A copy finds the image or sprite of its own object.
  if (!Image && !Renderer) {
    Image = GetComponent<engine::UIImage>();
    if (!Image) Renderer = GetComponent<engine::SpriteRenderer>();
  }
  if (Image) Image->SetSprite(s);
  else if (Renderer) Renderer->SetSprite(s);
}

// Image and Renderer stay null in the copy; carried over, they would make it change the picture of
// the source object.
std::unique_ptr<engine::Component> TapSmartphone::Clone() const {
  auto c = std::make_unique<TapSmartphone>();
  c->_frame = _frame;
  c->Sprites = Sprites;
  c->FrameSeconds = FrameSeconds;
  c->MaxLoop = MaxLoop;
  c->loop = loop;
  c->_deltaTime = _deltaTime;
  return c;
}

void TiltRotation::Start() {
  engine::Vec3 e = transform().LocalEulerAngles();
  engine::SceneObject* icon = &sceneObject();
  engine::Sequence seq = engine::Tween::Sequence();
  // One rock takes a second: z turns to Angle, then to 0 whatever it was at the start, while x and
  // y are kept.
  seq.Append(engine::Tween::LocalRotate(icon, {e.x, e.y, Angle}, 0.5f).SetEase(engine::Ease::Linear))
      .Append(engine::Tween::LocalRotate(icon, {e.x, e.y, 0}, 0.5f).SetEase(engine::Ease::Linear))
      .SetTarget(icon);
  if (Loops != 1) seq.SetLoops(Loops);
}

std::unique_ptr<engine::Component> TiltRotation::Clone() const {
  auto c = std::make_unique<TiltRotation>();
  c->Angle = Angle;
  c->Loops = Loops;
  return c;
}

}  // namespace game
