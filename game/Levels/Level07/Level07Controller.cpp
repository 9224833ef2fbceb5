/*
 * Sets the car's first stage through the variants and animates the countdown. CustomUpdate cuts
 * the remaining time to a whole number and calls ShowCountdown when that differs from currentTime.
 * The label then shrinks, changes its text, grows back and sends off a copy that swells and fades.
 * One stored sequence drives the label, while each copy has its own.
 */
#include "game/Levels/Level07/Level07Controller.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/world.h"
#include "game/Helpers/LoggerHelper.h"
#include "game/Levels/Level07/Car07.h"

namespace game {

using engine::Tween;

namespace {
constexpr const char* kGhostName = "CountdownGhost";
}

VariantTable Level07Controller::Variants() {
  return Table(this, {{"RandomShootEasy", &Level07Controller::RandomShootEasy},
                      {"RandomShootMedium", &Level07Controller::RandomShootMedium}});
}

void Level07Controller::RandomShootEasy() {
  // By the car's default table stage 1 starts with 500 hit points, against 650 for the medium
  // variant's stage 0.
  if (Car) Car->SetState(1);
  else LoggerHelper::Log("Level07: no car in the scene");
}

void Level07Controller::RandomShootMedium() {
  if (Car) Car->SetState(0);
  else LoggerHelper::Log("Level07: no car in the scene");
}

void Level07Controller::CustomUpdate() {
  const float t = GetTimeToPlayBeforeElappsedTimeReached();
  if (!(t <= _timeBeforeDisplayingCurrentTime)) return;  // also refuses a time that is not a number
  // The fraction is cut off: 7.9 and 7.1 both give 7, so only the first of those frames starts a
  // pop. A time below zero counts as 0.
  const int n = static_cast<int>(std::max(t, 0.0f));
  if (n == currentTime) return;
  currentTime = n;
  ShowCountdown(n);
}

void Level07Controller::ShowCountdown(int n) {
  engine::TextLabel* label = CountdownText.Get();
  if (!label) return;
  engine::SceneObject* labelObject = &label->sceneObject();
  labelObject->SetActive(true);
  // A number still popping gives way to the newer one (the label then pops from where it is).
  if (_countdownSequence.IsActive()) _countdownSequence.Kill();
  // The callbacks run later, when the controller or label may be gone, so they hold references
  // they can test.
  engine::Ref<Level07Controller> self = this;
  engine::Ref<engine::TextLabel> ref = label;
  _countdownSequence = Tween::Sequence(this);
  _countdownSequence.Append(Tween::Scale(labelObject, 0.15f, 0.1f));
  _countdownSequence.AppendCallback([self, ref, n] {
    if (!self || !ref) return;
    self->currentTime = n;
    ref->SetText(std::to_string(n));
  });
  _countdownSequence.Append(Tween::Scale(labelObject, 1.0f, 0.1f));
  _countdownSequence.AppendCallback([ref] {
    if (!ref) return;
    engine::SceneObject& original = ref->sceneObject();
    engine::SceneObject* ghost = engine::Engine::Get().Clone(original, original.transform().Position(),
                                                             original.transform().Rotation());
    if (!ghost) return;
    // The name is how GhostCount tells a copy from the real label.
    ghost->SetName(kGhostName);
    engine::TextLabel* text = ghost->GetComponent<engine::TextLabel>();
    engine::Ref<engine::SceneObject> held = ghost;
    // This sequence is separate from _countdownSequence, so killing that one for a newer number
    // leaves the fade to run on and destroy its copy.
    auto fade = Tween::Sequence(ghost);
    fade.Append(Tween::Scale(ghost, 2.0f, 0.4f));
    if (text) fade.Join(Tween::Fade(text, 0, 0.4f));
    // Destroyed, not only hidden: a game of many seconds would pile copies up.
    fade.AppendCallback([held] {
      if (held) engine::Destroy(held.Get());
    });
  });
}

int Level07Controller::GhostCount() const {
  int n = 0;
  // A copy whose destruction is already requested may still be found, so it is left out of the
  // count.
  for (engine::TextLabel* label : engine::FindObjectsOfType<engine::TextLabel>(true))
    n += label->sceneObject().Name() == kGhostName && !label->sceneObject().DestroyRequested();
  return n;
}

}  // namespace game
