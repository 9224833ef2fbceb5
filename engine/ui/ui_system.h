#pragma once
// Turns the frame's touches and clicks into button presses and clicks, and lays out grids.
// Buttons on top (later canvases, later elements) take the press first. Game code still sees
// every touch: the UI does not swallow input.
#include "engine/core/object.h"
#include "engine/core/subsystem.h"
#include "engine/ui/ui_element.h"

namespace engine {

class UISystem : public Subsystem {
 public:
  void BeginFrame() override;
  void AfterLateUpdate() override;
  void SceneUnloaded() override { pressed_.Reset(); }

  // The button under a screen point (pixels, origin bottom-left), or null.
  static UIButton* ButtonAt(Vec2 screen);

 private:
  Ref<UIButton> pressed_;
  int pressedFinger_ = -1;
};

}  // namespace engine
