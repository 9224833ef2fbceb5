#include "engine/tween/tween_system.h"

#include "engine/core/engine.h"
#include "engine/core/log.h"

namespace engine {
namespace {

TweenSystem* g_system = nullptr;

// Owns the system for as long as the engine keeps its scene object. Both OnDetach (the
// engine frees the object) and the destructor (an object freed without detaching, as in the
// last moments of an engine teardown) end it.
class TweenSystemHost : public Component {
 public:
  TweenSystemHost() : system_(std::make_unique<TweenSystem>()) {
    g_system = system_.get();
    Engine::Get().AddSubsystem(system_.get());
  }
  ~TweenSystemHost() override { Release(); }

  TweenSystem* System() const { return system_.get(); }

 protected:
  void OnDetach() override { Release(); }

 private:
  void Release() {
    if (!system_) return;
    if (Engine* e = Engine::Current()) e->RemoveSubsystem(system_.get());
    if (g_system == system_.get()) g_system = nullptr;
    system_.reset();
  }
  std::unique_ptr<TweenSystem> system_;
};

}  // namespace

TweenSystem* TweenSystem::Existing() { return g_system; }

TweenSystem* TweenSystem::Get() {
  if (g_system) return g_system;
  Engine* engine = Engine::Current();
  if (!engine) return nullptr;
  SceneObject* holder = engine->CreateObject("[TweenSystem]");
  engine->DontDestroyOnLoad(holder);
  return holder->AddComponent<TweenSystemHost>()->System();
}

TweenSystem::~TweenSystem() {
  // Routines first: their frames may still hold tween handles, never the other way round.
  preStage_.reset();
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
