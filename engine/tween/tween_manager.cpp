#include "engine/tween/tween_manager.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "engine/core/log.h"

namespace engine {

using tween_detail::Child;
using tween_detail::Node;

namespace {

// Float frame times never sum to round numbers; anything this close counts as reached.
constexpr double kEps = 1e-6;
// Local playhead of an element the playhead has not reached yet.
constexpr double kBefore = -1.0;
constexpr double kInf = std::numeric_limits<double>::infinity();
// A frame that would cross more loops than this skips whole loops instead of playing each.
constexpr double kMaxLoopsPerFrame = 1000;
// Beyond this the rest of a frame is played in one jump (order inside it is then approximate).
constexpr int kMaxStepsPerFrame = 100000;
// Frame times beyond an hour are certainly a mistake.
constexpr double kMaxFrameTime = 3600;

uint64_t g_nextId = 1;

bool Interrupted(const Node& n) {
  const Node* r = n.Root();
  return r->killed || r->completeRequested;
}

// A copy, so that a callback may replace itself (OnComplete inside OnComplete) safely.
void Fire(const std::function<void()>& f) {
  if (!f) return;
  auto copy = f;
  copy();
}

bool Mirrored(const Node& n, int64_t loop) { return n.loopType == LoopType::Yoyo && (loop & 1); }

// Snaps a local playhead into [0, Total], or kBefore.
double Clamp(const Node& n, double p) {
  if (p < -kEps) return kBefore;
  if (p < 0) p = 0;
  const double total = n.Total();
  if (p > total - kEps) return total;
  return p;
}

// Loop index of a playhead at or past the start delay, and the playhead inside that loop in
// content time (mirrored in the backward loops of a yoyo). A playhead exactly on the border of
// two loops is at the start of the later one, except at the very end.
void Locate(const Node& n, double p, int64_t& loop, double& c) {
  const double d = n.duration;
  double active = std::max(0.0, p - n.delay);
  if (d <= kEps) {
    loop = n.Infinite() ? 0 : n.loops - 1;
    c = Mirrored(n, loop) ? 0 : d;
    return;
  }
  if (n.loops == 1) {  // most tweens: no loop arithmetic
    loop = 0;
    c = active > d - kEps ? d : (active < kEps ? 0 : active);
    return;
  }
  double k = std::floor((active + kEps) / d);
  if (!n.Infinite() && k > n.loops - 1) k = n.loops - 1;
  double local = std::clamp(active - k * d, 0.0, d);
  if (local > d - kEps) local = d;
  if (local < kEps) local = 0;
  loop = static_cast<int64_t>(k);
  c = Mirrored(n, loop) ? d - local : local;
}

float Progress(const Node& n, double p) {
  if (n.duration <= kEps) return 1;
  int64_t loop;
  double c;
  Locate(n, p, loop, c);
  return EaseValue(n.ease, static_cast<float>(c / n.duration));
}

// ---------------------------------------------------------------- events
// The playhead stops at every event (a start, an end, a loop border, a callback) on its way,
// so that a long frame fires everything in the order small frames would.

double NextEvent(const Node& n, double p);
double PrevEvent(const Node& n, double p);

// First event strictly after content time c inside one loop; kInf when none.
double ContentNext(const Node& n, double c) {
  double best = kInf;
  for (const Child& ch : n.children) {
    if (ch.start >= best) break;  // sorted by start: nothing later can come first
    if (ch.kind == Child::Kind::Callback) {
      if (ch.start > c + kEps) best = ch.start;
    } else if (ch.kind == Child::Kind::Node) {
      double e = NextEvent(*ch.node, c - ch.start);
      if (e < kInf) best = std::min(best, ch.start + e);
    }
  }
  return best;
}

// Last event strictly before content time q inside one loop; -kInf when none.
double ContentPrev(const Node& n, double q) {
  double best = -kInf;
  for (const Child& ch : n.children) {
    if (ch.start >= q - kEps) break;
    if (ch.kind == Child::Kind::Callback) {
      best = std::max(best, ch.start);
    } else if (ch.kind == Child::Kind::Node) {
      double e = PrevEvent(*ch.node, q - ch.start);
      if (e > -kInf) best = std::max(best, ch.start + e);
    }
  }
  return best;
}

double NextEvent(const Node& n, double p) {
  if (p < n.delay - kEps) return n.delay;
  const double total = n.Total();
  if (p >= total - kEps) return kInf;
  const double d = n.duration;
  if (!n.isSequence || d <= kEps) return total;
  double active = p - n.delay;
  double k = std::floor((active + kEps) / d);
  if (!n.Infinite() && k > n.loops - 1) k = n.loops - 1;
  double local = std::max(0.0, active - k * d);
  double base = n.delay + k * d;
  if (!Mirrored(n, static_cast<int64_t>(k))) return base + std::min(ContentNext(n, local), d);
  return base + d - std::max(ContentPrev(n, d - local), 0.0);
}

double PrevEvent(const Node& n, double p) {
  if (p <= n.delay + kEps) return -kInf;
  const double total = n.Total();
  if (p > total + kEps) return total;
  const double d = n.duration;
  if (!n.isSequence || d <= kEps) return n.delay;
  double active = p - n.delay;
  double k = std::max(0.0, std::ceil((active - kEps) / d) - 1);
  if (!n.Infinite() && k > n.loops - 1) k = n.loops - 1;
  double local = active - k * d;
  double base = n.delay + k * d;
  if (!Mirrored(n, static_cast<int64_t>(k))) return base + std::max(ContentPrev(n, local), 0.0);
  return base + d - std::min(ContentNext(n, d - local), d);
}

// ---------------------------------------------------------------- playing
// Every element keeps its own playhead, and Goto brings it to a new one. A callback that
// kills or completes the outermost sequence stops the walk at once; a later Goto resumes from
// the playheads the elements were left at, so nothing fires twice and nothing is skipped.
// `silent` moves without callbacks (the jump back to the start of a restarted loop).

void GotoNode(Node& n, double p, bool silent);

void GotoContent(Node& n, double c, bool silent) {
  if (c == n.contentPos) return;
  const bool forward = c > n.contentPos;
  const size_t count = n.children.size();
  for (size_t j = 0; j < count; ++j) {
    Child& ch = n.children[forward ? j : count - 1 - j];
    if (ch.kind == Child::Kind::Node) {
      GotoNode(*ch.node, c - ch.start, silent);
    } else if (ch.kind == Child::Kind::Callback) {
      bool reached = c != kBefore && c >= ch.start - kEps;
      if (reached != ch.passed) {
        ch.passed = reached;
        if (!silent && ch.callback) ch.callback();
      }
    }
    if (Interrupted(n)) return;
  }
  n.contentPos = c;
}

void GotoTween(Node& n, double p, bool silent) {
  p = Clamp(n, p);
  if (p == n.pos) return;
  if (p == kBefore || p < n.delay - kEps) {
    // Back before its start (a restarted or reversed sequence): it shows its start value.
    if (n.started && !n.targetLost && n.pos >= n.delay - kEps) {
      if (n.animator->Alive()) {
        n.animator->Apply(EaseValue(n.ease, 0));
        if (Interrupted(n)) return;
      } else {
        n.targetLost = true;
      }
    }
    n.pos = p;
    return;
  }
  if (!n.started) {
    n.started = true;
    if (n.animator && n.animator->Alive()) {
      n.animator->Begin();
    } else {
      n.targetLost = true;
    }
    if (Interrupted(n)) return;
    if (!silent && n.onStart) {
      Fire(n.onStart);
      if (Interrupted(n)) return;
    }
  }
  if (!n.targetLost) {
    if (n.animator->Alive()) {
      n.animator->Apply(Progress(n, p));
      if (Interrupted(n)) return;
    } else {
      n.targetLost = true;  // destroyed under us: never touch it again
    }
  }
  const double prev = n.pos;
  const double total = n.Total();
  n.pos = p;
  if (!silent && prev < total && p >= total) Fire(n.onComplete);
}

void GotoSequence(Node& n, double p, bool silent) {
  p = Clamp(n, p);
  if (p == n.pos) return;
  int64_t loop = 0;
  double c = kBefore;
  if (p != kBefore && p >= n.delay - kEps) {
    Locate(n, p, loop, c);
    if (!n.started) {
      n.started = true;
      if (!silent && n.onStart) {
        Fire(n.onStart);
        if (Interrupted(n)) return;
      }
    }
  }
  while (n.cycle < loop) {
    GotoContent(n, Mirrored(n, n.cycle) ? 0 : n.duration, silent);
    if (Interrupted(n)) return;
    ++n.cycle;
    if (n.loopType == LoopType::Restart) GotoContent(n, kBefore, true);
  }
  while (n.cycle > loop) {
    GotoContent(n, Mirrored(n, n.cycle) ? n.duration : 0, silent);
    if (Interrupted(n)) return;
    --n.cycle;
    if (n.loopType == LoopType::Restart) GotoContent(n, n.duration, true);
  }
  GotoContent(n, c, silent);
  if (Interrupted(n)) return;
  const double prev = n.pos;
  const double total = n.Total();
  n.pos = p;
  if (!silent && prev < total && p >= total) Fire(n.onComplete);
}

void GotoNode(Node& n, double p, bool silent) {
  if (n.isSequence) {
    GotoSequence(n, p, silent);
  } else {
    GotoTween(n, p, silent);
  }
}

double ChildLength(const Child& ch) {
  switch (ch.kind) {
    case Child::Kind::Node: return ch.node->Total();
    case Child::Kind::Interval: return ch.length;
    case Child::Kind::Callback: return 0;
  }
  return 0;
}

std::string Seconds(double s) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%g", s);
  return buf;
}

}  // namespace

namespace tween_detail {
double Node::Total() const { return Infinite() ? kInf : delay + duration * loops; }
}  // namespace tween_detail

// ---------------------------------------------------------------- manager

TweenManager::TweenManager() = default;

TweenManager::~TweenManager() {
  // No callbacks at teardown; destructors of what the callbacks hold run after the lists are gone.
  std::vector<std::unique_ptr<Node>> all;
  all.swap(slots_);
  roots_.clear();
  pending_.clear();
  freeSlots_.clear();
  all.clear();
}

Node* TweenManager::Create(bool sequence) {
  uint32_t slot;
  if (!freeSlots_.empty()) {
    slot = freeSlots_.back();
    freeSlots_.pop_back();
  } else {
    slot = static_cast<uint32_t>(slots_.size());
    slots_.emplace_back();
  }
  auto node = std::make_unique<Node>();
  node->id = g_nextId++;
  node->slot = slot;
  node->isSequence = sequence;
  if (sequence) node->ease = Ease::Linear;
  Node* raw = node.get();
  slots_[slot] = std::move(node);
  pending_.push_back(raw);
  return raw;
}

Node* TweenManager::Lookup(uint32_t slot, uint64_t id) const {
  if (id == 0 || slot >= slots_.size()) return nullptr;
  Node* n = slots_[slot].get();
  return (n && n->id == id) ? n : nullptr;
}

void TweenManager::Advance(float gameDeltaTime, float realDeltaTime) {
  BeginFrame();
  Update(gameDeltaTime, realDeltaTime);
}

void TweenManager::BeginFrame() {
  Collect();
  for (Node* n : pending_)
    if (!n->killed && !n->parent) roots_.push_back(n);
  pending_.clear();
}

namespace {
double FrameTime(float dt, const char* clock) {
  if (!std::isfinite(dt) || dt < 0) {
    LogWarning(std::string("tweens: ignoring a ") + clock + " frame time of " + std::to_string(dt) + " s");
    return 0;
  }
  if (dt > kMaxFrameTime) {
    LogWarning(std::string("tweens: a ") + clock + " frame time of " + Seconds(dt) + " s is cut to " +
               Seconds(kMaxFrameTime) + " s");
    return kMaxFrameTime;
  }
  return dt;
}
}  // namespace

void TweenManager::Update(float gameDeltaTime, float realDeltaTime) {
  const double game = FrameTime(gameDeltaTime, "game");
  const double real = FrameTime(realDeltaTime, "real");
  ++busy_;
  // Tweens created from here on wait in pending_ for the next frame, so roots_ holds still.
  const size_t count = roots_.size();
  for (size_t i = 0; i < count; ++i) {
    Node& n = *roots_[i];
    if (n.killed || n.parent || n.paused) continue;
    AdvanceRoot(n, n.update == UpdateTime::Real ? real : game);
  }
  --busy_;
  Collect();
}

namespace {
// First advance or complete: building and timing settings close here.
void Open(Node& n) {
  if (n.begun) return;
  n.begun = true;
  if (n.Infinite() && n.duration <= kEps) {
    LogWarning("tweens: an endless loop of a zero-length tween or sequence plays once");
    n.loops = 1;
  }
}
}  // namespace

void TweenManager::AdvanceRoot(Node& n, double dt) {
  if (n.link && !n.link->alive) {
    MarkKilled(n);
    return;
  }
  Open(n);
  const double from = std::max(0.0, n.pos);
  double target = from + dt;
  if (!n.Infinite()) target = std::min(target, n.Total());

  n.rendering = true;
  ++busy_;
  // A frame spanning very many loops skips whole ones; the content is in the same state at
  // the same place of any loop of the same direction.
  const double d = n.duration;
  if (d > kEps && (target - std::max(from, n.delay)) / d > kMaxLoopsPerFrame) {
    if (n.pos < n.delay) Run(n, n.delay + d);  // the first loop is played, so that it has started
    if (!n.killed && !n.completeRequested) {
      double skip = std::floor((target - n.pos) / d) - 2;
      if (!n.Infinite()) {
        double loopNow = std::floor((n.pos - n.delay + kEps) / d);
        skip = std::min(skip, n.loops - 2 - loopNow);
      }
      if (n.loopType == LoopType::Yoyo) skip = 2 * std::floor(skip / 2);
      if (skip > 0) {
        LogWarning("tweens: a frame of " + Seconds(dt) + " s skips " + Seconds(skip) + " loops");
        n.pos += skip * d;
        if (n.isSequence) n.cycle += static_cast<int64_t>(skip);
      }
    }
  }
  if (!n.killed && !n.completeRequested) Run(n, target);
  --busy_;
  n.rendering = false;
  if (n.killed) return;
  if (n.completeRequested) {
    n.completeRequested = false;
    Complete(n);
    return;
  }
  if (!n.isSequence && n.targetLost) {
    MarkKilled(n);
    return;
  }
  if (!n.Infinite() && n.pos >= n.Total()) Finish(n);
}

void TweenManager::Run(Node& n, double target) {
  for (int steps = 0;; ++steps) {
    double step = target;
    if (steps < kMaxStepsPerFrame) {
      step = std::min(step, NextEvent(n, n.pos));
    } else if (!stepLimitLogged_) {
      stepLimitLogged_ = true;
      LogError("tweens: a sequence has more than " + std::to_string(kMaxStepsPerFrame) +
               " events in one frame; playing the rest of the frame at once");
    }
    GotoNode(n, step, false);
    if (n.killed || n.completeRequested) return;
    if (step >= target) return;
  }
}

void TweenManager::Finish(Node& n) { MarkKilled(n); }

void TweenManager::MarkKilled(Node& n) {
  if (n.killed) return;
  n.killed = true;
  garbage_ = true;
  Fire(n.onKill);
}

void TweenManager::Kill(Node& n, bool complete) {
  if (n.parent) {
    LogWarning("tweens: a tween inside a sequence is killed with its sequence, not on its own");
    return;
  }
  if (complete) {
    Complete(n);
  } else if (!n.completeRequested) {  // a completion already asked for goes first, then kills it
    MarkKilled(n);
  }
}

void TweenManager::Complete(Node& n) {
  if (n.killed) return;
  if (n.parent) {
    LogWarning("tweens: a tween inside a sequence completes with its sequence, not on its own");
    return;
  }
  if (n.rendering) {
    // Playing right now (we are inside one of its callbacks): it finishes once the callback returns.
    n.completeRequested = true;
    return;
  }
  if (n.link && !n.link->alive) {
    MarkKilled(n);
    return;
  }
  Open(n);
  if (n.Infinite()) {
    // An endless loop ends the loop it is in.
    double loopNow = 0;
    if (n.pos >= n.delay && n.duration > kEps) loopNow = std::floor((n.pos - n.delay + kEps) / n.duration);
    n.loops = static_cast<int>(std::min(loopNow + 1, static_cast<double>(std::numeric_limits<int>::max())));
  }
  n.rendering = true;
  ++busy_;
  do {
    n.completeRequested = false;
    Run(n, n.Total());
  } while (n.completeRequested && !n.killed);
  --busy_;
  n.rendering = false;
  if (!n.killed) Finish(n);
}

bool TweenManager::Editable(const Node& n, const char* what) const {
  const Node* root = n.Root();
  if (root->killed) return false;  // a dead handle does nothing, quietly
  if (root->begun) {
    LogWarning(std::string("tweens: ") + what + " after the tween or sequence started is ignored");
    return false;
  }
  return true;
}

void TweenManager::LengthChanged(Node& n) {
  for (Node* s = n.isSequence ? &n : n.parent; s; s = s->parent) {
    double length = 0;
    for (const Child& ch : s->children) length = std::max(length, ch.start + ChildLength(ch));
    s->duration = length;
  }
}

namespace {
void InsertSorted(Node& seq, Child child) {
  auto it = std::upper_bound(seq.children.begin(), seq.children.end(), child.start,
                             [](double t, const Child& c) { return t < c.start; });
  seq.children.insert(it, std::move(child));
}
}  // namespace

bool TweenManager::AddNode(Node& seq, Node& el, double at, const char* how) {
  std::string what = std::string("Sequence::") + how;
  if (!Editable(seq, what.c_str())) return false;
  if (el.killed) {
    LogWarning("tweens: " + what + ": the tween was already killed");
    return false;
  }
  if (el.parent) {
    LogWarning("tweens: " + what + ": the tween is already inside a sequence");
    return false;
  }
  if (el.begun) {
    LogWarning("tweens: " + what + ": the tween is already playing on its own");
    return false;
  }
  for (const Node* p = &seq; p; p = p->parent)
    if (p == &el) {
      LogWarning("tweens: " + what + ": a sequence cannot contain itself");
      return false;
    }
  if (el.Infinite()) {
    LogWarning("tweens: " + what + ": an endless loop inside a sequence plays once");
    el.loops = 1;
  }
  el.parent = &seq;
  garbage_ = true;  // it leaves the list of outermost tweens
  Child child;
  child.kind = Child::Kind::Node;
  child.start = at;
  child.node = &el;
  InsertSorted(seq, std::move(child));
  seq.lastStart = at;
  LengthChanged(seq);
  return true;
}

bool TweenManager::AddCallback(Node& seq, std::function<void()> callback, double at, const char* how) {
  if (!Editable(seq, (std::string("Sequence::") + how).c_str())) return false;
  Child child;
  child.kind = Child::Kind::Callback;
  child.start = at;
  child.callback = std::move(callback);
  InsertSorted(seq, std::move(child));
  seq.lastStart = at;
  LengthChanged(seq);
  return true;
}

bool TweenManager::AddInterval(Node& seq, double length) {
  if (!Editable(seq, "Sequence::AppendInterval")) return false;
  Child child;
  child.kind = Child::Kind::Interval;
  child.start = seq.duration;
  child.length = length;
  seq.lastStart = child.start;
  InsertSorted(seq, std::move(child));
  LengthChanged(seq);
  return true;
}

namespace {
void Extract(Node* n, std::vector<std::unique_ptr<Node>>& slots, std::vector<uint32_t>& freeSlots,
             std::vector<std::unique_ptr<Node>>& out) {
  for (Child& ch : n->children)
    if (ch.node) Extract(ch.node, slots, freeSlots, out);
  out.push_back(std::move(slots[n->slot]));
  freeSlots.push_back(n->slot);
}
}  // namespace

void TweenManager::Collect() {
  if (busy_ > 0 || !garbage_) return;
  garbage_ = false;
  std::vector<std::unique_ptr<Node>> graveyard;
  auto sweep = [&](std::vector<Node*>& list) {
    size_t kept = 0;
    for (Node* n : list) {
      if (n->parent) continue;  // now owned by its sequence
      if (n->killed) {
        Extract(n, slots_, freeSlots_, graveyard);
        continue;
      }
      list[kept++] = n;
    }
    list.resize(kept);
  };
  sweep(roots_);
  sweep(pending_);
  // The bookkeeping is done before anything a callback captured is destroyed: such a
  // destructor may well call back into the tweens.
  graveyard.clear();
}

int TweenManager::ActiveCount() const {
  int count = 0;
  for (const auto* list : {&roots_, &pending_})
    for (const Node* n : *list)
      if (!n->killed && !n->parent) ++count;
  return count;
}

int TweenManager::KillMatching(const void* target, bool any, bool complete) {
  // By slot and id: completing one may create, kill or complete others.
  std::vector<std::pair<uint32_t, uint64_t>> keys;
  for (const auto* list : {&roots_, &pending_})
    for (const Node* n : *list)
      if (!n->killed && !n->parent && (any || n->targetKey == target)) keys.emplace_back(n->slot, n->id);
  int count = 0;
  for (auto [slot, id] : keys)
    if (Node* n = Lookup(slot, id); n && !n->killed && !n->parent) {
      Kill(*n, complete);
      ++count;
    }
  return count;
}

int TweenManager::KillAll(bool complete) { return KillMatching(nullptr, true, complete); }

int TweenManager::KillTarget(const void* target, bool complete) {
  return target ? KillMatching(target, false, complete) : 0;
}

bool TweenManager::IsTweening(const void* target) const {
  if (!target) return false;
  for (const auto* list : {&roots_, &pending_})
    for (const Node* n : *list)
      if (!n->killed && !n->parent && n->targetKey == target) return true;
  return false;
}

}  // namespace engine

namespace engine {

namespace {
void HashNode(const tween_detail::Node& n, StateWriter& w) {
  // Flags and small numbers share words: the mixing is a chain.
  uint64_t flags = uint64_t{n.isSequence} | uint64_t{n.started} << 1 | uint64_t{n.begun} << 2 | uint64_t{n.paused} << 3 |
                   uint64_t{n.killed} << 4 | uint64_t{n.targetLost} << 5 |
                   (static_cast<uint64_t>(static_cast<uint8_t>(n.loopType)) << 8) |
                   (static_cast<uint64_t>(static_cast<uint8_t>(n.update)) << 16);
  w.U64(flags).U64(static_cast<uint32_t>(n.loops) | static_cast<uint64_t>(static_cast<uint32_t>(n.cycle)) << 32);
  w.Double(n.delay).Double(n.duration).Double(n.pos).Double(n.contentPos);
  for (const tween_detail::Child& c : n.children) {
    w.U64(static_cast<uint64_t>(static_cast<uint8_t>(c.kind)) | uint64_t{c.passed} << 8).Double(c.start).Double(c.length);
    if (c.node) HashNode(*c.node, w);
  }
  w.Int(static_cast<int64_t>(n.children.size()));
}
}  // namespace

void TweenManager::HashState(StateWriter w) const {
  // Roots in the order they advance, then those waiting to join; nested ones through their parent.
  for (const tween_detail::Node* n : roots_)
    if (!n->parent) HashNode(*n, w);
  w.Int(static_cast<int64_t>(roots_.size()));
  for (const tween_detail::Node* n : pending_)
    if (!n->parent) HashNode(*n, w);
  w.Int(static_cast<int64_t>(pending_.size()));
}

}  // namespace engine
