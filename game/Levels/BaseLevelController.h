#pragma once
// The base of every mini-game controller: sets the scene up in a fixed order, draws one of the
// declared variants by difficulty, keeps the allowed time, ends the mini-game exactly once and
// plays the end wipe; also the menu button, the pause overlay and the screen borders.
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/haptics/haptics.h"
#include "engine/render/screen_fit.h"
#include "game/Attributes/VariantBinding.h"
#include "game/Constants/NPCState.h"
#include "game/Controllers/BaseController.h"
#include "game/Levels/Kit/TapTarget.h"
#include "game/Values/ActionManagement.h"
#include "game/Values/ShuffleBag.h"

namespace engine {
class SpriteRenderer;
}

namespace game {

class LevelManagement2;
class Level;

class BaseLevelController : public BaseController, public engine::ScreenFitListener {
 public:
  enum class Transition { Win = 0, Lose = 1 };
  enum class MenuButtonPosition { TopRight = 0, BottomRight = 1 };

  static constexpr const char* PlayButtonName = "PlayButton";
  static constexpr const char* HouseButtonName = "HouseButton";

  // `levelName` is the scene's name, "Level21": the key of the declared metadata.
  explicit BaseLevelController(std::string levelName) : levelName_(std::move(levelName)) {}

  engine::AudioClipPtr AdditionalClip;
  engine::Ref<SceneObject> _hardBorder, _borderTop, _borderBottom, _borderLeft, _borderRight;
  engine::Ref<SceneObject> _textControl;
  std::optional<bool> FinishSuccess;
  NPCState LevelState = NPCState::Idle;
  float _elapsedTime = 0;
  bool _expectedResultAfterElapedTime = true;
  engine::Ref<SceneObject> _menuObject, _pauseObject;
  float _currentTimeScale = 0;
  bool _isPause = false;
  std::unique_ptr<game::ShuffleBag<float>> ShuffleBag;
  engine::Ref<LevelManagement2> _levelManagement;
  float finishDebugTime = 0.5f;
  std::vector<ActionManagement> ActionsTutorial, ActionsEasy, ActionsMedium, ActionsHard, ActionsSpecial;
  int TasksToComplete = 2;
  bool canLateInitializationFromScreenFit = true;
  int Count = 0;

  // The mini-game's creation order replaces the base controller's.
  void Awake() override;
  void SetupUpdate() override;
  void CustomInitializeStart() override;
  void HandleTouchBeginBase(int touchFingerId, Vec3 touchPosition) override;
  using BaseController::HandleTouch;
  void HandleTouch(int touchFingerId, Vec3 touchPosition, TouchPhase touchPhase) override;

  virtual engine::HapticType GetDefaultHapticType() { return engine::HapticType::LightImpact; }
  virtual MenuButtonPosition DefaultButtonPosition() { return MenuButtonPosition::TopRight; }
  virtual void EventAfterElapsedTime() { Finish(_expectedResultAfterElapedTime, 0); }
  virtual bool DisplayPause() { return true; }
  virtual bool FinishTask(int identifier);
  virtual void LateInitializationFromScreenFitInternal() {}
  virtual void HandleTime();
  // The concrete mini-game's {name, member function} table (see Table); the base binds it to
  // the level's declarations when the mini-game is created and logs every mismatch.
  virtual VariantTable Variants() = 0;
  template <class Controller>
  static VariantTable Table(Controller* self, std::initializer_list<VariantMethod<Controller>> methods) {
    return MakeVariantTable(*self, methods);
  }

  void Finish(bool success, int numberWin);
  bool IsFinish() const { return LevelState == NPCState::Finished; }
  void IncrementCount();
  float GetTimeToPlayBeforeElappsedTimeReached() const;
  SceneObject* GetObjectLayer(Vec3 touchPosition) const;
  LevelManagement2* GetLevelManagement() const;
  void LoadLevel(const std::string& levelName, float delay);
  void LoadLevel(int value, float delay);
  static void CreateTransition(Transition transition);

  // Variants, collected and drawn at creation.
  void LoadActions();
  void LoadAction(Difficulty difficulty, ActionManagement action);
  ActionManagement GetAction();
  ActionManagement GetEasyAction();
  TimeResult GetLevelTimeResult() const;
  TimeResult GetActionOrLevelTimeResult(const ActionManagement& action) const;
  std::string GetLevelName() const;
  void InitializationElapsedTime(const ActionManagement& action);
  // The variant that runs, and its name (for tests and logs).
  const std::string& ChosenVariant() const { return chosenVariant_; }
  const std::string& LevelKey() const { return levelName_; }

  // Screen borders and pause.
  SceneObject* GetBorderTop() const { return _borderTop.Get(); }
  SceneObject* GetBorderBottom() const { return _borderBottom.Get(); }
  SceneObject* GetBorderLeft() const { return _borderLeft.Get(); }
  SceneObject* GetBorderRight() const { return _borderRight.Get(); }
  SceneObject* GetLeftBorder() const { return _borderLeft.Get(); }
  SceneObject* GetRightBorder() const { return _borderRight.Get(); }
  void InitializationFromScreenFit();
  void LateInitializationFromScreenFit() override;
  bool IsPause() const { return _isPause; }
  void ShowPause();
  void HidePause();
  // Whether the pause owns the touches now: paused, or a finger that came down on the menu
  // button (or on the pause's own buttons) is not yet lifted. The UI hears every touch too, so
  // buttons of a mini-game ask this before they act.
  bool PauseHasTheTouch() const { return _isPause || !_pauseFingers.empty(); }
  SceneObject* InstantiateMenuWithFade(const std::string& templatePath, float time, engine::SpriteRenderer** spriteRenderer);

  // Forces the next creation to run this variant instead of drawing one (tests, tools).
  static void ForceVariant(std::string method) { forcedVariant_ = std::move(method); }

 private:
  void MenuButtonRoutine();
  // The menu button under a touch (or, while paused, the resume or home button), whatever
  // else lies there.
  SceneObject* PauseControlAt(Vec3 touchPosition) const;
  void DeliverTap(TapTarget& target, TouchPhase phase, int finger, Vec3 touchPosition, bool over);
  void PlaceMenuButton(engine::SpriteRenderer* sprite);
  // The menu and pause buttons are sized in world units for a view 10 units tall; a scene that
  // shows more (or less) scales them so they keep their size on the screen.
  static float ButtonScaleForView();

  std::string levelName_;
  std::string chosenVariant_;
  std::vector<BoundVariant> bound_;
  std::mutex _countLock;
  bool _timeIsUp = false;
  std::map<int, engine::Ref<TapTarget>> _tapsBegun;  // by finger
  std::set<int> _pauseFingers;                        // fingers that came down on a pause control
  static inline std::string forcedVariant_;
};

}  // namespace game
