/*
 * Sends stars one at a time through a request flag, _canCreateGoal: the opening delay, a catch or
 * a missed star raises it, and the next update consumes it. _currentPos picks the star's height
 * from _pos and moves on only with a catch. Touches go to the base class first, then hide the hint
 * and may sound the boost.
 */
#include "game/Levels/Level49/Level49Controller.h"

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/tween/tween.h"
#include "game/Levels/Level49/Goal49Controller.h"
#include "game/Models/SoundManager.h"
#include "game/Levels/Level49/SkyStrip.h"

namespace game {

VariantTable Level49Controller::Variants() { return Table(this, {{"Easy", &Level49Controller::Easy}}); }

void Level49Controller::CustomStart() { engine::StartRoutine(this, DelayStar()); }

engine::Routine Level49Controller::DelayStar() {
  co_await engine::WaitForSeconds(kStarDelay);
  _canCreateGoal = true;
}

void Level49Controller::CustomUpdate() {
  if (!_canCreateGoal) return;
  // Cleared before anything can fail, so one request makes at most one star and a missing template
  // is logged once per request, not every frame.
  _canCreateGoal = false;
  // A late request after both stars are caught has no star left to send.
  if (IsFinish() || _currentPos < 0 || _currentPos >= static_cast<int>(_pos.size())) return;
  SceneObject* right = GetBorderRight();
  float x = right ? right->transform().Position().x : 0;
  SceneObject* star = engine::Instantiate(StarTemplate, {x, _pos[static_cast<size_t>(_currentPos)], 0},
                                          engine::Quat{});
  if (!star) {
    engine::LogError("Level49: no star template '" + StarTemplate + "'");
    return;
  }
  _star = star->GetComponent<Goal49Controller>();
  ++_starsCreated;
}

// With two heights, the first catch moves the index to 1 and requests the star at 2; the second
// makes it 2 and wins.
void Level49Controller::FinishGoal() {
  ++_currentPos;
  if (_currentPos >= static_cast<int>(_pos.size()))
    Finish(true, 0);
  else
    _canCreateGoal = true;
}

void Level49Controller::HandleTouchBegin(int touchFingerId, Vec3 touchPosition) {
  // Read before the base call, which may claim the touch: only a finger that took a free slot gets
  // the boost sound.
  const bool wasFree = _touchId == -1;
  LevelWithJetTouch::HandleTouchBegin(touchFingerId, touchPosition);
  HideHint();
  if (!wasFree || _touchId != touchFingerId || IsFinish()) return;
  // The boost: a whoosh and a light tick, but not a stutter of them from a drumming finger.
  double now = engine::Time::TimeSinceLevelLoad();
  // _lastBoost starts at -1, so even a touch at time zero passes the 0.35 second gap.
  if (now - _lastBoost < kBoostSoundGap) return;
  _lastBoost = now;
  SoundManager::PlayThrow();
  SoundManager::VibrateSelection();
}

void Level49Controller::HideHint() {
  SceneObject* hint = HoldHint.Get();
  if (!hint || !hint->ActiveSelf()) return;
  for (engine::Transform* part : hint->transform().Children()) engine::Tween::KillTarget(&part->sceneObject());
  hint->SetActive(false);
}

// The jet is placed before the hint, which copies its x. With the edge at -8.89 the jet lands at
// -5.09 and the star limit at -10.39.
void Level49Controller::LateInitializationFromScreenFitInternal() {
  SceneObject* left = GetBorderLeft();
  SceneObject* bottom = GetBorderBottom();
  if (!left || !bottom) return;
  float edge = left->transform().Position().x;
  if (Player) {
    Vec3 p = Player->transform().Position();
    Player->transform().SetPosition({edge + kJetFromLeft, p.y, p.z});
  }
  if (LeftLimit) LeftLimit->transform().SetPosition({edge - kLimitBeyondLeft, 0, 0});
  if (BackgroundBorder) BackgroundBorder->transform().SetPosition({edge - kBorderBeyondLeft, 0, 0});
  if (HoldHint && Player) {
    Vec3 p = Player->transform().Position();
    HoldHint->transform().SetPosition({p.x, kHintHeight, 0});
  }
  // The strip starts just left of the screen; the tile furthest ahead is the last one.
  if (SceneObject* ahead = LaySkyStrip(Tiles, edge)) CurrentBackground = ahead;
}

}  // namespace game
