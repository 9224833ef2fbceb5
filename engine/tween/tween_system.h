#pragma once
// The engine subsystem that runs the tweens and, just before them, the routines. It exists
// whenever an engine does: the first tween or routine creates it, registers it with the
// running engine and parks its owner on a hidden scene object that survives scene loads, so
// the engine's own teardown (which frees every scene object) removes and frees it too.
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

  ~TweenSystem() override;

 private:
  std::unique_ptr<FrameStage> preStage_;
  TweenManager tweens_;
};

}  // namespace engine
