/*
 * Turns each focus change into one static haptics call, keeping no state.
 */
#include "game/Models/FocusOnOff.h"

#include "engine/haptics/haptics.h"

namespace game {

void FocusOnOff::OnApplicationFocus(bool hasFocus) {
  if (hasFocus) engine::Haptics::Initialize();
  else engine::Haptics::Release();
}

}  // namespace game
