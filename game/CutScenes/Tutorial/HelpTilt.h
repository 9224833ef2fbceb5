#pragma once
// The two help scenes before the first worlds: a short picture story that ends on a green
// panel for the right way to play (and, for tilting, a red one for the wrong way first);
// then any touch goes back to the story hub.
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/tween/tween.h"
#include "game/Levels/LevelManagement/LoaderScene.h"

namespace engine {
class SpriteRenderer;
}

namespace game {

// What both help scenes share: the green part of the story, the wait for a touch, the leave.
class HelpScene : public LoaderScene {
 public:
  engine::Ref<engine::SpriteRenderer> GreenBackground, GreenIcon, GreenCat;
  // Shown, pulsing, once a touch leaves; optional.
  engine::Ref<engine::SpriteRenderer> ContinueHint;

  void HandleTouchBegin(int touchFingerId, Vec3 touchPosition) override;
  // Return and Space go on as a touch does.
  void CustomUpdate() override;
  // The first call leaves for the story hub; later calls do nothing.
  void Finish();

  bool IsFinished() const { return _isFinished; }
  bool CanBeTouched() const { return _canBeTouched; }

 protected:
  // Hides the green part, remembering its colours, and appends it to `seq`.
  void PrepareGreen();
  void AppendGreen(engine::Sequence& seq);
  void AppendEnd(engine::Sequence& seq);

  bool _isFinished = false;
  bool _canBeTouched = false;

 private:
  engine::Color _greenIcon, _greenBackground;
};

class HelpTilt : public HelpScene {
 public:
  engine::Ref<engine::SpriteRenderer> RedBackground, RedIcon, RedCat;
  engine::Ref<engine::SpriteRenderer> Smartphone;

  void CustomStart() override;

 private:
  engine::Color _redIcon, _redBackground;
};

class HelpTouch : public HelpScene {
 public:
  void CustomStart() override;
};

}  // namespace game
