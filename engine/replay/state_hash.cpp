/*
 * Walks the engine and condenses what it finds into one word for each part, then into one digest.
 * ComputeStateHash hands out StateWriters, small handles that update the words inside StateHash
 * even when copied. Components write to their own parts through HashState during the object walk.
 * Mixing is a chain, so the order of writes shapes the result and must be the same in recording
 * and replay.
 */
#include "engine/replay/state_hash.h"

#include "engine/core/engine.h"
#include "engine/core/random.h"
#include "engine/replay/saved_digest.h"
#include "engine/routine/routine_manager.h"
#include "engine/tween/tween_system.h"

namespace engine {
namespace {

// Indexed by StatePart, so the order must follow the enum; a missing name would leave a null
// pointer at the end.
constexpr const char* kPartNames[kStatePartCount] = {"time",   "random", "scene", "render",    "physics", "tweens",
                                                     "routines", "audio", "input", "world-run", "saved"};

// The finishing steps of SplitMix64: they spread a change in one bit over the word, which matters
// because replays keep only 16 bits of a part. The mapping is one-to-one, so it adds no
// collisions.
uint64_t Avalanche(uint64_t z) {
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

void HashTime(Engine& e, StateWriter w) {
  const TimeState& t = e.time();
  w.Float(t.timeScale).Float(t.deltaTime).Float(t.unscaledDeltaTime).Double(t.time).Double(t.timeSinceLevelLoad);
  w.Double(t.realtimeSinceStartup).Double(t.sceneLoadRealtime).Int(t.frameCount).Int(t.targetFrameRate);
  w.Float(t.maximumDeltaTime).Double(t.fixedAccumulator).Int(t.sleepTimeout);
  w.Int(e.ScreenWidth()).Int(e.ScreenHeight()).Str(e.ActiveSceneName()).Bool(e.SceneLoadPending());
}

void HashInput(Engine& e, StateWriter w) {
  const InputState& in = e.input();
  for (const Touch& t : in.Touches()) w.Int(t.fingerId).V2(t.position).V2(t.deltaPosition).Int(static_cast<int>(t.phase));
  // The count after the elements marks how long the list was, which helps tell its values from
  // those that follow.
  w.Int(static_cast<int64_t>(in.Touches().size())).V2(in.MousePosition());
  for (int b = 0; b < 3; ++b) w.Bool(in.MouseHeld(b)).Bool(in.MouseDown(b)).Bool(in.MouseUp(b));
  for (Key k : in.HeldKeys()) w.Int(k);
  w.Int(static_cast<int64_t>(in.HeldKeys().size()));
  const SensorReading& s = e.input().Sensors().Reading();
  w.Bool(s.hasGyroscope).Bool(s.hasAccelerometer).V3(s.rotationRate).Q(s.attitude).V3(s.acceleration).V3(s.gravity);
  w.Bool(s.simulated.has_value());
  if (s.simulated) w.Float(s.simulated->tilt).Float(s.simulated->turn);
}

void HashObjects(Engine& e, StateHash& h) {
  StateWriter w = h.Part(StatePart::Scene);
  for (const auto& o : e.Objects()) {
    const SceneObject& obj = *o;
    const Transform& t = obj.transform();
    // Small fields share a word: the mixing is a chain, and objects are most of the hash.
    uint64_t sibling = t.Parent() ? 1 + static_cast<uint64_t>(t.SiblingIndex()) : 0;
    // Layer 5, active in both senses, three components, no parent or children: 5 + 256 + 512 + (3
    // << 11 = 6144) = 6917.
    uint64_t small = static_cast<uint64_t>(obj.Layer() & 0xFF) | (uint64_t{obj.ActiveSelf()} << 8) |
                     (uint64_t{obj.ActiveInHierarchy()} << 9) | (uint64_t{obj.DestroyRequested()} << 10) |
                     (static_cast<uint64_t>(obj.Components().size() & 0xFFFF) << 11) |
                     (static_cast<uint64_t>(t.ChildCount() & 0xFFFFF) << 27) | ((sibling & 0xFFFFF) << 47);
    w.Str(obj.Name()).Str(obj.Tag()).U64(small);
    w.V3(t.LocalPosition()).Q(t.LocalRotation()).V3(t.LocalScale());
    uint64_t flags = 0;
    int bit = 0;
    for (const auto& c : obj.Components()) {
      // Two bits a component: enabled and active gives 3, a second one only enabled adds 1 << 2,
      // making 7. The test keeps the shift below 64, so components past the 32nd have no bits
      // here.
      if (bit < 64) flags |= (uint64_t{c->Enabled()} | uint64_t{c->IsActiveAndEnabled()} << 1) << bit;
      bit += 2;
      c->HashState(h);
    }
    w.U64(flags);
  }
  w.Int(static_cast<int64_t>(e.Objects().size()));
}

}  // namespace

const char* StatePartName(StatePart part) { return StatePartName(static_cast<int>(part)); }
const char* StatePartName(int part) {
  return part >= 0 && part < kStatePartCount ? kPartNames[part] : "unknown";
}

StateHash::StateHash() {
  // Different seeds keep parts that are fed the same values, or nothing, from ending alike.
  for (int i = 0; i < kStatePartCount; ++i) parts_[static_cast<size_t>(i)] = 0x84222325CBF29CE4ull + static_cast<uint64_t>(i);
}

StateDigest StateHash::Digest() const {
  StateDigest d;
  uint64_t all = 0x6A09E667F3BCC909ull;
  for (int i = 0; i < kStatePartCount; ++i) {
    uint64_t p = Avalanche(parts_[static_cast<size_t>(i)]);
    d.parts[static_cast<size_t>(i)] = p;
    // Each part is folded into the result so far, so two parts trading values also changes the
    // total.
    all = Avalanche(all ^ p) + static_cast<uint64_t>(i);
  }
  d.combined = all;
  return d;
}

StateDigest ComputeStateHash(Engine& e) {
  StateHash h;
  HashTime(e, h.Part(StatePart::Time));
  for (uint64_t s : Random().State()) h.Part(StatePart::Random).U64(s);
  HashObjects(e, h);
  // Without a tween system both parts keep their seeds; with another kind of pre-stage, or none,
  // only Routines does.
  if (TweenSystem* ts = e.GetSubsystem<TweenSystem>()) {
    ts->Tweens().HashState(h.Part(StatePart::Tweens));
    if (auto* routines = dynamic_cast<RoutineManager*>(ts->PreStage())) routines->HashState(h.Part(StatePart::Routines));
  }
  HashInput(e, h.Part(StatePart::Input));
  h.Part(StatePart::Saved).U64(SavedFilesDigest());
  return h.Digest();
}

}  // namespace engine
