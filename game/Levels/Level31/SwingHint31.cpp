/*
 * Fades a hint in after a delay, pulses it, then fades it out and destroys it once the arm has
 * swung far enough or is gone, or the level is finished. Update polls for those conditions;
 * _leaving makes the exit happen once and stops a late pulse from starting.
 */
#include "game/Levels/Level31/SwingHint31.h"

#include <cmath>

#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/render/sprite_renderer.h"
#include "game/Levels/BaseLevelController.h"
#include "game/Levels/Level31/Player31Controller.h"

namespace game {

using engine::Tween;

void SwingHint31::Start() {
  auto* sprite = sceneObject().GetComponent<engine::SpriteRenderer>();
  if (!sprite) return;
  sprite->SetAlpha(0);
  const engine::Vec3 scale = transform().LocalScale();
  engine::Ref<engine::SceneObject> self = &sceneObject();
  _show = Tween::Sequence(this);
  _show.AppendInterval(ShowAfterSeconds).Append(Tween::Fade(sprite, 1, FadeInSeconds));
  // Then a slow breath, so it catches the eye without hiding the hammer.
  _show.AppendCallback([this, self, scale] {
    if (!self || _leaving) return;
    _pulse = Tween::Sequence(this)
                 .Append(Tween::Scale(self.Get(), {scale.x * 1.08f, scale.y * 1.08f, scale.z}, 0.45f))
                 .Append(Tween::Scale(self.Get(), scale, 0.45f))
                 .SetLoops(-1);
  });
}

void SwingHint31::Update() {
  if (_leaving) return;
  const Player31Controller* arm = Arm.Get();
  const BaseLevelController* level = arm ? arm->LevelController.Get() : nullptr;
  // The size of the angle counts, so -8 ends the hint just as 8 does. A missing level does not end
  // it.
  if (!arm || (level && level->IsFinish()) || std::abs(arm->_currentAngle) >= SwungDegrees) Leave();
}

void SwingHint31::Leave() {
  _leaving = true;
  // Both sequences stop first, or a fade-in still running would pull the alpha against the
  // fade-out.
  if (_show.IsActive()) _show.Kill();
  if (_pulse.IsActive()) _pulse.Kill();
  engine::SceneObject* self = &sceneObject();
  auto* sprite = self->GetComponent<engine::SpriteRenderer>();
  if (!sprite) {
    engine::Destroy(self);
    return;
  }
  engine::Ref<engine::SceneObject> ref = self;
  Tween::Sequence(this).Append(Tween::Fade(sprite, 0, FadeOutSeconds)).AppendCallback([ref] {
    if (ref) engine::Destroy(ref.Get());
  });
}

}  // namespace game
