/*
 * Arranges the scene around the screen borders, then sends in the UFOs that have to be destroyed.
 * A variant only sets _count, so it has to be chosen before the late initialization reads that
 * number. The first touch also puts the hint away.
 */
#include "game/Levels/Level50/Level50Controller.h"

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween.h"
#include "game/Levels/Level49/SkyStrip.h"

namespace game {

VariantTable Level50Controller::Variants() {
  return Table(this, {{"Easy", &Level50Controller::Easy},
                      {"Medium", &Level50Controller::Medium},
                      {"Hard", &Level50Controller::Hard}});
}

void Level50Controller::LateInitializationFromScreenFitInternal() {
  // The stop line is in place before a UFO exists. A UFO starts at the right border + 3 and the
  // line lies at the border - 0.6, which leaves 3.6 units between their centres.
  PlaceScenery();
  Initialization(_count);
}

void Level50Controller::Initialization(int count) {
  // Emptied first so that a repeated call does not pile up heights. Seven are on offer for at most
  // four UFOs, the count set by Hard.
  _ufoInitialPosition.Clear();
  for (float y : {-5.0f, -3.5f, -2.0f, 0.0f, 2.0f, 3.5f, 5.0f}) _ufoInitialPosition.Add(y);
  TasksToComplete = count;
  for (int i = 0; i < count; ++i) InstantiateUfo(_ufoInitialPosition.Next());
}

SceneObject* Level50Controller::InstantiateUfo(float y) {
  SceneObject* right = GetBorderRight();
  // Without a right border 9 takes its place, so the UFO starts at x = 12.
  float x = (right ? right->transform().Position().x : 9) + kUfoStartBeyondRight;
  SceneObject* ufo = engine::Instantiate(UfoTemplate, {x, y, 0}, engine::Quat{});
  if (!ufo) {
    engine::LogError("Level50: no UFO template '" + UfoTemplate + "'");
    return nullptr;
  }
  ++_ufosCreated;
  return ufo;
}

void Level50Controller::HandleTouchBegin(int touchFingerId, Vec3 touchPosition) {
  LevelWithJetTouch::HandleTouchBegin(touchFingerId, touchPosition);
  HideHint();
}

void Level50Controller::HideHint() {
  SceneObject* hint = HoldHint.Get();
  if (!hint || !hint->ActiveSelf()) return;
  // Stops the tweens on the hint's children before hiding it, so none goes on animating a part
  // nobody sees.
  for (engine::Transform* part : hint->transform().Children()) engine::Tween::KillTarget(&part->sceneObject());
  hint->SetActive(false);
}

void Level50Controller::PlaceScenery() {
  SceneObject* left = GetBorderLeft();
  SceneObject* right = GetBorderRight();
  SceneObject* top = GetBorderTop();
  SceneObject* bottom = GetBorderBottom();
  // All four borders are needed; if one is absent, everything keeps the position the scene gave
  // it.
  if (!left || !right || !top || !bottom) return;
  float l = left->transform().Position().x, r = right->transform().Position().x;
  float t = top->transform().Position().y, b = bottom->transform().Position().y;
  if (Player) {
    Vec3 p = Player->transform().Position();
    Player->transform().SetPosition({l + kJetFromLeft, p.y, p.z});
  }
  if (StopLine) StopLine->transform().SetPosition({r - kStopLineFromRight, 0, 0});
  if (LeftLimit) LeftLimit->transform().SetPosition({l - kLimitBeyondEdge, 0, 0});
  if (TopLimit) TopLimit->transform().SetPosition({0, t + kLimitBeyondEdge, 0});
  if (BottomLimit) BottomLimit->transform().SetPosition({0, b - kLimitBeyondEdge, 0});
  if (BackgroundBorder) BackgroundBorder->transform().SetPosition({l - kBorderBeyondLeft, 0, 0});
  // Comes after the jet has been moved, because the hint takes its x from the jet's new place.
  if (HoldHint && Player) HoldHint->transform().SetPosition({Player->transform().Position().x, kHintHeight, 0});
  // The strip starts just left of the screen; the tile furthest ahead is the last one.
  if (SceneObject* ahead = LaySkyStrip(Tiles, l)) CurrentBackground = ahead;
}

}  // namespace game
