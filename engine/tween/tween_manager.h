#pragma once
// The tweens of the running engine: storage, the per-frame advance and the timeline logic
// behind the Tween and Sequence handles. Game code uses engine/tween/tween.h; tests and tools
// drive a manager directly with Advance.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/object.h"
#include "engine/replay/state_hash.h"
#include "engine/tween/tween.h"

namespace engine {

namespace tween_detail {

// What a tween animates. Begin reads the start value when the tween starts; Apply sets the
// value for an eased progress (0 = start, 1 = end; the back eases go beyond).
class Animator {
 public:
  virtual ~Animator() = default;
  virtual bool Alive() const = 0;
  virtual void Begin() = 0;
  virtual void Apply(float progress) = 0;
  virtual void SetRelative(bool /*relative*/) {}
};

struct Node;

// One element of a sequence: a tween or sequence, a callback, or an interval.
struct Child {
  enum class Kind { Node, Callback, Interval };
  Kind kind = Kind::Node;
  double start = 0;
  double length = 0;  // intervals
  Node* node = nullptr;
  std::function<void()> callback;
  bool passed = false;  // callbacks: the playhead is at or after it
};

struct Node {
  uint64_t id = 0;
  uint32_t slot = 0;
  bool isSequence = false;

  double delay = 0;
  double duration = 0;  // one loop
  int loops = 1;        // -1 = for ever (outermost only)
  LoopType loopType = LoopType::Restart;
  Ease ease = kDefaultEase;
  UpdateTime update = UpdateTime::Game;

  Node* parent = nullptr;
  const void* targetKey = nullptr;
  std::shared_ptr<LifeToken> link;  // killed when this dies (outermost only)

  // Local playhead, start delay included; kBefore until the playhead first reaches it.
  double pos = -1;
  int64_t cycle = 0;         // sequences: the loop the content is in
  double contentPos = -1;    // sequences: playhead inside the current loop
  bool started = false;      // start value read, OnStart fired
  bool begun = false;        // advanced at least once (settings and building are closed)
  bool paused = false;
  bool killed = false;
  bool completeRequested = false;
  bool rendering = false;
  bool targetLost = false;

  std::function<void()> onStart, onComplete, onKill;
  std::unique_ptr<Animator> animator;
  std::vector<Child> children;  // sorted by start, insertion order among equals
  double lastStart = 0;         // where Join places the next element

  bool Infinite() const { return loops < 0; }
  double Total() const;
  const Node* Root() const {
    const Node* n = this;
    while (n->parent) n = n->parent;
    return n;
  }
  Node* Root() {
    Node* n = this;
    while (n->parent) n = n->parent;
    return n;
  }
};

}  // namespace tween_detail

class TweenManager {
 public:
  TweenManager();
  ~TweenManager();
  TweenManager(const TweenManager&) = delete;
  TweenManager& operator=(const TweenManager&) = delete;

  // The manager of the running engine, created on first use; null when no engine runs.
  static TweenManager* Get();
  // The manager if one exists; never creates one.
  static TweenManager* Existing();

  // One whole frame: BeginFrame, then Update. For tests and tools; the engine calls the two
  // halves itself (see docs/TWEENS.md).
  void Advance(float gameDeltaTime, float realDeltaTime);
  // Tweens created since the last frame begin to take part.
  void BeginFrame();
  // Advances every running tween by the frame time of its clock.
  void Update(float gameDeltaTime, float realDeltaTime);

  int ActiveCount() const;
  int KillAll(bool complete);
  int KillTarget(const void* target, bool complete);
  bool IsTweening(const void* target) const;
  // Every running and waiting tween's playhead and settings, for replays.
  void HashState(StateWriter w) const;

  // ---- used by the handles ----
  tween_detail::Node* Create(bool sequence);
  tween_detail::Node* Lookup(uint32_t slot, uint64_t id) const;
  void Kill(tween_detail::Node& node, bool complete);
  void Complete(tween_detail::Node& node);
  // False (and a log line) when the element cannot go into the sequence.
  bool AddNode(tween_detail::Node& sequence, tween_detail::Node& element, double at, const char* how);
  bool AddCallback(tween_detail::Node& sequence, std::function<void()> callback, double at, const char* how);
  bool AddInterval(tween_detail::Node& sequence, double length);
  // Checks that settings may still change; logs when not.
  bool Editable(const tween_detail::Node& node, const char* what) const;
  void LengthChanged(tween_detail::Node& node);

 private:
  void AdvanceRoot(tween_detail::Node& node, double dt);
  void Run(tween_detail::Node& node, double target);
  void Finish(tween_detail::Node& node);
  void MarkKilled(tween_detail::Node& node);
  void Free(tween_detail::Node* node);
  void Collect();
  int KillMatching(const void* target, bool any, bool complete);

  std::vector<std::unique_ptr<tween_detail::Node>> slots_;
  std::vector<uint32_t> freeSlots_;
  std::vector<tween_detail::Node*> roots_;    // advancing, in the order they joined
  std::vector<tween_detail::Node*> pending_;  // created since the last BeginFrame
  int busy_ = 0;                              // > 0 while any timeline is being played
  bool stepLimitLogged_ = false;
  bool garbage_ = false;  // something was killed or nested since the last Collect
};

}  // namespace engine
