#pragma once
// The level number of the screen between two mini-games: the next number slides in from the
// right while the previous one slides out to the left, or, when the run is over, the last
// number fades where it stands while the runner leaves.
#include <functional>
#include <string>

#include "engine/tween/tween.h"

namespace engine {
class SceneObject;
}

namespace game {

class TextLevelHelper {
 public:
  static constexpr float FontSize = 24;
  // Font sizes here are those of the label; the object is scaled so that they read on a phone.
  static constexpr float LabelScale = 3.25f;

  static engine::SceneObject* GetTextLabel(const std::string& text, bool doFade);
  static engine::SceneObject* GetTextLabel(int value, bool doFade) { return GetTextLabel(std::to_string(value), doFade); }
  // Labels at y = posY - 3. `finish` (may be empty) gives the sequence of a run that is over.
  static engine::Sequence CreateNewTextLabel(int value, float posX, float posY, float posZ, bool shouldContinue,
                                             const std::function<engine::Sequence()>& finish);
};

}  // namespace game
