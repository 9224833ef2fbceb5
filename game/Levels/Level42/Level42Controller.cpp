/*
 * Turns touches into an open or shut mouth and gives the thrower its pace for each variant. One
 * finger at a time owns the mouth: _touchId holds its id, or -1 when none does, and the cat is
 * told only when that changes.
 */
#include "game/Levels/Level42/Level42Controller.h"

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "game/Levels/Level42/Player42Controller.h"
#include "game/Levels/Level42/Throw42Controller.h"

namespace game {

namespace {
// Passed on as the upper bound of a random pick that leaves the bound itself out.
constexpr int kArcs = 4;  // arcs 1 to 3
}  // namespace

VariantTable Level42Controller::Variants() {
  return Table(this, {{"Easy", &Level42Controller::Easy},
                      {"Medium", &Level42Controller::Medium},
                      {"Hard", &Level42Controller::Hard},
                      {"Special", &Level42Controller::Special}});
}

void Level42Controller::SetupThrower(float spacing, int balls, bool loop) {
  if (game::Throw42Controller* thrower = Throw42Controller.Get()) thrower->Setup(kArcs, spacing, balls, loop);
  else engine::LogError("Level42: no thrower in the scene");
}

void Level42Controller::Easy() { SetupThrower(0.66f, engine::Random().RangeInt(7, 10), false); }
void Level42Controller::Medium() { SetupThrower(0.48f, engine::Random().RangeInt(8, 10), false); }
void Level42Controller::Hard() { SetupThrower(0.36f, engine::Random().RangeInt(12, 15), false); }
// The looping variant: count and spacing are just starting values, which the thrower tightens as
// volleys pass.
void Level42Controller::Special() { SetupThrower(0.35f, 6, true); }

void Level42Controller::HandleTouch(int touchFingerId, Vec3 touchPosition, TouchPhase touchPhase) {
  BaseLevelController::HandleTouch(touchFingerId, touchPosition, touchPhase);
  // A finger the system takes away lets go of the mouth as lifting it does.
  if (touchPhase == TouchPhase::Canceled) HandleTouchEnded(touchFingerId, touchPosition);
}

void Level42Controller::HandleTouchBegin(int touchFingerId, Vec3 /*touchPosition*/) {
  if (touchFingerId < 0 || _touchId != -1) return;
  _touchId = touchFingerId;
  if (Player42Controller) Player42Controller->TouchStart();
}

void Level42Controller::HandleTouchEnded(int touchFingerId, Vec3 /*touchPosition*/) {
  // With finger 0 holding the mouth open, lifting finger 1 changes nothing.
  if (_touchId == -1 || touchFingerId != _touchId) return;
  _touchId = -1;
  if (Player42Controller) Player42Controller->TouchEnd();
}

}  // namespace game
