#include "engine/input/input.h"

#include <algorithm>

namespace engine {

InputState::InputState() : sensors_(std::make_unique<ScriptedSensors>()) {}

void InputState::FingerDown(int64_t deviceFinger, Vec2 position) {
  Report(InputEvent::Kind::FingerDown, deviceFinger, position);
  auto it = fingers_.find(deviceFinger);
  if (it != fingers_.end()) {
    // The same device finger again (a quick second tap, or a down without an up): the old
    // touch still reports its end, under its own id, and the new one takes another.
    it->second.up = true;
    lifted_.push_back(it->second);
    fingers_.erase(it);
  }
  auto taken = [&](int id) {
    for (auto& [dev, f] : fingers_)
      if (f.id == id) return true;
    for (const FingerState& f : lifted_)
      if (f.id == id) return true;
    return false;
  };
  int id = 0;
  while (taken(id)) ++id;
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
  if (down == rawHeld_[button]) return;
  rawHeld_[button] = down;
  PushEdge(mouseEdges_[button], down);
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

void InputState::PushEdge(std::deque<bool>& edges, bool down) {
  edges.push_back(down);
  // Faster than the frames (beyond any hand): a press and release in between changes nothing
  // in the end, so the queue never grows.
  if (edges.size() > 2) edges.erase(edges.begin() + 1, edges.begin() + 3);
}

void InputState::BeginFrame() {
  // Touches whose final phase was reported last frame are gone now.
  auto reportedFinal = [&](const FingerState& f) {
    bool finished = !f.began && (f.up || f.canceled);
    return finished && std::any_of(touches_.begin(), touches_.end(), [&](const Touch& t) {
             return t.fingerId == f.id && (t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled);
           });
  };
  for (auto it = fingers_.begin(); it != fingers_.end();) it = reportedFinal(it->second) ? fingers_.erase(it) : std::next(it);
  lifted_.erase(std::remove_if(lifted_.begin(), lifted_.end(), reportedFinal), lifted_.end());
  touches_.clear();
  std::vector<FingerState*> ordered;
  for (auto& [dev, f] : fingers_) ordered.push_back(&f);
  for (FingerState& f : lifted_) ordered.push_back(&f);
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
    mouseDown_[b] = mouseUp_[b] = false;
    if (!mouseEdges_[b].empty()) {
      const bool down = mouseEdges_[b].front();
      mouseEdges_[b].pop_front();
      (down ? mouseDown_ : mouseUp_)[b] = true;
      mouseHeld_[b] = down;
    }
  }

  // Keys are read as held (tilt, steering): a release and press between two frames is simply
  // still held; the release shows the frame after.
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
// BeginFrame rebuilds this list, so copy a Touch that is needed beyond the current frame.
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
