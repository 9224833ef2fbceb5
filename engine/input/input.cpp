#include "engine/input/input.h"

#include <algorithm>

namespace engine {

InputState::InputState() : sensors_(std::make_unique<ScriptedSensors>()) {}

void InputState::FingerDown(int64_t deviceFinger, Vec2 position) {
  Report(InputEvent::Kind::FingerDown, deviceFinger, position);
  auto it = fingers_.find(deviceFinger);
  if (it != fingers_.end()) {
    // A second down without an up: treat the old touch as lifted and start over.
    fingers_.erase(it);
  }
  int id = 0;
  for (bool taken = true; taken; ++id) {
    taken = false;
    for (auto& [dev, f] : fingers_)
      if (f.id == id) taken = true;
    if (!taken) break;
  }
  fingers_[deviceFinger] = FingerState{id, position, position};
}

void InputState::FingerMove(int64_t deviceFinger, Vec2 position) {
  Report(InputEvent::Kind::FingerMove, deviceFinger, position);
  auto it = fingers_.find(deviceFinger);
  if (it != fingers_.end() && !it->second.up) it->second.position = position;
}

void InputState::FingerUp(int64_t deviceFinger, Vec2 position) {
  Report(InputEvent::Kind::FingerUp, deviceFinger, position);
  auto it = fingers_.find(deviceFinger);
  if (it == fingers_.end()) return;  // an up without a down: nothing to end
  it->second.position = position;
  it->second.up = true;
}

void InputState::CancelAllTouches() {
  Report(InputEvent::Kind::CancelTouches);
  for (auto& [dev, f] : fingers_) f.canceled = true;
}

void InputState::MouseMove(Vec2 position) {
  Report(InputEvent::Kind::MouseMove, 0, position);
  mousePosition_ = position;
}

void InputState::MouseButton(int button, bool down) {
  Report(InputEvent::Kind::MouseButton, button, {}, down ? 1 : 0);
  if (button < 0 || button >= 3) return;
  if (down) {
    if (!rawHeld_[button]) pendingDown_[button] = true;
    rawHeld_[button] = true;
  } else {
    if (rawHeld_[button]) pendingUp_[button] = true;
    rawHeld_[button] = false;
  }
}

void InputState::KeyEvent(Key key, bool down) {
  Report(InputEvent::Kind::Key, key, {}, down ? 1 : 0);
  if (down) {
    if (!rawKeys_.count(key)) pendingKeysDown_.insert(key);
    rawKeys_.insert(key);
  } else {
    if (rawKeys_.count(key)) pendingKeysUp_.insert(key);
    rawKeys_.erase(key);
  }
}

void InputState::ReleaseAllKeys() {
  Report(InputEvent::Kind::ReleaseKeys);
  Quiet quiet(*this);
  for (Key k : rawKeys_) pendingKeysUp_.insert(k);
  rawKeys_.clear();
  for (int b = 0; b < 3; ++b) MouseButton(b, false);
}

void InputState::BeginFrame() {
  // Touches whose final phase was reported last frame are gone now.
  for (auto it = fingers_.begin(); it != fingers_.end();) {
    bool finished = !it->second.began && (it->second.up || it->second.canceled);
    bool reportedFinal = finished && std::any_of(touches_.begin(), touches_.end(), [&](const Touch& t) {
                           return t.fingerId == it->second.id &&
                                  (t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled);
                         });
    it = reportedFinal ? fingers_.erase(it) : std::next(it);
  }
  touches_.clear();
  std::vector<FingerState*> ordered;
  for (auto& [dev, f] : fingers_) ordered.push_back(&f);
  std::sort(ordered.begin(), ordered.end(), [](auto* a, auto* b) { return a->id < b->id; });
  for (FingerState* f : ordered) {
    Touch t;
    t.fingerId = f->id;
    t.position = f->position;
    t.deltaPosition = f->position - f->lastReported;
    if (f->began) {
      // Reported as began even if it was already lifted; the end follows next frame.
      t.phase = TouchPhase::Began;
      t.deltaPosition = {};
      f->began = false;
    } else if (f->canceled) {
      t.phase = TouchPhase::Canceled;
    } else if (f->up) {
      t.phase = TouchPhase::Ended;
    } else {
      t.phase = (t.deltaPosition == Vec2{}) ? TouchPhase::Stationary : TouchPhase::Moved;
    }
    f->lastReported = f->position;
    touches_.push_back(t);
  }

  for (int b = 0; b < 3; ++b) {
    mouseDown_[b] = pendingDown_[b];
    // A press and release inside one frame: the press now, the release next frame.
    bool deferUp = pendingDown_[b] && pendingUp_[b];
    mouseUp_[b] = pendingUp_[b] && !deferUp;
    mouseHeld_[b] = rawHeld_[b] || mouseDown_[b];
    pendingDown_[b] = false;
    pendingUp_[b] = deferUp;
  }

  keysDown_ = pendingKeysDown_;
  keysUp_.clear();
  std::set<Key> deferred;
  for (Key k : pendingKeysUp_) {
    if (pendingKeysDown_.count(k)) deferred.insert(k);
    else keysUp_.insert(k);
  }
  keysHeld_ = rawKeys_;
  for (Key k : keysDown_) keysHeld_.insert(k);
  pendingKeysDown_.clear();
  pendingKeysUp_ = deferred;
}

}  // namespace engine

// ---- static access
#include "engine/core/engine.h"

namespace engine {
const std::vector<Touch>& Input::Touches() { return Engine::Get().input().Touches(); }
int Input::TouchCount() { return static_cast<int>(Touches().size()); }
bool Input::GetMouseButtonDown(int button) { return Engine::Get().input().MouseDown(button); }
bool Input::GetMouseButton(int button) { return Engine::Get().input().MouseHeld(button); }
bool Input::GetMouseButtonUp(int button) { return Engine::Get().input().MouseUp(button); }
Vec2 Input::MousePosition() { return Engine::Get().input().MousePosition(); }
bool Input::GetKey(Key key) { return Engine::Get().input().KeyHeld(key); }
bool Input::GetKeyDown(Key key) { return Engine::Get().input().KeyDown(key); }
bool Input::GetKeyUp(Key key) { return Engine::Get().input().KeyUp(key); }
SensorSource& Input::Sensors() { return Engine::Get().input().Sensors(); }
}  // namespace engine
