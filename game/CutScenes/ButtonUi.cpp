/*
 * Names a button after its scene object and fills its record bubble, which stays untouched when
 * the result is zero.
 */
#include "game/CutScenes/ButtonUi.h"

#include "engine/core/scene_object.h"
#include "engine/render/text_label.h"

namespace game {

const std::string& ButtonUi::Key() const { return sceneObject().Name(); }

void ButtonUi::SetTextLabelAndActivateBubble(int result) {
  if (!RecordBubble || !RecordBubbleText || result == 0) return;
  RecordBubbleText->SetText(std::to_string(result));
  RecordBubble->SetActive(true);
}

}  // namespace game
