#include "engine/core/scene_unload_hooks.h"

#include <vector>

namespace engine {
namespace {
std::vector<std::function<void()>>& Hooks() {
  static std::vector<std::function<void()>> hooks;
  return hooks;
}
}  // namespace

void AddSceneUnloadHook(std::function<void()> hook) { Hooks().push_back(std::move(hook)); }

void RunSceneUnloadHooks() {
  // A copy: a hook may register another.
  auto hooks = Hooks();
  for (auto& hook : hooks) hook();
}

}  // namespace engine
