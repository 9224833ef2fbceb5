#pragma once
#include <string>
#include <utility>

#include "game/Attributes/TimeResultAttribute.h"
#include "game/Values/ControllerType.h"

namespace game {

// What a mini-game controller declares about itself: its internal title (shown when the
// language has no objective for it), how it is played, and a level-wide time result.
class Level : public TimeResultAttribute {
 public:
  Level(std::string levelName, ControllerType controller, float allowedTime,
        bool isSuccessAfterTimeElapsed)
      : TimeResultAttribute(allowedTime, isSuccessAfterTimeElapsed),
        LevelName(std::move(levelName)),
        Controller(controller) {}

  std::string LevelName;
  ControllerType Controller;
};

}  // namespace game
