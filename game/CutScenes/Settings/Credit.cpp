#include "game/CutScenes/Settings/Credit.h"

#include "engine/core/text_util.h"
#include "engine/render/sprite_renderer.h"
#include "game/Models/SoundManager.h"

namespace game {

void Credit::CustomStart() { HandleBackButton(Back.Get(), LeftBorder.Get(), TopBorder.Get()); }

void Credit::HandleTouchBegin(int /*touchFingerId*/, Vec3 touchPosition) {
  // One way out: a second tap during the fade would start a second fade.
  if (_isLeaving || !Back) return;
  SceneObject* go = GetObject(touchPosition);
  if (!go || !engine::EqualsIgnoreCase(go->Name(), Back->sceneObject().Name())) return;
  _isLeaving = true;
  SoundManager::PlayClick1();
  CreateTransition("Menu");
}

}  // namespace game
