/*
 * Ties a draggable banana to its level and road. Start finds both, wraps the object in a larger
 * touch target and fades the sprite in. The drag bounds come from the first and last lanes and the
 * level's borders, while select and unselect recolour the sprite and raise or lower the level's
 * count of held bananas.
 */
#include "game/Levels/Level19/Banana19Controller.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "game/Helpers/SceneObjectHelper.h"
#include "game/Levels/Level19/Level19Controller.h"
#include "game/Levels/SceneObjectToIncreaseCollider.h"

namespace game {

using engine::Tween;

void Banana19Controller::Start() {
  _level19Controller = engine::FindObjectOfType<Level19Controller>();
  // Read once here, so the level's bananas must already be made for the count to be right.
  const bool alone = !_level19Controller || _level19Controller->MadeBananas.size() <= 1;
  Wrapper = SceneObjectHelper::AddSceneObjectToIncreaseCollider(&sceneObject(), this, kTouchScale, alone ? 2 : 1, true);
  if (SceneObject* top = engine::Find("road1")) _roadMaxY = top->transform().Position().y;
  if (SceneObject* bottom = engine::Find("road5")) _roadMinY = bottom->transform().Position().y;
  _sequence = Tween::Sequence(this);
  for (engine::Transform* child : transform().Children())
    if (auto* sprite = child->sceneObject().GetComponent<engine::SpriteRenderer>()) {
      _renderer = sprite;
      break;
    }
  if (_renderer) _renderer->SetColor(_initialColor);
  else engine::LogWarning("Level19: the banana has no sprite in a child");
  Intro(_renderer.Get());
}

void Banana19Controller::Intro(engine::SpriteRenderer* renderer) {
  if (!renderer) return;
  const engine::Color c = renderer->GetColor();
  // Starts from the inverse colour and eases back in a second: grey 0.75 with alpha 0.8 begins at
  // 0.25 with alpha 0.2.
  renderer->SetColor({1 - c.r, 1 - c.g, 1 - c.b, std::clamp(1 - c.a, 0.0f, 1.0f)});
  _sequence = Tween::Sequence(this);
  _sequence.Append(Tween::Color(renderer, c, 1));
}

float Banana19Controller::BoundMinReachedX() {
  Level19Controller* level = _level19Controller.Get();
  SceneObject* border = level ? level->GetBorderLeft() : nullptr;
  // Without a level or border the drag still has a limit.
  return border ? border->transform().Position().x : -8.89f;
}

float Banana19Controller::BoundMaxReachedX() {
  Level19Controller* level = _level19Controller.Get();
  SceneObject* border = level ? level->GetBorderRight() : nullptr;
  return border ? border->transform().Position().x : 8.89f;
}

void Banana19Controller::OnObjectSelected() {
  // The running fade, perhaps the intro, is stopped first so that two tweens don't write the same
  // colour.
  if (_sequence.IsActive()) _sequence.Kill();
  if (_renderer) {
    _sequence = Tween::Sequence(this);
    _sequence.Append(Tween::Color(_renderer.Get(), engine::Color::White(), 0.4f));
  }
  if (_level19Controller) _level19Controller->DisplayStar();
}

void Banana19Controller::OnObjectUnselected() {
  if (_sequence.IsActive()) _sequence.Kill();
  if (_renderer) {
    _sequence = Tween::Sequence(this);
    _sequence.Append(Tween::Color(_renderer.Get(), _initialColor, 0.4f));
  }
  // Pairs with DisplayStar on selection; the level counts holds, so a missing call would leave its
  // stars lit.
  if (_level19Controller) _level19Controller->HideStar();
}

}  // namespace game
