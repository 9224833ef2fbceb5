/*
 * Shows and moves two hints, deciding afresh on each frame whether either is due. Update works
 * that out from the level, the cat and the time played, and Show touches the sprites only when the
 * answer changes. The cat is fetched from the level once it can be found, then kept.
 */
#include "game/Levels/Level33/Level33Hints.h"

#include <algorithm>
#include <cmath>

#include "engine/core/time.h"
#include "engine/render/sprite_renderer.h"
#include "game/Levels/Level33/Level33Controller.h"
#include "game/Levels/Level33/Player33Controller.h"

namespace game {

// Both flags start true, so the first false really hides the sprites. Only the renderers are
// switched; the object itself stays active.
void Level33Hints::Show(engine::SceneObject* o, bool on, bool& showing) {
  if (!o || on == showing) return;
  showing = on;
  for (auto* s : o->GetComponentsInChildren<engine::SpriteRenderer>(true)) s->SetEnabled(on);
}

void Level33Hints::Update() {
  Level33Controller* level = Level.Get();
  const bool playing = level && !level->IsFinish();
  const float dt = engine::Time::DeltaTime();
  _elapsed += dt;
  if (!_cat && level) _cat = level->Player();
  Player33Controller* cat = _cat.Get();
  // Latched: the first turn away from direction 2 ends the tilt hint for good.
  _tilted = _tilted || (cat && cat->_direction != 2);

  // The tilt hint: over the cat's head, rocking like a phone being tilted.
  const bool tilt = playing && cat && !_tilted && _elapsed < kTiltHintSeconds;
  Show(TiltHint.Get(), tilt, _tiltShowing);
  if (tilt) {
    TiltHint->transform().SetPosition(cat->transform().Position() + engine::Vec3{0, 1.3f, 0});
    TiltHint->transform().SetLocalEulerAngles({0, 0, 18.0f * std::sin(_elapsed * 4.0f)});
  }

  // The star's arrow, on the top edge under the star while it is out of sight above.
  SceneObject* star = level ? level->StarObject() : nullptr;
  SceneObject* top = level ? level->GetBorderTop() : nullptr;
  const bool above = playing && star && star->ActiveInHierarchy() && top &&
                     star->transform().Position().y - 0.4f > top->transform().Position().y;
  Show(Pointer.Get(), above, _pointerShowing);
  if (!above) return;
  const float left = level->LeftEdge() + kPointerSideMargin;
  const float right = level->RightEdge() - kMenuCorner;
  // clamp needs left <= right, so the view must be at least 0.8 + 1.6 = 2.4 units wide.
  const float x = std::clamp(star->transform().Position().x, left, right);
  const float bob = 0.12f * std::sin(_elapsed * 6.0f);
  Pointer->transform().SetPosition({x, top->transform().Position().y - kPointerBelowTop + bob, 0});
}

}  // namespace game
