#pragma once

namespace game {

// "Level16", the shell game: a fairground counter, the cup template and the controller.
void BuildLevel16Scene();

}  // namespace game
