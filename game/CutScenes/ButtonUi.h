#pragma once
// A world button of the story hub. Its key is the name of its scene object ("1", "cup", "!").
#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/object.h"

namespace engine {
class SceneObject;
class TextLabel;
}  // namespace engine

namespace game {

class ButtonUi : public engine::Behaviour {
 public:
  // Key that must be among the completed worlds for the button to be open; empty = open.
  std::string PreRequisite;
  // Takes no part in the progress animations.
  bool NoSequenceGrow = false;
  int Record = 0;
  engine::Ref<engine::SceneObject> RecordBubble;
  engine::Ref<engine::TextLabel> RecordBubbleText;
  // Locked: shown dark and untouchable instead of hidden.
  bool ShouldBeDarkIfNotActive = false;
  // For "!": world keys whose fresh completion makes it pulse.
  std::vector<std::string> ShouldExpandOn;

  const std::string& Key() const;
  void SetTextLabelAndActivateBubble(int result);
};

}  // namespace game
