#pragma once
// The settings screen: music, sound effects and vibration. A change is heard or felt at once
// through the sound manager; the file is written when the player leaves by the back button.
#include <optional>

#include "engine/core/object.h"
#include "engine/render/sprite.h"
#include "game/Levels/LevelManagement/LoaderScene.h"

namespace engine {
class SpriteRenderer;
class TextLabel;
}  // namespace engine

namespace game {

class Settings : public LoaderScene {
 public:
  enum class AudioType { Music = 0, Sound = 1 };

  engine::SpritePtr Checkbox1;  // ticked
  engine::SpritePtr Checkbox0;  // empty
  engine::Ref<SceneObject> LeftBorder, BottomBorder, RightBorder, TopBorder;
  engine::Ref<engine::SpriteRenderer> Back;
  engine::Ref<engine::TextLabel> NoGyro;
  engine::Ref<engine::SpriteRenderer> MusicCheckbox;
  engine::Ref<engine::TextLabel> MusicLabel;
  engine::Ref<engine::SpriteRenderer> SoundEffectCheckbox;
  engine::Ref<engine::TextLabel> SoundEffectLabel;
  engine::Ref<engine::SpriteRenderer> VibrationCheckbox;
  engine::Ref<engine::TextLabel> VibrationLabel;
  // Row pictures that follow their checkbox (on and off versions); optional.
  engine::Ref<engine::SpriteRenderer> MusicIcon, SoundEffectIcon, VibrationIcon;
  engine::SpritePtr MusicOn, MusicOff, SoundOn, SoundOff, VibrationOn, VibrationOff;

  void CustomStart() override;
  void HandleTouchBegin(int touchFingerId, Vec3 touchPosition) override;

  // What a checkbox shows: ticked, empty, or none when it shows neither picture.
  std::optional<bool> IsTicked(const engine::SpriteRenderer* checkbox) const;
  bool IsLeaving() const { return _isLeaving; }

 private:
  // Flips the picture; the new state, or none for a checkbox that shows neither picture.
  std::optional<bool> Toggle(engine::SpriteRenderer* checkbox);
  void Show(engine::SpriteRenderer* checkbox, bool ticked);
  void RefreshIcons();
  void Leave();

  bool _shouldDisplayAds = false;
  // Set by the back button: the file is written, so later touches would change the game
  // without reaching the file.
  bool _isLeaving = false;
};

}  // namespace game
