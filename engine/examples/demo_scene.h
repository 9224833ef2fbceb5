#pragma once
#include <string>
#include <vector>

#include "engine/core/engine.h"

namespace engine {

// Registers the scene "EngineDemo".
void RegisterEngineDemo(Engine& engine);
// The line of text the demo shows in each of the ten languages.
const std::vector<std::string>& DemoSampleTexts();

}  // namespace engine
