/*
 * Creates the nodes behind tween and sequence handles, together with the animators that read and
 * write the animated values. A tween factory checks its arguments, wraps the target in an Animator
 * and passes it to Make, which takes a node from the TweenManager and returns a handle holding
 * just the node's slot and id. The control methods look that pair up again on each call, so a
 * handle whose node is gone turns into a no-op or a zero result. Animators work in a fixed order:
 * SetRelative, then Begin to capture the start value, then Apply with progress. Lifetime rests on
 * shared LifeTokens, held by both the animator and the node, which must be checked before a target
 * pointer is used.
 */
#include "engine/tween/tween.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/scene_object.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_label.h"
#include "engine/tween/tween_manager.h"
#include "engine/ui/ui_element.h"

namespace engine {

using tween_detail::Animator;
using tween_detail::Node;

// Builds handles for nodes; the handles themselves only carry a slot and an id.
struct TweenAccess {
  // A null node gives a default handle, whose id 0 is what Resolve treats as empty.
  template <class H>
  static H Make(const Node* n) {
    H h;
    if (n) {
      h.slot_ = n->slot;
      h.id_ = n->id;
    }
    return h;
  }
  template <class S>
  static Node* Resolve(const TweenControls<S>& h) {
    // Id 0 marks an empty handle, so it is refused before any lookup. The id goes along with the
    // slot so that the manager can tell whether the slot still holds the same node.
    if (h.id_ == 0) return nullptr;
    TweenManager* m = TweenManager::Existing();
    return m ? m->Lookup(h.slot_, h.id_) : nullptr;
  }
};

namespace {

// Times from game code: NaN, infinite or negative ones become 0, with a log line.
double ValidTime(float seconds, const char* what) {
  if (std::isfinite(seconds) && seconds >= 0) return seconds;
  LogWarning(std::string("tweens: ") + what + ": " + std::to_string(seconds) + " s is not a valid time; using 0");
  return 0;
}

// One shared token whose alive flag is false, built on first use. It stands in for the life of a
// missing object, so an animator made for a null target reports not alive and its pointer need not
// be touched.
const std::shared_ptr<LifeToken>& DeadToken() {
  static const std::shared_ptr<LifeToken> token = [] {
    auto t = std::make_shared<LifeToken>();
    t->alive = false;
    return t;
  }();
  return token;
}

// A null object yields the dead token, not a null pointer, because the object animators read
// life_->alive without a null test.
std::shared_ptr<LifeToken> LifeOf(const Object* o) { return o ? o->Life() : DeadToken(); }

// ---------------------------------------------------------------- value mixing

float& At(Vec3& v, int i) { return i == 0 ? v.x : (i == 1 ? v.y : v.z); }
// Index 3 is alpha; kAlpha must stay the bit for that index.
float& At(Color& c, int i) { return i == 0 ? c.r : (i == 1 ? c.g : (i == 2 ? c.b : c.a)); }
// The pointer argument only selects the overload and is not read, which is why Masked can pass a
// null one.
constexpr int Components(const Vec3*) { return 3; }
constexpr int Components(const Color*) { return 4; }

// t is not clamped here, so an overshooting ease carries the value past its end: from 0 to 10 at t
// 1.1 gives 11.
Vec3 Mix(Vec3 a, Vec3 b, float t) { return a + (b - a) * t; }
Color Mix(Color a, Color b, float t) { return Color::Lerp(a, b, t); }
float Mix(float a, float b, float t) { return a + (b - a) * t; }
Vec3 Add(Vec3 a, Vec3 b) { return a + b; }
// Alpha is added like the other channels and nothing is clamped here, so a relative colour tween
// offsets all four.
Color Add(Color a, Color b) { return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a}; }
float Add(float a, float b) { return a + b; }

// Means the whole value is written. Apply compares against exactly this value to skip reading the
// target back, so a mask that merely covers all components, such as kXYZ, does not take that
// shortcut.
constexpr unsigned kAll = ~0u;

// Writes only the masked components of `v` over `current`.
template <class T>
T Masked(T current, T v, unsigned mask) {
  // Bit i selects component i: mask 2 takes y from v and keeps x and z of current.
  for (int i = 0; i < Components(static_cast<T*>(nullptr)); ++i)
    if (mask & (1u << i)) At(current, i) = At(v, i);
  return current;
}

// ---------------------------------------------------------------- animators

// A property of an engine object, read and written through two plain functions.
template <class T, class Target, class Get, class Set>
class PropertyAnimator final : public Animator {
 public:
  // The target's value is not read here but in Begin, so whatever moves the target between
  // creation and start is respected. A null target is accepted, since LifeOf then supplies the
  // dead token.
  PropertyAnimator(Target* target, T end, unsigned mask, Get get, Set set)
      : target_(target), life_(LifeOf(target)), end_(end), mask_(mask), get_(get), set_(set) {}
  bool Alive() const override { return life_->alive; }
  // A relative end can only be worked out now that the start is known. It overwrites end_, so a
  // relative animator must begin only once: a second call would take the finished end value for an
  // offset and add the start again.
  void Begin() override {
    start_ = get_(*target_);
    if (relative_) end_ = Add(start_, end_);
  }
  void Apply(float t) override {
    T v = Mix(start_, end_, t);
    // Masked needs At and Components, which have no float overload, so this branch has to vanish
    // at compile time for float values.
    if constexpr (!std::is_same_v<T, float>) {
      // One-axis and alpha tweens leave the other components to whoever else moves them.
      if (mask_ != kAll) v = Masked(get_(*target_), v, mask_);
    }
    set_(*target_, v);
  }
  void SetRelative(bool relative) override { relative_ = relative; }

 private:
  Target* target_;
  std::shared_ptr<LifeToken> life_;
  T start_{};
  T end_;
  unsigned mask_;
  Get get_;
  Set set_;
  bool relative_ = false;
};

// T is deduced from the end value and so decides which Mix and Add are used. Callers get the plain
// Animator interface and need not spell out the getter and setter types.
template <class T, class Target, class Get, class Set>
std::unique_ptr<Animator> Property(Target* target, T end, unsigned mask, Get get, Set set) {
  return std::make_unique<PropertyAnimator<T, Target, Get, Set>>(target, end, mask, get, set);
}

// Any value through caller-given functions; `life` may be null (lives as long as the tween).
template <class T>
class FunctionAnimator final : public Animator {
 public:
  FunctionAnimator(std::function<T()> get, std::function<void(T)> set, T end, std::shared_ptr<LifeToken> life)
      : get_(std::move(get)), set_(std::move(set)), end_(end), life_(std::move(life)) {}
  // Calling an empty std::function throws, so a missing getter or setter counts as not alive. A
  // null life means there is no object to outlive, and the two functions alone decide.
  bool Alive() const override { return get_ && set_ && (!life_ || life_->alive); }
  void Begin() override {
    start_ = get_();
    if (relative_) end_ = start_ + end_;
  }
  void Apply(float t) override {
    if constexpr (std::is_same_v<T, int>) {
      // The sum is done in double because float cannot hold every int exactly, and because end
      // minus start could overflow int. Halves round away from zero: from 0 to 10 at t 0.25 gives
      // 2.5, which is set as 3.
      set_(static_cast<int>(std::lround(start_ + (static_cast<double>(end_) - start_) * t)));
    } else {
      set_(start_ + (end_ - start_) * t);
    }
  }
  void SetRelative(bool relative) override { relative_ = relative; }

 private:
  std::function<T()> get_;
  std::function<void(T)> set_;
  T start_{};
  T end_;
  std::shared_ptr<LifeToken> life_;
  bool relative_ = false;
};

// Turns by adding a fraction of a fixed per-axis angle difference to the start angles. The
// difference is settled once in Begin, so Apply follows the same path even if something else
// rotates the object meanwhile.
class RotateAnimator final : public Animator {
 public:
  RotateAnimator(SceneObject* target, Vec3 end, RotateMode mode, bool local)
      : target_(target), life_(LifeOf(target)), end_(end), mode_(mode), local_(local) {}
  bool Alive() const override { return life_->alive; }
  // Chooses the turn for each axis. A relative tween uses the given angles as the turn itself,
  // whatever the mode. Otherwise, from 350 to 10 degrees, Fast turns by +20 while FastBeyond360
  // turns by -340. The end value stays untouched, unlike in the other animators with a relative
  // mode.
  void Begin() override {
    Transform& t = target_->transform();
    start_ = local_ ? t.LocalEulerAngles() : t.EulerAngles();
    if (relative_) {
      delta_ = end_;
    } else if (mode_ == RotateMode::Fast) {
      delta_ = {DeltaAngle(start_.x, end_.x), DeltaAngle(start_.y, end_.y), DeltaAngle(start_.z, end_.z)};
    } else {
      delta_ = end_ - start_;
    }
  }
  // Writes all three axes, so two rotation tweens on one object overwrite each other instead of
  // combining.
  void Apply(float t) override {
    Vec3 e = start_ + delta_ * t;
    if (local_) {
      target_->transform().SetLocalEulerAngles(e);
    } else {
      target_->transform().SetEulerAngles(e);
    }
  }
  void SetRelative(bool relative) override { relative_ = relative; }

 private:
  SceneObject* target_;
  std::shared_ptr<LifeToken> life_;
  Vec3 end_, start_, delta_;
  RotateMode mode_;
  bool local_;
  bool relative_ = false;
};

// Moves along the straight line between two world positions and adds a vertical hop on top. The
// line uses t as given, while the hop clamps it, so an overshooting ease can slide past the end
// but adds no extra hop.
class JumpAnimator final : public Animator {
 public:
  JumpAnimator(SceneObject* target, Vec3 end, float height, int jumps)
      : target_(target), life_(LifeOf(target)), end_(end), height_(height), jumps_(jumps) {}
  bool Alive() const override { return life_->alive; }
  void Begin() override {
    start_ = target_->transform().Position();
    if (relative_) end_ = start_ + end_;
  }
  void Apply(float t) override {
    Vec3 p = Mix(start_, end_, t);
    // One parabola per hop, peaking at the jump height halfway through the hop.
    float u = Clamp01(t) * static_cast<float>(jumps_);
    // With 2 jumps, t 0.25 gives u 0.5 and f 0.5, the top of the first hop; t 0.5 gives u 1 and f
    // 0, the landing between hops. At the end f is 0, so the object lands exactly on the path.
    float f = u >= static_cast<float>(jumps_) ? 0 : u - std::floor(u);
    // f * (1 - f) peaks at 0.25, so the factor 4 makes the peak equal to height_. A negative
    // height dips below the path.
    p.y += height_ * 4 * f * (1 - f);
    target_->transform().SetPosition(p);
  }
  void SetRelative(bool relative) override { relative_ = relative; }

 private:
  SceneObject* target_;
  std::shared_ptr<LifeToken> life_;
  Vec3 start_, end_;
  float height_;
  int jumps_;
  bool relative_ = false;
};

// Lays out a zigzag of offsets in Begin, and Apply only walks along it. The first and last offsets
// are zero, so the shake leaves from the origin and returns to it.
class ShakeAnimator final : public Animator {
 public:
  ShakeAnimator(SceneObject* target, double duration, Vec3 strength, int vibrato, float randomness, bool fadeOut)
      : target_(target),
        life_(LifeOf(target)),
        duration_(duration),
        strength_(strength),
        vibrato_(vibrato),
        randomness_(randomness),
        fadeOut_(fadeOut) {}
  bool Alive() const override { return life_->alive; }
  void Begin() override {
    origin_ = target_->transform().LocalPosition();
    // Drawn when the shake starts, so a seeded run replays the same shake.
    int legs = static_cast<int>(std::lround(vibrato_ * duration_));
    // At least two legs are needed for one point between the fixed zero ends; the upper bound
    // limits the size of the point list. A vibrato of 10 over 0.5 s gives 5 legs and 6 points.
    legs = std::clamp(legs, 2, 10000);
    // Every point starts as zero, and the loop below fills only 1 to legs - 1, which is what keeps
    // both ends at the origin.
    points_.assign(static_cast<size_t>(legs) + 1, Vec3{});
    float angle = Random().Range(0, 360);
    for (int i = 1; i < legs; ++i) {
      // The first point keeps the random starting angle; later ones swing to roughly the opposite
      // side. With randomness 90 the turn lies between 90 and 270 degrees.
      if (i > 1) angle += 180 + Random().Range(-randomness_, randomness_);
      // With 5 legs the fading amplitudes are 0.8, 0.6, 0.4 and 0.2, and the zero last point
      // completes the decay.
      float amp = fadeOut_ ? 1 - static_cast<float>(i) / static_cast<float>(legs) : 1;
      float rad = angle * kDeg2Rad;
      // A random number is drawn for z only when z shakes. Changing the number or order of draws
      // in this loop changes what a seeded run replays, here and in later users of the same
      // generator.
      float z = strength_.z != 0 ? Random().Range(-1, 1) : 0;
      points_[static_cast<size_t>(i)] = {std::cos(rad) * strength_.x * amp, std::sin(rad) * strength_.y * amp,
                                         z * strength_.z * amp};
    }
  }
  void Apply(float t) override {
    const int legs = static_cast<int>(points_.size()) - 1;
    float x = Clamp01(t) * static_cast<float>(legs);
    // The cap keeps i + 1 inside the list at t 1, where x equals legs: the last leg is then used
    // with fraction 1. With 5 legs, t 0.5 gives x 2.5, halfway between points 2 and 3. The clamp
    // on t above does the same for overshooting eases.
    int i = std::min(static_cast<int>(x), legs - 1);
    Vec3 offset = Mix(points_[static_cast<size_t>(i)], points_[static_cast<size_t>(i) + 1], x - static_cast<float>(i));
    // Set from the stored origin, not added to the current position, so offsets do not pile up;
    // other changes to the local position are overwritten while the shake runs.
    target_->transform().SetLocalPosition(origin_ + offset);
  }

 private:
  SceneObject* target_;
  std::shared_ptr<LifeToken> life_;
  double duration_;
  Vec3 strength_;
  int vibrato_;
  float randomness_;
  bool fadeOut_;
  Vec3 origin_;
  std::vector<Vec3> points_;
};

// ---------------------------------------------------------------- creation

// A tween of an engine object; one without its object still takes its time in a sequence.
Tween Make(std::unique_ptr<Animator> animator, float duration, const Object* target, const char* what,
           bool targeted = true) {
  TweenManager* m = TweenManager::Get();
  if (!m) {
    LogError(std::string("tweens: ") + what + ": no engine is running");
    return {};
  }
  // Only a warning: the node is still created with its duration, so the rest of a sequence keeps
  // its timing.
  if (targeted && !target) LogWarning(std::string("tweens: ") + what + " without a target does nothing");
  Node* n = m->Create(false);
  n->duration = ValidTime(duration, what);
  n->animator = std::move(animator);
  // To and ToInt pass targeted as false and set the link and key themselves. For the others a null
  // target gives a null key and the dead token as link.
  if (targeted) {
    n->targetKey = target;
    n->link = LifeOf(target);
  }
  return TweenAccess::Make<Tween>(n);
}

// Each bit matches the component index used by At, as Masked requires.
enum Axis : unsigned { kX = 1, kY = 2, kZ = 4, kXYZ = 7 };

// These are plain functions so that world position, local position and scale share the same
// pointer types, and with them a single PropertyAnimator instantiation.
Vec3 WorldPos(SceneObject& o) { return o.transform().Position(); }
void SetWorldPos(SceneObject& o, Vec3 v) { o.transform().SetPosition(v); }
Vec3 LocalPos(SceneObject& o) { return o.transform().LocalPosition(); }
void SetLocalPos(SceneObject& o, Vec3 v) { o.transform().SetLocalPosition(v); }
Vec3 LocalScl(SceneObject& o) { return o.transform().LocalScale(); }
void SetLocalScl(SceneObject& o, Vec3 v) { o.transform().SetLocalScale(v); }

// A full move is widened to kAll, so Apply writes without reading back. A single-axis move
// re-reads the other axes on each step, which lets MoveX and MoveY run on one object at the same
// time.
Tween MoveTween(SceneObject* t, Vec3 to, unsigned mask, float duration, const char* what) {
  return Make(Property(t, to, mask == kXYZ ? kAll : mask, &WorldPos, &SetWorldPos), duration, t, what);
}
Tween LocalMoveTween(SceneObject* t, Vec3 to, unsigned mask, float duration, const char* what) {
  return Make(Property(t, to, mask == kXYZ ? kAll : mask, &LocalPos, &SetLocalPos), duration, t, what);
}
Tween ScaleTween(SceneObject* t, Vec3 to, unsigned mask, float duration, const char* what) {
  return Make(Property(t, to, mask == kXYZ ? kAll : mask, &LocalScl, &SetLocalScl), duration, t, what);
}

// Works for any component with GetColor and SetColor; Camera names its accessors differently and
// builds its own pair.
template <class C>
Tween ColorTween(C* target, Color to, unsigned mask, float duration, const char* what) {
  auto get = [](C& c) { return c.GetColor(); };
  auto set = [](C& c, Color v) { c.SetColor(v); };
  return Make(Property(target, to, mask, get, set), duration, target, what);
}

template <class C>
Tween FontSizeTween(C* target, float to, float duration) {
  auto get = [](C& c) { return c.FontSize(); };
  auto set = [](C& c, float v) { c.SetFontSize(v); };
  return Make(Property(target, to, kAll, get, set), duration, target, "FontSize");
}

// Bit 3, the index of alpha in At for colours.
constexpr unsigned kAlpha = 8;

}  // namespace

// ---------------------------------------------------------------- controls

template <class Self>
bool TweenControls<Self>::IsActive() const {
  // Asks the outermost node, since a child lives and dies with its sequence. A node that can still
  // be looked up but whose root is marked killed already counts as ended.
  Node* n = TweenAccess::Resolve(*this);
  return n && !n->Root()->killed;
}

template <class Self>
bool TweenControls<Self>::IsPlaying() const {
  Node* n = TweenAccess::Resolve(*this);
  // Pause refuses children, so the root's flag is the one that decides.
  return n && !n->Root()->killed && !n->Root()->paused;
}

template <class Self>
float TweenControls<Self>::Duration(bool includeLoops) const {
  Node* n = TweenAccess::Resolve(*this);
  if (!n) return 0;
  if (!includeLoops) return static_cast<float>(n->duration);
  // The stored duration covers one loop: 1.5 s with 2 loops reports 3. An ended or empty handle
  // reports 0, so 0 does not prove that the tween is instant.
  return n->Infinite() ? -1.0f : static_cast<float>(n->duration * n->loops);
}

template <class Self>
Self& TweenControls<Self>::SetDelay(float seconds) {
  if (Node* n = TweenAccess::Resolve(*this); n && TweenManager::Existing()->Editable(*n, "SetDelay")) {
    n->delay = ValidTime(seconds, "SetDelay");
    // The parent's length depends on its children, so it has to be told once the new delay is
    // stored.
    if (n->parent) TweenManager::Existing()->LengthChanged(*n->parent);
  }
  return static_cast<Self&>(*this);
}

template <class Self>
Self& TweenControls<Self>::SetLoops(int loops, LoopType type) {
  Node* n = TweenAccess::Resolve(*this);
  if (!n || !TweenManager::Existing()->Editable(*n, "SetLoops")) return static_cast<Self&>(*this);
  if (loops == 0) loops = 1;
  // -1 passes this test and is judged below; 0 has already become 1 without a warning.
  if (loops < -1) {
    LogWarning("tweens: SetLoops(" + std::to_string(loops) + ") is not a loop count; playing once");
    loops = 1;
  }
  // An endless child would leave its sequence without a finite length.
  if (loops == -1 && n->parent) {
    LogWarning("tweens: SetLoops: an endless loop inside a sequence plays once");
    loops = 1;
  }
  // Stored before LengthChanged is called, so the parent sees the new loop count.
  n->loops = loops;
  n->loopType = type;
  if (n->parent) TweenManager::Existing()->LengthChanged(*n->parent);
  return static_cast<Self&>(*this);
}

template <class Self>
Self& TweenControls<Self>::SetUpdate(UpdateTime update) {
  if (Node* n = TweenAccess::Resolve(*this)) {
    if (n->parent) {
      LogWarning("tweens: SetUpdate on a tween inside a sequence is ignored; the sequence's clock drives it");
    } else {
      n->update = update;
    }
  }
  return static_cast<Self&>(*this);
}

template <class Self>
Self& TweenControls<Self>::SetTarget(const Object* target) {
  if (Node* n = TweenAccess::Resolve(*this)) {
    n->targetKey = target;
    // A null target clears the link instead of using the dead token, so the tween becomes unbound,
    // not dead. The animator keeps its own token, so retargeting does not free it from the life of
    // the object it writes to.
    n->link = target ? target->Life() : nullptr;
  }
  return static_cast<Self&>(*this);
}

// There is one slot per event, so a second call replaces the first callback instead of adding to
// it; OnComplete and OnKill behave alike.
template <class Self>
Self& TweenControls<Self>::OnStart(std::function<void()> callback) {
  if (Node* n = TweenAccess::Resolve(*this)) n->onStart = std::move(callback);
  return static_cast<Self&>(*this);
}

template <class Self>
Self& TweenControls<Self>::OnComplete(std::function<void()> callback) {
  if (Node* n = TweenAccess::Resolve(*this)) n->onComplete = std::move(callback);
  return static_cast<Self&>(*this);
}

template <class Self>
Self& TweenControls<Self>::OnKill(std::function<void()> callback) {
  if (Node* n = TweenAccess::Resolve(*this)) n->onKill = std::move(callback);
  return static_cast<Self&>(*this);
}

template <class Self>
Self& TweenControls<Self>::Pause() {
  if (Node* n = TweenAccess::Resolve(*this)) {
    if (n->parent) {
      LogWarning("tweens: a tween inside a sequence pauses with its sequence, not on its own");
    } else {
      n->paused = true;
    }
  }
  return static_cast<Self&>(*this);
}

template <class Self>
Self& TweenControls<Self>::Play() {
  // Ignored without a warning for a child, whose clock belongs to its sequence.
  if (Node* n = TweenAccess::Resolve(*this); n && !n->parent) n->paused = false;
  return static_cast<Self&>(*this);
}

// Has no parent check of its own; whether a child may be killed is left to the manager, and the
// same goes for Complete.
template <class Self>
void TweenControls<Self>::Kill(bool complete) {
  if (Node* n = TweenAccess::Resolve(*this)) TweenManager::Existing()->Kill(*n, complete);
}

template <class Self>
void TweenControls<Self>::Complete() {
  if (Node* n = TweenAccess::Resolve(*this)) TweenManager::Existing()->Complete(*n);
}

// The template bodies live in this source file, so these two lines provide the code other files
// link against. They must come after the member definitions, and a new handle type needs its own
// line.
template class TweenControls<Tween>;
template class TweenControls<Sequence>;

// ---------------------------------------------------------------- Tween

Tween& Tween::SetEase(Ease ease) {
  if (Node* n = TweenAccess::Resolve(*this); n && !n->isSequence) n->ease = ease;
  return *this;
}

Tween& Tween::SetRelative(bool relative) {
  // The animators read this flag only in Begin, so it must be set before the tween starts; hence
  // the Editable check, which SetEase does without.
  if (Node* n = TweenAccess::Resolve(*this); n && n->animator && TweenManager::Existing()->Editable(*n, "SetRelative"))
    n->animator->SetRelative(relative);
  return *this;
}

Tween Tween::Move(SceneObject* t, Vec3 to, float d) { return MoveTween(t, to, kXYZ, d, "Move"); }
// The zeros in the unused axes are fillers that the mask keeps from reaching the target.
Tween Tween::MoveX(SceneObject* t, float to, float d) { return MoveTween(t, {to, 0, 0}, kX, d, "MoveX"); }
Tween Tween::MoveY(SceneObject* t, float to, float d) { return MoveTween(t, {0, to, 0}, kY, d, "MoveY"); }
Tween Tween::MoveZ(SceneObject* t, float to, float d) { return MoveTween(t, {0, 0, to}, kZ, d, "MoveZ"); }
Tween Tween::LocalMove(SceneObject* t, Vec3 to, float d) { return LocalMoveTween(t, to, kXYZ, d, "LocalMove"); }
Tween Tween::LocalMoveX(SceneObject* t, float to, float d) {
  return LocalMoveTween(t, {to, 0, 0}, kX, d, "LocalMoveX");
}
Tween Tween::LocalMoveY(SceneObject* t, float to, float d) {
  return LocalMoveTween(t, {0, to, 0}, kY, d, "LocalMoveY");
}
Tween Tween::LocalMoveZ(SceneObject* t, float to, float d) {
  return LocalMoveTween(t, {0, 0, to}, kZ, d, "LocalMoveZ");
}

Tween Tween::Rotate(SceneObject* t, Vec3 to, float d, RotateMode mode) {
  return Make(std::make_unique<RotateAnimator>(t, to, mode, false), d, t, "Rotate");
}
Tween Tween::LocalRotate(SceneObject* t, Vec3 to, float d, RotateMode mode) {
  return Make(std::make_unique<RotateAnimator>(t, to, mode, true), d, t, "LocalRotate");
}

Tween Tween::Scale(SceneObject* t, Vec3 to, float d) { return ScaleTween(t, to, kXYZ, d, "Scale"); }
Tween Tween::Scale(SceneObject* t, float to, float d) { return ScaleTween(t, {to, to, to}, kXYZ, d, "Scale"); }
Tween Tween::ScaleX(SceneObject* t, float to, float d) { return ScaleTween(t, {to, 0, 0}, kX, d, "ScaleX"); }
Tween Tween::ScaleY(SceneObject* t, float to, float d) { return ScaleTween(t, {0, to, 0}, kY, d, "ScaleY"); }
Tween Tween::ScaleZ(SceneObject* t, float to, float d) { return ScaleTween(t, {0, 0, to}, kZ, d, "ScaleZ"); }

Tween Tween::Jump(SceneObject* t, Vec3 to, float height, int jumps, float d) {
  if (jumps < 1) {
    LogWarning("tweens: Jump with " + std::to_string(jumps) + " jumps makes one");
    jumps = 1;
  }
  // An infinite or NaN height would end up in the object's y position through Apply.
  if (!std::isfinite(height)) {
    LogWarning("tweens: Jump height " + std::to_string(height) + " is not a number; jumping flat");
    height = 0;
  }
  return Make(std::make_unique<JumpAnimator>(t, to, height, jumps), d, t, "Jump");
}

Tween Tween::ShakePosition(SceneObject* t, float d, float strength, int vibrato, float randomness, bool fadeOut) {
  // A flat game: a single strength shakes in the picture plane only.
  return ShakePosition(t, d, Vec3{strength, strength, 0}, vibrato, randomness, fadeOut);
}

Tween Tween::ShakePosition(SceneObject* t, float d, Vec3 strength, int vibrato, float randomness, bool fadeOut) {
  if (!std::isfinite(strength.x) || !std::isfinite(strength.y) || !std::isfinite(strength.z)) {
    LogWarning("tweens: ShakePosition strength is not a number; not shaking");
    strength = {};
  }
  if (vibrato < 1) {
    LogWarning("tweens: ShakePosition vibrato " + std::to_string(vibrato) + " is raised to 1");
    vibrato = 1;
  }
  // Finite values are clamped, so 200 becomes 180 and -5 becomes 0, while NaN and both infinities
  // become 0. The finite test in the assignment is needed because clamp would let NaN through.
  if (!std::isfinite(randomness) || randomness < 0 || randomness > 180) {
    LogWarning("tweens: ShakePosition randomness " + std::to_string(randomness) + " is kept within 0..180 degrees");
    randomness = std::isfinite(randomness) ? std::clamp(randomness, 0.0f, 180.0f) : 0.0f;
  }
  // Checked before Make does so, because the animator derives its number of legs from the
  // duration. Make then receives a valid time and does not log the problem twice.
  double duration = ValidTime(d, "ShakePosition");
  return Make(std::make_unique<ShakeAnimator>(t, duration, strength, vibrato, randomness, fadeOut),
              static_cast<float>(duration), t, "ShakePosition");
}

Tween Tween::Color(SpriteRenderer* t, engine::Color to, float d) { return ColorTween(t, to, kAll, d, "Color"); }
Tween Tween::Color(UIImage* t, engine::Color to, float d) { return ColorTween(t, to, kAll, d, "Color"); }
Tween Tween::Color(UIText* t, engine::Color to, float d) { return ColorTween(t, to, kAll, d, "Color"); }
Tween Tween::Color(TextLabel* t, engine::Color to, float d) { return ColorTween(t, to, kAll, d, "Color"); }
Tween Tween::Color(Camera* t, engine::Color to, float d) {
  auto get = [](Camera& c) { return c.BackgroundColor(); };
  auto set = [](Camera& c, engine::Color v) { c.SetBackgroundColor(v); };
  return Make(Property(t, to, kAll, get, set), d, t, "Color");
}
Tween Tween::Fade(SpriteRenderer* t, float to, float d) {
  // The black is a filler: kAlpha lets only the fourth component through.
  return ColorTween(t, engine::Color(0, 0, 0, to), kAlpha, d, "Fade");
}
Tween Tween::Fade(UIImage* t, float to, float d) { return ColorTween(t, engine::Color(0, 0, 0, to), kAlpha, d, "Fade"); }
Tween Tween::Fade(UIText* t, float to, float d) { return ColorTween(t, engine::Color(0, 0, 0, to), kAlpha, d, "Fade"); }
Tween Tween::Fade(TextLabel* t, float to, float d) {
  return ColorTween(t, engine::Color(0, 0, 0, to), kAlpha, d, "Fade");
}
Tween Tween::FontSize(TextLabel* t, float to, float d) { return FontSizeTween(t, to, d); }
Tween Tween::FontSize(UIText* t, float to, float d) { return FontSizeTween(t, to, d); }
Tween Tween::Volume(AudioSource* t, float to, float d) {
  auto get = [](AudioSource& a) { return a.Volume(); };
  auto set = [](AudioSource& a, float v) { a.SetVolume(v); };
  return Make(Property(t, to, kAll, get, set), d, t, "Volume");
}

Tween Tween::To(std::function<float()> getter, std::function<void(float)> setter, float to, float duration,
                std::shared_ptr<LifeToken> life) {
  if (!getter || !setter) LogWarning("tweens: To without a getter and a setter does nothing");
  // life is copied into the animator here and moved into the node's link below, so both watch the
  // same token; moving it here would leave the link empty. A null life leaves the tween unbound.
  Tween t = Make(std::make_unique<FunctionAnimator<float>>(std::move(getter), std::move(setter), to, life),
                 duration, nullptr, "To", false);
  if (Node* n = TweenAccess::Resolve(t)) n->link = std::move(life);
  return t;
}

Tween Tween::To(const Object* owner, std::function<float()> getter, std::function<void(float)> setter, float to,
                float duration) {
  if (!owner) LogWarning("tweens: To without an owner does nothing");
  // A null owner gives the dead token, not a null life, so the tween does not run unbound with
  // functions that may need the owner.
  Tween t = To(std::move(getter), std::move(setter), to, duration, LifeOf(owner));
  // The inner To knows no target, so the key is set here for KillTarget and IsTweening to match
  // the owner.
  if (Node* n = TweenAccess::Resolve(t)) n->targetKey = owner;
  return t;
}

Tween Tween::ToInt(std::function<int()> getter, std::function<void(int)> setter, int to, float duration,
                   std::shared_ptr<LifeToken> life) {
  if (!getter || !setter) LogWarning("tweens: ToInt without a getter and a setter does nothing");
  Tween t = Make(std::make_unique<FunctionAnimator<int>>(std::move(getter), std::move(setter), to, life), duration,
                 nullptr, "ToInt", false);
  // As in To, the animator has taken its copy of life before this move.
  if (Node* n = TweenAccess::Resolve(t)) n->link = std::move(life);
  return t;
}

::engine::Sequence Tween::Sequence() {
  TweenManager* m = TweenManager::Get();
  if (!m) {
    LogError("tweens: Sequence: no engine is running");
    return {};
  }
  return TweenAccess::Make<::engine::Sequence>(m->Create(true));
}

::engine::Sequence Tween::Sequence(const Object* owner) {
  ::engine::Sequence s = Sequence();
  if (!owner) LogWarning("tweens: Sequence: no owner given; the sequence is unbound");
  // Also called for a null owner, which leaves the link empty and the sequence free to run.
  s.SetTarget(owner);
  return s;
}

::engine::Sequence Tween::DelayedCall(float delay, std::function<void()> callback) {
  ::engine::Sequence s = Sequence();
  // The order matters: AppendCallback uses the length at the time of the call, so the interval
  // must already be in. An invalid delay becomes 0.
  s.AppendInterval(delay).AppendCallback(std::move(callback));
  return s;
}

int Tween::KillAll(bool complete) {
  TweenManager* m = TweenManager::Existing();
  return m ? m->KillAll(complete) : 0;
}

int Tween::KillTarget(const void* target, bool complete) {
  TweenManager* m = TweenManager::Existing();
  return m ? m->KillTarget(target, complete) : 0;
}

bool Tween::IsTweening(const void* target) {
  TweenManager* m = TweenManager::Existing();
  return m && m->IsTweening(target);
}

int Tween::ActiveCount() {
  TweenManager* m = TweenManager::Existing();
  return m ? m->ActiveCount() : 0;
}

// ---------------------------------------------------------------- Sequence

namespace {
// Shared by Append, Join and Insert. A negative at means that no time was given and the place
// comes from the sequence itself. An ended sequence is ignored silently, while an ended element is
// logged, because the timeline will lack it.
template <class H>
void AddElement(const Sequence& seq, const H& element, double at, bool join, const char* how) {
  Node* s = TweenAccess::Resolve(seq);
  if (!s) return;
  Node* e = TweenAccess::Resolve(element);
  if (!e) {
    LogWarning(std::string("tweens: Sequence::") + how + ": the tween no longer exists");
    return;
  }
  // After appending a 2 s tween and then a 1 s tween, lastStart is 2 and duration is 3, so Join
  // places the next element at 2 and Append at 3.
  if (at < 0) at = join ? s->lastStart : s->duration;
  TweenManager::Existing()->AddNode(*s, *e, at, how);
}
}  // namespace

Sequence& Sequence::Append(const Tween& t) {
  AddElement(*this, t, -1, false, "Append");
  return *this;
}
Sequence& Sequence::Append(const Sequence& s) {
  AddElement(*this, s, -1, false, "Append");
  return *this;
}
Sequence& Sequence::Join(const Tween& t) {
  AddElement(*this, t, -1, true, "Join");
  return *this;
}
Sequence& Sequence::Join(const Sequence& s) {
  AddElement(*this, s, -1, true, "Join");
  return *this;
}
Sequence& Sequence::Insert(float atTime, const Tween& t) {
  // ValidTime turns a negative time into 0, so a bad argument cannot be mistaken for the negative
  // marker AddElement uses.
  AddElement(*this, t, ValidTime(atTime, "Sequence::Insert"), false, "Insert");
  return *this;
}
Sequence& Sequence::Insert(float atTime, const Sequence& s) {
  AddElement(*this, s, ValidTime(atTime, "Sequence::Insert"), false, "Insert");
  return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
  if (Node* s = TweenAccess::Resolve(*this))
    TweenManager::Existing()->AddInterval(*s, ValidTime(seconds, "Sequence::AppendInterval"));
  return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
  // Uses the length as it stands now, so the callback falls at the end of what was added before
  // this call.
  if (Node* s = TweenAccess::Resolve(*this))
    TweenManager::Existing()->AddCallback(*s, std::move(callback), s->duration, "AppendCallback");
  return *this;
}

Sequence& Sequence::InsertCallback(float atTime, std::function<void()> callback) {
  if (Node* s = TweenAccess::Resolve(*this))
    TweenManager::Existing()->AddCallback(*s, std::move(callback), ValidTime(atTime, "Sequence::InsertCallback"),
                                          "InsertCallback");
  return *this;
}

}  // namespace engine
