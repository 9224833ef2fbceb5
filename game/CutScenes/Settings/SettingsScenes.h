#pragma once

namespace game {

// Builders of the scenes "Settings" and "Credit".
void BuildSettingsScene();
void BuildCreditScene();

}  // namespace game
