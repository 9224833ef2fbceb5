#pragma once
// "Spot the difference": four views of one little scene of fruit; in one view, drawn at random,
// one fruit differs (missing, resized, another kind, tilted the other way, falling later). The
// player taps the view that differs before the timer bars in the corners run out.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/tween/tween.h"
#include "game/Levels/BaseLevelController.h"

namespace engine {
class Camera;
class Canvas;
class SpriteRenderer;
class TextLabel;
}  // namespace engine

namespace game {

class Level37Controller : public BaseLevelController {
 public:
  static constexpr const char* OrdinaryLayer = "difference1";
  static constexpr const char* OddLayer = "difference3";
  static constexpr int FruitOrder = 10;
  static constexpr int OverlayOrder = 200;
  static constexpr int TintOrder = 201;
  static constexpr int RevealedOrder = 202;

  // What the odd view shows of its fruit (for logs, tests and the look of the reveal).
  enum class Oddity { None, MissingFromOrdinary, MissingFromOdd, Smaller, Larger, OtherKind, Mirrored };

  // The difference builder: the odd fruit, its fall delay and whether it falls.
  using DifferenceBuilder = std::function<void(SceneObject* fruit, float delay, bool animate)>;

  Level37Controller() : BaseLevelController("Level37") {}

  // Scene values.
  engine::Ref<SceneObject> BlockCanvas1, BlockCanvas2, BlockCanvas3, BlockCanvas4;
  engine::Ref<engine::TextLabel> QuestionMark;
  engine::Ref<engine::SpriteRenderer> QuestionMarkBackGround;
  engine::Ref<engine::Camera> Camera1, Camera2, Camera3, Camera4;
  // Fruit templates (inactive): a sprite, a tag, a disabled circle collider.
  std::vector<engine::Ref<SceneObject>> Items;
  // One world canvas per view, seen through that view's camera, with one button over it.
  std::vector<engine::Ref<engine::Canvas>> Canvas;
  engine::Ref<engine::SpriteRenderer> Ok, NotOk;

  std::vector<engine::Ref<engine::Camera>> _Cameras;
  engine::Ref<engine::Camera> _difference;
  std::map<std::string, engine::Ref<SceneObject>> _changeItems;
  Vec3 _leftBottom, _rightTop;
  bool _isInternalFinish = false;
  engine::Sequence _finishSequence, _initializationSequence, _timer;
  engine::Ref<SceneObject> _differenceObject, _normalObject;
  float _questionMarkFadingTime = 1;
  float _halfTime = 5;
  int _numberApples = 0;
  float _minTimeDelay = 0, _maxTimeDelay = 0, _minDelay = 0, _maxDelay = 0, _minDistanceApples = 1;

  VariantTable Variants() override;
  void Easy();
  void Easy2();
  void Easy3();
  void Medium();
  void Hard();

  void HandleCameras();
  void HandlePositionBorders();
  void InitializationAll();
  void LateInitializationFromScreenFitInternal() override;
  void CustomLateUpdate() override;
  void HandleButtons();

  void Generate(const DifferenceBuilder& generateWrong);
  // The builder of the odd fruit that every variant uses.
  void BuildDifference(SceneObject* fruit, float delay, bool animate);
  // (0, 0, 0) when ten draws all land too close to a fruit already placed.
  Vec3 GetPositionItem(const std::vector<engine::Ref<SceneObject>>& objects) const;
  engine::Sequence GenerateSequenceApple(float countDelay, SceneObject* go);
  engine::Sequence RotatingAppleSequence(SceneObject* apple);
  engine::Sequence FallingAppleSequence(SceneObject* apple);
  static float GetRealAngle(const SceneObject* go);
  // Gives `copy` the picture of the other kind of fruit; a tag with no other kind keeps its own.
  void SwapKind(SceneObject* copy);

  void DisplayOk(bool result);
  void DisplayNotOk();
  void BlackFinishSequence();

  // What the tests and the logs look at.
  const std::vector<engine::Ref<SceneObject>>& Fruit() const { return _fruit; }
  Oddity GetOddity() const { return _oddity; }
  // Seconds after the start at which each fruit (by object) starts to fall; absent: never.
  const std::map<const SceneObject*, float>& FallTimes() const { return _fallTimes; }
  bool ButtonsArmed() const { return _buttonsArmed; }

 private:
  void Setup(int numberApples, float minDistance, float minTimeDelay, float maxTimeDelay, float halfTime);
  void OnView(bool right);
  void PlaceTimerBars();
  engine::SceneObject* Copy(SceneObject* fruit);

  std::vector<engine::Ref<SceneObject>> _fruit;
  std::map<const SceneObject*, float> _fallTimes;
  Oddity _oddity = Oddity::None;
  bool _buttonsArmed = false;
  bool _loggedUnmappedTag = false;
};

}  // namespace game
