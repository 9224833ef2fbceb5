// The menu button, the pause overlay and the screen borders of every mini-game.
#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/core/text_util.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/physics2d.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween.h"
#include "game/Helpers/LoggerHelper.h"
#include "game/Levels/BaseLevelController.h"

#include <algorithm>
#include "game/Levels/Kit/TapTarget.h"
#include "game/Models/SoundManager.h"

namespace game {

using engine::Time;
using engine::Tween;

void BaseLevelController::CustomInitializeStart() { MenuButtonRoutine(); }

// Waits 0.2 s, then resolves the borders before anything is placed, because PlaceMenuButton reads
// them to find its corner. The lookup comes ahead of the DisplayPause test, so a mini-game that
// shows no menu button still gets its border references from this call.
void BaseLevelController::MenuButtonRoutine() {
  // The callback runs later, when the controller may already be gone, so it captures a Ref it can
  // test instead of a bare this.
  engine::Ref<BaseLevelController> self = this;
  Tween::Sequence()
      .AppendInterval(0.2f)
      .AppendCallback([self] {
        if (!self) return;
        self->InitializationFromScreenFit();
        if (!self->DisplayPause()) return;
        engine::SpriteRenderer* sprite = nullptr;
        if (self->InstantiateMenuWithFade("Options/menuButton", 1, &sprite)) self->PlaceMenuButton(sprite);
      })
      .SetTarget(this);
}

// Returns null when the template can't be created, leaving _menuObject and the out parameter as
// they were. The out parameter is optional and may also come back null, when the button has no
// sprite. With HideMenuButton set, the button still exists but stays at alpha 0 with its collider
// disabled.
SceneObject* BaseLevelController::InstantiateMenuWithFade(const std::string& templatePath, float time,
                                                          engine::SpriteRenderer** spriteRenderer) {
  SceneObject* button = engine::Instantiate(templatePath, {0, 0, 0});
  if (!button) return nullptr;
  _menuObject = button;
  engine::SpriteRenderer* sprite = button->GetComponentInChildren<engine::SpriteRenderer>(true);
  if (spriteRenderer) *spriteRenderer = sprite;
  if (sprite) sprite->SetAlpha(0);
  SoundManager* sm = SoundManager::Instance.Get();
  if (sm && sm->HideMenuButton) {
    if (auto* c = button->GetComponent<engine::Collider2D>()) c->SetEnabled(false);
  } else if (sprite) {
    Tween::Fade(sprite, 1.2f, time).SetEase(engine::Ease::OutBack);
  }
  return button;
}

// The orthographic size is half the view's height, so 5 gives a factor of 1 and 8 gives 1.6. A
// size of 20 would give 4 but is held at 3, and no view shrinks the buttons below half size.
// Without a main camera the factor is 1.
float BaseLevelController::ButtonScaleForView() {
  constexpr float kReferenceHalfHeight = 5;
  engine::Camera* cam = engine::Camera::Main();
  if (!cam) return 1;
  return std::clamp(cam->OrthographicSize() / kReferenceHalfHeight, 0.5f, 3.0f);
}

// Scaling comes first because the corner position is worked out from the sprite's world bounds,
// which must already have their final size. An object named "defaultPosition" wins over the
// corner. Otherwise the button sits one sprite width and one height inside the borders: with the
// right border at x = 9 and a sprite 1.5 wide, x becomes 7.5.
void BaseLevelController::PlaceMenuButton(engine::SpriteRenderer* sprite) {
  SceneObject* button = _menuObject.Get();
  if (!button) return;
  button->transform().SetLocalScale(button->transform().LocalScale() * ButtonScaleForView());
  if (SceneObject* def = engine::Find("defaultPosition")) {
    button->transform().SetPosition(def->transform().Position());
  } else if (_borderRight && _borderTop && _borderBottom) {
    engine::Bounds b = sprite ? sprite->WorldBounds() : engine::Bounds{};
    float w = b.Size().x, h = b.Size().y;
    float x = _borderRight->transform().Position().x - w;
    float y = DefaultButtonPosition() == MenuButtonPosition::TopRight ? _borderTop->transform().Position().y - h
                                                                       : _borderBottom->transform().Position().y + h;
    Vec3 p = button->transform().Position();
    button->transform().SetPosition({x, y, p.z});
  } else {
    engine::LogWarning(LevelKey() + ": no screen borders to place the menu button");
  }
  if (_hardBorder) button->transform().SetParent(&_hardBorder->transform(), true);
}

// Can be called repeatedly: each reference is looked up only while it is empty, so borders already
// set are kept and a missing one is tried again next time. Without "HardBorder" the borders stay
// as they are, so users of them must test for null.
void BaseLevelController::InitializationFromScreenFit() {
  if (!_hardBorder) _hardBorder = engine::Find("HardBorder");
  if (!_hardBorder) return;
  auto child = [&](const char* name) -> SceneObject* {
    engine::Transform* t = _hardBorder->transform().Find(name);
    return t ? &t->sceneObject() : nullptr;
  };
  if (!_borderLeft) _borderLeft = child("LeftBorder");
  if (!_borderTop) _borderTop = child("TopBorder");
  if (!_borderBottom) _borderBottom = child("BottomBorder");
  if (!_borderRight) _borderRight = child("RightBorder");
}

// Runs its work once, since the flag is cleared at the end. The borders are resolved before the
// hook, so an override can read them, but it must still allow for missing ones.
void BaseLevelController::LateInitializationFromScreenFit() {
  if (!canLateInitializationFromScreenFit) return;
  InitializationFromScreenFit();
  auto logBorder = [](const char* name, const engine::Ref<SceneObject>& b) {
    if (!b) return;
    Vec3 p = b->transform().Position();
    LoggerHelper::Log(std::string(name) + " position: (" + std::to_string(p.x) + ", " + std::to_string(p.y) + ", " +
                      std::to_string(p.z) + ")");
  };
  logBorder("Left border", _borderLeft);
  logBorder("Top border", _borderTop);
  logBorder("Bottom border", _borderBottom);
  logBorder("Right border", _borderRight);
  LateInitializationFromScreenFitInternal();
  canLateInitializationFromScreenFit = false;
}

// The pause state decides which names count: while paused only the resume and home buttons match,
// otherwise only the menu button. Names are compared without regard to case, and the first match
// is returned.
SceneObject* BaseLevelController::PauseControlAt(Vec3 touchPosition) const {
  engine::Camera* cam = engine::Camera::Main();
  if (!cam) return nullptr;
  Vec3 p = cam->ScreenToWorldPoint(touchPosition);
  // Every collider under the finger, not only the nearest: a mini-game's own colliders (a
  // danger zone along the edge, a backdrop) must never take the menu button's taps.
  for (engine::Collider2D* c : engine::Physics2D::OverlapPointAll(p.xy(), engine::Physics2D::AllLayers)) {
    SceneObject* o = &c->sceneObject();
    if (_isPause) {
      if (engine::EqualsIgnoreCase(o->Name(), PlayButtonName) || engine::EqualsIgnoreCase(o->Name(), HouseButtonName))
        return o;
    } else if (_menuObject && engine::EqualsIgnoreCase(o->Name(), _menuObject->Name())) {
      return o;
    }
  }
  return nullptr;
}

// The order of the tests sets the priority: pause controls first, then nothing else while paused,
// then tap targets, and last the mini-game's own handler.
void BaseLevelController::HandleTouchBeginBase(int touchFingerId, Vec3 touchPosition) {
  if (SceneObject* control = PauseControlAt(touchPosition)) {
    // Recorded before the action runs, because HidePause clears _isPause at once. The finger entry
    // keeps PauseHasTheTouch true until the lift, so the tap that resumes can't also press a
    // button underneath.
    _pauseFingers.insert(touchFingerId);
    if (engine::EqualsIgnoreCase(control->Name(), PlayButtonName)) {
      HidePause();
    } else if (engine::EqualsIgnoreCase(control->Name(), HouseButtonName)) {
      SoundManager::PlayClick2();
      Tween::KillAll(false);
      // The time scale is global and ShowPause set it to 0; without this the next scene would
      // start frozen.
      Time::SetTimeScale(_currentTimeScale);
      engine::LoadScene("Story");
    } else if (!IsFinish()) {
      ShowPause();
    }
    return;
  }
  if (_isPause) return;
  SceneObject* go = GetObject(touchPosition);
  if (TapTarget* target = TapTarget::Of(go)) {
    // Once the result is decided, taps change nothing.
    if (IsFinish()) return;
    // Remembered by finger so that HandleTouch can report the lift to the same target, even when
    // the finger has moved off it.
    _tapsBegun[touchFingerId] = target;
    DeliverTap(*target, engine::TouchPhase::Began, touchFingerId, touchPosition, true);
    return;
  }
  HandleTouchBeginWithSceneObject(touchFingerId, touchPosition, go);
}

// The finger's entries are erased before the checks that may drop the lift, so a reused finger id
// never meets an old target. A target can therefore see Began without Ended: if finger 1 opens the
// pause while finger 0 holds a target, lifting finger 0 delivers nothing. A lift elsewhere is
// delivered with over set to false.
void BaseLevelController::HandleTouch(int touchFingerId, Vec3 touchPosition, TouchPhase touchPhase) {
  BaseController::HandleTouch(touchFingerId, touchPosition, touchPhase);
  if (touchPhase != TouchPhase::Ended && touchPhase != TouchPhase::Canceled) return;
  // After the UI has had this frame's lift: a click it made on the way out is still refused.
  _pauseFingers.erase(touchFingerId);
  auto it = _tapsBegun.find(touchFingerId);
  if (it == _tapsBegun.end()) return;
  engine::Ref<TapTarget> target = it->second;
  _tapsBegun.erase(it);
  if (!target || _isPause || IsFinish() || touchPhase == TouchPhase::Canceled) return;
  bool over = TapTarget::Of(GetObject(touchPosition)) == target.Get();
  DeliverTap(*target, TouchPhase::Ended, touchFingerId, touchPosition, over);
}

void BaseLevelController::DeliverTap(TapTarget& target, TouchPhase phase, int finger, Vec3 touchPosition, bool over) {
  if (!target.OnTap) return;
  Tap tap;
  tap.phase = phase;
  tap.finger = finger;
  tap.screen = touchPosition;
  if (engine::Camera* cam = engine::Camera::Main()) tap.world = cam->ScreenToWorldPoint(touchPosition);
  tap.over = over;
  // Copy: the callback may remove its own target.
  auto onTap = target.OnTap;
  onTap(tap);
}

void BaseLevelController::ShowPause() {
  SoundManager::VibrateImpactHapticTypes(true);
  // A second pass would save the paused scale of 0 as _currentTimeScale, and HidePause would then
  // restore 0 and leave the game frozen.
  if (_isPause) return;
  SoundManager::PlayClick1();
  SoundManager::PauseMusic();
  SoundManager::PauseAdditionalSound();
  _isPause = true;
  _currentTimeScale = Time::TimeScale();
  Time::SetTimeScale(0);
  SceneObject* overlay = engine::Instantiate("Options/Pause", {0, 0, 0});
  _pauseObject = overlay;
  if (!overlay) return;
  engine::Transform* menu = overlay->transform().Find("Pause Menu");
  if (engine::Camera* cam = engine::Camera::Main()) {
    // Only x and y follow the camera. The overlay and the menu keep their own depth, since the
    // camera's z would put them level with the camera itself.
    Vec3 c = cam->transform().Position();
    float z = menu ? menu->Position().z : overlay->transform().Position().z;
    Vec3 op = overlay->transform().Position();
    overlay->transform().SetPosition({c.x, c.y, op.z});
    if (menu) {
      Vec3 mp = menu->Position();
      menu->SetPosition({mp.x, mp.y, z});
    }
  }
  if (menu && _borderLeft && _borderRight && _borderTop && _borderBottom) {
    float w = std::abs(_borderRight->transform().Position().x - _borderLeft->transform().Position().x) * 130;
    float h = std::abs(_borderBottom->transform().Position().y - _borderTop->transform().Position().y) * 130;
    // Runs on real time because the time scale is now 0 and a scaled tween would not advance.
    Tween::Scale(&menu->sceneObject(), Vec3{w, h, menu->LocalScale().z}, 0.3f).SetUpdate(engine::UpdateTime::Real);
  }
  Vec3 at = overlay->transform().Position();
  // The spacing grows with the buttons: at an orthographic size of 10, k is 2 and they stand 6
  // units either side of the overlay. They are renamed because PauseControlAt finds them by name,
  // and parented to the overlay so that destroying it removes them too.
  const float k = ButtonScaleForView();
  if (SceneObject* house = engine::Instantiate("Options/houseButton", at - Vec3{3 * k, 0, 0})) {
    house->SetName(HouseButtonName);
    house->transform().SetLocalScale(house->transform().LocalScale() * k);
    house->transform().SetParent(&overlay->transform(), true);
  }
  if (SceneObject* play = engine::Instantiate("Options/playButton", at + Vec3{3 * k, 0, 0})) {
    play->SetName(PlayButtonName);
    play->transform().SetLocalScale(play->transform().LocalScale() * k);
    play->transform().SetParent(&overlay->transform(), true);
  }
}

// Must follow ShowPause, which saves the scale restored here; before any pause the saved value is
// 0. Restoring it, rather than setting 1, lets a slowed or sped-up mini-game resume at its own
// pace.
void BaseLevelController::HidePause() {
  SoundManager::VibrateImpactHapticTypes(false);
  SoundManager::PlayClick2();
  _isPause = false;
  if (_pauseObject) engine::Destroy(_pauseObject.Get());
  _pauseObject.Reset();
  SoundManager::UnpauseMusic();
  Time::SetTimeScale(_currentTimeScale);
}

}  // namespace game
