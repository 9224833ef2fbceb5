/*
 * Keeps one dog behind its WayPoint: each call turns it to face that object, but it steps forward
 * only once the gap has reached the threshold set in CustomStart. Without a WayPoint it stays put.
 */
#include "game/Levels/Level43/Zombie43Controller.h"

#include <string>

#include "engine/core/scene_object.h"
#include "game/Helpers/LoggerHelper.h"

namespace game {

void Zombie43Controller::CustomStart() {
  SceneObject* leader = WayPoint.Get();
  const float d = leader ? Vec3::Distance(transform().Position(), leader->transform().Position()) : 0;
  _currentDistanceTemp = d;
  // Dogs that start 0.82 apart move once the gap reaches 0.902.
  _currentDistance = kSlack * d;
  LoggerHelper::Log("INIT" + std::to_string(_currentDistance));
}

void Zombie43Controller::UpdateOrientationAndMove2(float angleOffset, float speed, float time) {
  SceneObject* leader = WayPoint.Get();
  // Cleared first, so both early returns leave a standing dog for the animation to see.
  TranslationSpeed = 0;
  if (!leader) return;
  const Vec3 target = leader->transform().Position();
  UpdateOrientation(target, angleOffset);
  if (Vec3::Distance(transform().Position(), target) < _currentDistance) return;
  TranslationSpeed = speed * time;
  const Vec3 p = transform().Position(), up = transform().Up();
  transform().SetPosition({p.x + up.x * TranslationSpeed, p.y + up.y * TranslationSpeed, p.z});
}

}  // namespace game
