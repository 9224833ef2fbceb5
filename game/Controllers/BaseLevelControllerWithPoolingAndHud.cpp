/*
 * Counts progress steps and shows each one on the next icon, ending the mini-game with the last.
 */
#include "game/Controllers/BaseLevelControllerWithPoolingAndHud.h"

#include "engine/tween/tween.h"

namespace game {

bool BaseLevelControllerWithPoolingAndHud::HudUpdate() {
  const int icons = static_cast<int>(HudItems.size());
  // Calls after the last icon answer true without running FinishTrue again.
  if (_completedCount >= icons) return true;
  engine::SpriteRenderer* icon = HudItems[static_cast<size_t>(_completedCount)].Get();
  ++_completedCount;
  // An icon the scene lost still counts: the player has earned the step.
  if (icon) {
    SceneObject& object = icon->sceneObject();
    Vec3 scale = object.transform().LocalScale();
    // Colour and flip start together; nothing waits for them, so FinishTrue runs while the last
    // icon is still animating.
    engine::Tween::Sequence(this)
        .Append(engine::Tween::Color(icon, engine::Color::White(), kFillColorSeconds))
        .Join(engine::Tween::Scale(&object, {-scale.x, scale.y, scale.z}, kFlipSeconds));
  }
  if (_completedCount >= icons) {
    FinishTrue();
    return true;
  }
  return false;
}

}  // namespace game
