/*
 * Each frame scans the ground row's children for the nearest hurdle ahead of the runner and from
 * its distance decides whether the icon shows.
 */
#include "game/Levels/Level15/Hint15Controller.h"

#include <optional>

#include "engine/core/scene_object.h"
#include "game/Levels/Level15/Level15Controller.h"
#include "game/Levels/Level15/Player15Controller.h"

namespace game {

void Hint15Controller::Update() {
  SceneObject* icon = Icon.Get();
  Level15Controller* level = Level.Get();
  Player15Controller* runner = Runner.Get();
  if (!icon) return;
  bool show = false;
  if (!_learnt && level && runner && !level->IsFinish() && level->BorderHorizontal) {
    const engine::Vec3 at = runner->transform().Position();
    std::optional<float> ahead;
    engine::Transform& row = level->BorderHorizontal->transform();
    for (int i = 0; i < row.ChildCount(); ++i) {
      SceneObject& o = row.GetChild(i)->sceneObject();
      // A hurdle knocked over is already marked for destruction; if it were counted here, it could
      // pass for one that was jumped.
      if (o.Name() != "Hurdle" || o.DestroyRequested()) continue;
      const float d = o.transform().Position().x - at.x;
      // A hurdle still standing behind the cat was jumped: the lesson is learnt.
      if (d < -0.6f) _learnt = true;
      else if (d > 0 && (!ahead || d < *ahead)) ahead = d;
    }
    // A nearest hurdle at 2.0 shows the icon, one at 1.0 or 3.5 does not, and neither does any
    // while the cat is in the air.
    show = !_learnt && runner->canJump && ahead && *ahead >= kNearest && *ahead <= kFarthest;
    if (show) icon->transform().SetPosition(at + Offset);
  }
  // Also hides the icon once the race ends, as show then stays false.
  if (icon->ActiveSelf() != show) icon->SetActive(show);
}

bool Hint15Controller::Shown() const { return Icon && Icon->ActiveSelf(); }

}  // namespace game
