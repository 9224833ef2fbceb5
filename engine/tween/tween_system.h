#pragma once
// The engine subsystem that runs the tweens and, just before them, the routines. The engine
// creates and owns it on first use (Engine::EnsureSubsystem) and frees it after the scene
// objects when it shuts down, so it exists whenever an engine does.
#include <memory>

#include "engine/core/subsystem.h"
#include "engine/tween/tween_manager.h"

namespace engine {

// Work that runs in AfterUpdate right before the tweens (the routines).
class FrameStage {
 public:
  virtual ~FrameStage() = default;
  virtual void Update() = 0;
  virtual void ObjectDestroyed(SceneObject& /*object*/) {}
};

class TweenSystem : public Subsystem {
 public:
  // Created on first use; null when no engine runs.
  static TweenSystem* Get();
  static TweenSystem* Existing();

  TweenManager& Tweens() { return tweens_; }
  FrameStage* PreStage() const { return preStage_.get(); }
  void SetPreStage(std::unique_ptr<FrameStage> stage) { preStage_ = std::move(stage); }

  // Frame points (docs/TWEENS.md): new tweens join at BeginFrame; routines, then tweens,
  // advance in AfterUpdate.
  void BeginFrame() override;
  void AfterUpdate() override;
  void ObjectDestroyed(SceneObject& object) override;

  TweenSystem();
  ~TweenSystem() override;
  TweenSystem(const TweenSystem&) = delete;
  TweenSystem& operator=(const TweenSystem&) = delete;

 private:
  std::unique_ptr<FrameStage> preStage_;
  TweenManager tweens_;
};

}  // namespace engine
