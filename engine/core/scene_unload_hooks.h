#pragma once
// Process-wide listeners told when a scene has been torn down (its objects destroyed, the
// subsystems told) and before the next one is built. Caches that live outside the world —
// pictures, rendered texts — use it to free what only the old scene used.
#include <functional>

namespace engine {

void AddSceneUnloadHook(std::function<void()> hook);
void RunSceneUnloadHooks();

}  // namespace engine
