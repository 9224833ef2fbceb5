#pragma once

namespace game {

// The scene "Ending2".
void BuildEndingScene();

}  // namespace game
