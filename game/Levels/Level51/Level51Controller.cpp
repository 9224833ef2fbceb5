/*
 * Lays a tunnel block by block ahead of a flyer while the camera follows it. When the creation
 * limit is to the right of the newest block, another block is taken from the pool, and each new
 * block advances the counters for the camera height, the obstacles and the stars. Touches only
 * pass a held or released state to the player. The variant sets up the pool, so it has to run
 * before the first block is laid.
 */
#include "game/Levels/Level51/Level51Controller.h"

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "game/Helpers/RandomHelper.h"
#include "game/Levels/Level51/Player51Controller.h"

namespace game {

using engine::Tween;

VariantTable Level51Controller::Variants() { return Table(this, {{"Easy", &Level51Controller::Easy}}); }

// An obstacle comes with every 25th block and a star with every 65th.
void Level51Controller::Easy() {
  InitializationPooling(10);
  SetBackgroundColorTransition();
  _countGoalCreation = 65;
  _containsObstacle = true;
  _countObstacleCreation = 25;
}

// The colour {3, 173, 255} is listed twice, so two of the bag's 19 entries hold it.
game::ShuffleBag<engine::Color> Level51Controller::DefaultPalette() {
  constexpr int kRgb[][3] = {{255, 184, 0}, {179, 37, 0},   {3, 173, 255},   {229, 48, 0},    {0, 76, 113},
                             {229, 166, 0}, {255, 137, 0},  {179, 96, 0},    {3, 173, 255},   {179, 129, 0},
                             {255, 53, 0},  {229, 123, 0},  {179, 139, 242}, {92, 139, 242},  {12, 117, 255},
                             {138, 117, 255}, {13, 151, 0}, {108, 0, 0},     {255, 255, 255}};
  game::ShuffleBag<engine::Color> bag;
  for (const auto& c : kRgb) bag.Add({c[0] / Max, c[1] / Max, c[2] / Max, 1});
  return bag;
}

void Level51Controller::SetBackgroundColorTransition() {
  engine::Camera* camera = engine::Camera::Main();
  if (!camera) {
    engine::LogWarning("Level51: no main camera; the background keeps its colour");
    return;
  }
  _cycle.clear();
  // The colours are drawn once, while the sequence is built, so each round of the loop repeats the
  // same order. Each step waits first and then fades.
  _colorSequence = Tween::Sequence(this);
  for (int i = 0; i < _shuffleBagColor.Count(); ++i) {
    const engine::Color next = _shuffleBagColor.Next();
    _cycle.push_back(next);
    _colorSequence.AppendInterval(kColorWaitSeconds).Append(Tween::Color(camera, next, kColorTweenSeconds));
  }
  _colorSequence.SetLoops(-1);
}

void Level51Controller::CustomStart() {
  BaseLevelControllerWithPooling::CustomStart();
  if (engine::Camera* camera = engine::Camera::Main()) camera->SetBackgroundColor(_shuffleBagColor.Next());
  if (!CurrentBlock) engine::LogError("Level51: no first tunnel block; no tunnel is laid");
  if (!LimitCreationBlocks) engine::LogError("Level51: no block limit; no tunnel is laid");
}

void Level51Controller::CustomUpdate() {
  FollowFlyer();
  SceneObject* limit = LimitCreationBlocks.Get();
  SceneObject* current = CurrentBlock.Get();
  // Lays at most one block a frame; larger gaps are closed by the loop in the late initialization.
  if (limit && current && limit->transform().Position().x > current->transform().Position().x) CreateNewObstacle();
}

void Level51Controller::FollowFlyer() {
  engine::Camera* camera = engine::Camera::Main();
  if (!camera || !Player) return;
  SceneObject& cam = camera->sceneObject();
  const Vec3 c = cam.transform().Position();
  // Only x follows the flyer. The height is left to the tween started in CheckAndUpdateCamera,
  // which this would otherwise overwrite.
  cam.transform().SetPosition({Player->transform().Position().x + _cameraLead, c.y, c.z});
}

void Level51Controller::CreateNewObstacle() {
  SceneObject* current = CurrentBlock.Get();
  if (!current) return;
  const float r = engine::Random().Range(-kMaxStep, kMaxStep);
  SceneObject* block =
      GetObstacle(Vec3{current->transform().Position().x + _incrementPositionX, _currentPositionY + r, 0});
  // The path height changes only after a block is obtained, so a failed request leaves the state
  // as it was and the next frame tries again from the same block.
  if (!block) return;  // logged by the pool
  CurrentBlock = block;
  _currentPositionY += r;
  ++_blocksMade;
  CheckAndUpdateCamera();
  CheckAndCreateCenterObstacle();
  CheckAndCreateGoal();
}

void Level51Controller::CheckAndUpdateCamera() {
  ++_count;
  // With _updateCameraCount at 5, four blocks add their heights and the fifth starts the camera
  // move without adding its own. That is why GetMoveY divides by one less than the count.
  if (_count < _updateCameraCount) {
    _averageY += _currentPositionY;
    return;
  }
  engine::Camera* camera = engine::Camera::Main();
  if (camera) {
    // A glide still under way is dropped, so two tweens never pull the camera's height at the same
    // time.
    if (_cameraSequence.IsActive()) _cameraSequence.Kill();
    _cameraSequence = Tween::Sequence(this).Append(Tween::MoveY(&camera->sceneObject(), GetMoveY(), kCameraMoveSeconds));
  }
  _count = 0;
  _averageY = 0;
}

// _averageY is a sum until it is divided here, and the last disabled block weighs as much as two
// others. With four heights summing to 4 and that block at -2, the result is (4 - 4) / 6 = 0;
// without the block it is 1. _updateCameraCount must be above 1, or the second division is by
// zero.
float Level51Controller::GetMoveY() const {
  const float n = static_cast<float>(_updateCameraCount - 1);
  if (SceneObject* last = LastDisabledBlock.Get()) return (_averageY + 2 * last->transform().Position().y) / (n + 2);
  return _averageY / n;
}

// CreateNewObstacle has just set CurrentBlock, so this method and CheckAndCreateGoal use it
// without a null test; calling them from elsewhere needs that same guarantee.
void Level51Controller::CheckAndCreateCenterObstacle() {
  if (!_containsObstacle) return;
  if (++_currentCountObstacle < _countObstacleCreation) return;
  _currentCountObstacle = 0;
  // The obstacle sits above or below the block's height at random, whereas a star is placed
  // exactly on it.
  const float y = _currentPositionY + (RandomHelper::GetRandomBool() ? kObstacleOffset : -kObstacleOffset);
  if (!engine::Instantiate(ObstacleTemplate, {CurrentBlock->transform().Position().x, y, 0}))
    engine::LogError("Level51: no obstacle template at '" + ObstacleTemplate + "'");
}

void Level51Controller::CheckAndCreateGoal() {
  if (++_currentCountGoal < _countGoalCreation) return;
  _currentCountGoal = 0;
  if (!engine::Instantiate(StarTemplate, {CurrentBlock->transform().Position().x, _currentPositionY, 0}))
    engine::LogError("Level51: no star template at '" + StarTemplate + "'");
}

void Level51Controller::HandleTouchBegin(int touchFingerId, Vec3 /*touchPosition*/) {
  HideHint();
  // The first finger down owns the flyer and -1 means none does. A second finger is ignored, and
  // so is its lifting.
  if (_touchId != -1) return;
  _touchId = touchFingerId;
  if (Player) Player->SetisTouched(true);
}

void Level51Controller::HandleTouchEnded(int touchFingerId, Vec3 /*touchPosition*/) {
  if (touchFingerId != _touchId) return;
  _touchId = -1;
  if (Player) Player->SetisTouched(false);
}

void Level51Controller::HandleTouch(int touchFingerId, Vec3 touchPosition, TouchPhase touchPhase) {
  BaseLevelControllerWithPooling::HandleTouch(touchFingerId, touchPosition, touchPhase);
  // A cancelled touch counts as a lift; otherwise _touchId could stay taken and the flyer would
  // remain held. Ending the same finger twice is harmless, as the id no longer matches.
  if (touchPhase == TouchPhase::Canceled) HandleTouchEnded(touchFingerId, touchPosition);
}

void Level51Controller::HideHint() {
  SceneObject* hint = HoldHint.Get();
  if (!hint || !hint->ActiveSelf()) return;
  for (engine::Transform* part : hint->transform().Children()) Tween::KillTarget(&part->sceneObject());
  hint->SetActive(false);
}

void Level51Controller::LateInitializationFromScreenFitInternal() {
  engine::Camera* camera = engine::Camera::Main();
  if (!camera || !Player) return;
  const float half = camera->HalfWidth();
  // Puts the flyer kFlyerFromLeft inside the left edge: with a half width of 9 and a distance of 3
  // the lead is 6, and the left edge lies at the flyer's x + 6 - 9, 3 units behind it.
  _cameraLead = half - kFlyerFromLeft;
  // The camera moves before its position is read, since the limit and the recycler are placed from
  // it.
  FollowFlyer();
  const Vec3 c = camera->sceneObject().transform().Position();
  if (SceneObject* limit = LimitCreationBlocks.Get())
    limit->transform().SetPosition({c.x + half + kAheadOfRight, c.y, 0});
  if (SceneObject* recycler = Recycler.Get()) recycler->transform().SetPosition({c.x - half - kBehindLeft, c.y, 0});
  if (SceneObject* hint = HoldHint.Get()) {
    const Vec3 p = Player->transform().Position();
    hint->transform().SetPosition({p.x, p.y + kHintAbove, 0});
  }
  // The tunnel stands whole on the first frame (and after a resize to a wider screen) rather
  // than being laid block by block in front of the player.
  SceneObject* limit = LimitCreationBlocks.Get();
  // The guard bounds the loop: if the pool gives no block, CurrentBlock does not advance and the
  // distance test alone would never end it.
  for (int guard = 0; guard < kMaxCatchUp && limit && CurrentBlock &&
                      limit->transform().Position().x > CurrentBlock->transform().Position().x;
       ++guard)
    CreateNewObstacle();
}

}  // namespace game
