#pragma once
// The main menu, the first scene: play, settings and credits, the cat, the logo, an elephant
// that strolls by now and then, and, on the very first play, the introduction in which the
// dog throws clouds at the sun and the cat runs off to the story hub. Two hidden gestures:
// ten taps on the elephant flip the display-ads flag, twenty-two on the cat hide the in-game
// menu button for the rest of the run.
#include "engine/core/object.h"
#include "engine/routine/routine.h"
#include "engine/tween/tween.h"
#include "game/Levels/LevelManagement/LoaderScene.h"
#include "game/Models/GameData.h"

namespace engine {
class SpriteRenderer;
}

namespace game {

class AnimationController;
class MenuDogController;

class Menu : public LoaderScene {
 public:
  engine::Ref<engine::SpriteRenderer> MossbrookLogo;
  engine::Ref<SceneObject> SunTemplate;
  engine::Ref<SceneObject> DogCloudTemplate;
  engine::Ref<SceneObject> DogCloudInitialPosition;
  engine::Ref<SceneObject> CameraTranslationPoint;
  engine::Ref<SceneObject> DogTranslationPoint;
  engine::Ref<SceneObject> DogCloud;
  engine::Ref<SceneObject> ElephantTemplate;
  engine::Ref<SceneObject> Elephant;
  engine::Ref<engine::SpriteRenderer> Cat;
  engine::Ref<SceneObject> LeftBorder, BottomBorder, RightBorder, TopBorder;
  engine::Ref<SceneObject> PlayButton;
  engine::Ref<SceneObject> BlackBarTemplate;
  engine::Ref<SceneObject> SettingsButton, CreditButton;
  engine::Ref<SceneObject> FocusOnOff;

  static constexpr int ElephantTapsToFlipAds = 10;
  static constexpr int CatTapsToFlipMenuButton = 22;

  void CustomStart() override;
  void HandleTouchBegin(int touchFingerId, Vec3 touchPosition) override;

  void MoveToStory(bool playSound);
  void DisableButtons();
  void CheckHasGyroscope();
  void StartSequence();
  void SequenceIntroduction();
  void DoCatSequence();
  // Just off the left (true) or right (false) edge, at a random height.
  Vec3 GetPosition(bool randomBool);

  const GameData& LoadedGameData() const { return _gameData; }
  int ElephantHits() const { return _elephantHit; }
  int CatHits() const { return _catHit; }
  bool IntroductionStarted() const { return _sequenceIntroductionIsStarted; }
  SceneObject* Sun() const { return _sun.Get(); }

 private:
  engine::Routine ElephantRoutine();
  void SpawnElephant();
  void StartCatSequence();
  bool Is(const SceneObject* touched, const SceneObject* own) const;

  GameData _gameData;
  int _elephantHit = 0;
  int _catHit = 0;
  bool _sequenceIntroductionIsStarted = false;
  engine::Ref<SceneObject> _sun;
  engine::Ref<MenuDogController> _dog;
};

}  // namespace game
