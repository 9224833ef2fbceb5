#pragma once
// The ending after the final boss: the cat walks in, a star leaves the cat and jumps to the
// dog, the dog laughs, the clouds give way to the sun, the cat laughs, then the studio logo
// and the closing line. A skip button jumps to the end; once the story is over a touch goes
// back to the story hub.
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/object.h"
#include "engine/render/sprite.h"
#include "engine/tween/tween.h"
#include "game/Controllers/AnimationPlayerController.h"
#include "game/Levels/LevelManagement/LoaderScene.h"

namespace engine {
class SpriteRenderer;
class TextLabel;
}  // namespace engine

namespace game {

class CatEnding : public AnimationPlayerController {
 public:
  std::vector<engine::SpritePtr> Transition;
  std::vector<engine::SpritePtr> SpriteLaughing;
  engine::SpritePtr Idle;
  engine::Ref<SceneObject> Star;

  // Detaches the star from the cat and shows it.
  SceneObject* GetAndDisplayStar();
  // Plays the laugh from its first picture, over and over.
  void SetLaughing();
};

class DogEnding : public AnimationPlayerController {
 public:
  std::vector<engine::SpritePtr> Laughing;

  // After the first animation the dog laughs and keeps laughing.
  void AdditionalActionAfter() override;
};

class Ending : public LoaderScene {
 public:
  engine::Ref<engine::SpriteRenderer> Skip;
  engine::Ref<engine::SpriteRenderer> Mossbrook;
  engine::Ref<CatEnding> Cat;
  engine::Ref<engine::TextLabel> ClosingLabel;
  engine::Ref<DogEnding> Dog;
  engine::Ref<engine::SpriteRenderer> Background;
  engine::Ref<engine::SpriteRenderer> Cloud;
  engine::Ref<engine::SpriteRenderer> Sun;
  engine::AudioClipPtr EndingClip;
  // Shown, pulsing, once a touch leaves; optional.
  engine::Ref<engine::SpriteRenderer> ContinueHint;

  static constexpr float CatStopX = -2.82f;

  void CustomStart() override;
  void HandleTouchBegin(int touchFingerId, Vec3 touchPosition) override;
  // Return and Space: the skip button while it can be touched, then the way back.
  void CustomUpdate() override;
  // The first call leaves for the story hub.
  void Finish();

  bool CanBeTouched() const { return _canBeTouched; }
  bool IsFinished() const { return _isFinished; }

 private:
  void CatArrived();
  void StarLeaves();
  void StarArrived();
  void SkipToTheEnd();
  bool SkipCanBeTouched() const;

  bool _isFinished = false;
  bool _canBeTouched = false;
  engine::Sequence _sequenceCatMoving, _sequence2, _sequence3, _sequence4, _sequence6, _sequence7;
  engine::Ref<SceneObject> _star;
};

}  // namespace game
