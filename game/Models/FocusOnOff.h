#pragma once
// Prepares the haptic generators while the app has focus and gives them back when it loses
// it, so a backgrounded game holds no device. The main menu keeps its object across scenes.
#include "engine/core/behaviour.h"

namespace game {

class FocusOnOff : public engine::Behaviour {
 public:
  void OnApplicationFocus(bool hasFocus) override;
};

}  // namespace game
