#include "game/Levels/Level42/Hint42.h"

#include <cmath>

#include "engine/core/time.h"
#include "engine/tween/tween.h"
#include "game/Levels/Level42/Level42Controller.h"
#include "game/Levels/Level42/Player42Controller.h"

namespace game {

using engine::Tween;

void Hint42::Update() {
  if (_gone) return;
  Player42Controller* cat = Cat.Get();
  const Level42Controller* level = Level.Get();
  _time += engine::Time::DeltaTime();
  const bool touched = level && level->_touchId != -1;
  if (_time >= kShowSeconds || touched || !cat || !level || level->IsFinish()) {
    // Only the picture was borrowed: it shows the cat's own mouth again.
    if (cat && cat->Renderer) cat->Renderer->SetSprite(cat->_isEating ? cat->_eatSprite : cat->_sitSprite);
    Go();
    return;
  }
  const bool down = std::fmod(_time, 2 * kBeatSeconds) >= kBeatSeconds;
  if (down == _down) return;
  _down = down;
  if (Finger) Finger->SetSprite(down ? FingerDown : FingerUp);
  // The cat opens its mouth in time with the finger, in picture only.
  if (cat->Renderer) cat->Renderer->SetSprite(down ? cat->_eatSprite : cat->_sitSprite);
}

void Hint42::Go() {
  _gone = true;
  for (engine::SpriteRenderer* s : {Plate.Get(), Finger.Get()})
    if (s) Tween::Fade(s, 0, kFadeSeconds);
  engine::Ref<engine::SceneObject> self = &sceneObject();
  Tween::DelayedCall(kFadeSeconds, [self] {
    if (self) self->SetActive(false);
  });
}

}  // namespace game
