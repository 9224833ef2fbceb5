#include "engine/tween/tween_system.h"

#include "engine/core/engine.h"

namespace engine {
namespace {
// The engine owns the system; this only saves handles a search of the subsystem list.
TweenSystem* g_system = nullptr;
}  // namespace

TweenSystem::TweenSystem() { g_system = this; }

TweenSystem::~TweenSystem() {
  // Gone for handles first: what the callbacks and routine frames hold may call back while freed.
  if (g_system == this) g_system = nullptr;
  // Routines first: their frames may still hold tween handles, never the other way round.
  preStage_.reset();
}

TweenSystem* TweenSystem::Existing() { return g_system; }

TweenSystem* TweenSystem::Get() {
  if (g_system) return g_system;
  Engine* engine = Engine::Current();
  return engine ? &engine->EnsureSubsystem<TweenSystem>() : nullptr;
}

void TweenSystem::BeginFrame() { tweens_.BeginFrame(); }

void TweenSystem::AfterUpdate() {
  if (preStage_) preStage_->Update();
  TimeState& t = Engine::Get().time();
  tweens_.Update(t.deltaTime, t.unscaledDeltaTime);
}

void TweenSystem::ObjectDestroyed(SceneObject& object) {
  if (preStage_) preStage_->ObjectDestroyed(object);
}

TweenManager* TweenManager::Get() {
  TweenSystem* s = TweenSystem::Get();
  return s ? &s->Tweens() : nullptr;
}

TweenManager* TweenManager::Existing() {
  TweenSystem* s = TweenSystem::Existing();
  return s ? &s->Tweens() : nullptr;
}

}  // namespace engine
