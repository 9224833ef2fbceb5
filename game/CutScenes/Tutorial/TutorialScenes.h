#pragma once

namespace game {

void BuildHelpTiltScene();
void BuildHelpTouchScene();

}  // namespace game
