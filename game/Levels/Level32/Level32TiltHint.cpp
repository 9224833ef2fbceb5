/*
 * Shows and places the tilt arrow from the runner's state, read afresh each frame. Update adds up
 * waiting time and hands the comparison with Delay to Show, which acts only on a change; placing
 * and rocking run only while the arrow is showing.
 */
#include "game/Levels/Level32/Level32TiltHint.h"

#include <algorithm>
#include <cmath>

#include "engine/core/time.h"
#include "engine/render/sprite_renderer.h"
#include "game/Levels/BaseLevelController.h"
#include "game/Levels/Level32/Runner32Controller.h"

namespace game {

void Level32TiltHint::Update() {
  Runner32Controller* runner = Runner.Get();
  const bool finished = runner && runner->LevelController && runner->LevelController->IsFinish();
  const bool waiting = runner && !finished && runner->_platform && !runner->IsWalking() &&
                       runner->_platform.Get() != LastPlatform.Get();
  // A frame without waiting resets the count, so short stops do not add up.
  _waited = waiting ? _waited + engine::Time::DeltaTime() : 0;
  Show(_waited >= Delay);
  if (!_showing) return;
  _phase += engine::Time::DeltaTime();
  // Level with the screen, wherever the platform leans, and below its top edge when the
  // platform is leant back and lifts the runner high.
  engine::Vec3 at = runner->transform().Position() + Offset;
  if (engine::SceneObject* top = runner->LevelController ? runner->LevelController->GetBorderTop() : nullptr)
    at.y = std::min(at.y, top->transform().Position().y - TopMargin);
  transform().SetPosition(at);
  transform().SetLocalEulerAngles({0, 0, -12.0f * std::sin(_phase * 5.0f)});
}

void Level32TiltHint::Show(bool on) {
  // Without this return the phase would restart each frame and the arrow would not rock.
  if (on == _showing) return;
  _showing = on;
  _phase = 0;
  if (auto* sprite = sceneObject().GetComponent<engine::SpriteRenderer>()) sprite->SetEnabled(on);
}

}  // namespace game
