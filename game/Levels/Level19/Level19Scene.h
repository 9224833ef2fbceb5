/*
 * Declares the call that registers the Level19 scene and its templates.
 */
#pragma once
namespace engine {
class Engine;
}

namespace game {

void RegisterLevel19(engine::Engine& engine);

}  // namespace game
