/*
 * Gives each test an engine of its own and a way to step it, and turns contact callbacks into data
 * that can be checked afterwards. A test builds objects with Box or Circle, adds a Recorder where
 * it wants to listen, calls Frame, then reads the ReportLog. The layer names and the collision
 * matrix are reached through static calls, not through the engine member, so PhysicsTest sets them
 * up before each test and resets the matrix again after it.
 */
#pragma once
// Shared set-up of the physics tests: a bare engine, the project's named layers, a clean
// collision matrix, and small builders for bodies, colliders and a contact recorder.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/layers.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/collision2d.h"
#include "engine/physics/physics2d.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody2d.h"

namespace physics_test {

using namespace engine;

// Layer numbers as a project would choose them (13 stays free for the menu's clouds).
enum Layer : int {
  kDefault = 0,
  kIgnoreRaycast = 2,
  kGround = 8,
  kGoal = 9,
  kBad = 10,
  kPlayer = 11,
  kObject = 12,
  kClouds = 13,
  kNPC = 14,
  kObjectCanOverlap = 15,
  kBadCannotHitNPC = 16,
  kBadCannotHitNPCTemp = 17,
  kLimitation = 18,
  kCanHitOverlap = 19,
  kCanPlayerOverlap = 20,
  // Deliberately absent from DefineLayers, so tests can use a layer that has a number but no name
  // there.
  kUnnamed = 25,
};

// Runs before each test, so within one process the same names are defined for the same numbers
// repeatedly. IgnoreLayerCollision calls that take names depend on it.
inline void DefineLayers() {
  static const std::pair<int, const char*> names[] = {
      {kGround, "Ground"}, {kGoal, "Goal"}, {kBad, "Bad"}, {kPlayer, "Player"}, {kObject, "Object"},
      {kNPC, "NPC"}, {kObjectCanOverlap, "ObjectCanOverlap"}, {kBadCannotHitNPC, "BadCannotHitNPC"},
      {kBadCannotHitNPCTemp, "BadCannotHitNPCTemp"}, {kLimitation, "Limitation"},
      {kCanHitOverlap, "CanHitOverlap"}, {kCanPlayerOverlap, "CanPlayerOverlap"}};
  for (auto& [i, n] : names) Layers::Define(i, n);
}

// Holds copies of the partner's name and layer as they were at the time of the report, so it can
// be read after the partner has changed layer or been destroyed.
struct Report {
  std::string kind;  // "TriggerEnter", "CollisionExit", ...
  std::string other;
  int otherLayer;
  // Whether the Box2D world was inside a step when the handler ran.
  bool worldLocked;
};

// The reports one behaviour received; outlives the behaviour, which may be destroyed.
struct ReportLog {
  std::vector<Report> reports;
  // Filled for collision reports only, so its indexes don't match those of reports once triggers
  // are mixed in. The pointers inside refer to live objects and may dangle after a destroy.
  std::vector<Collision2D> collisions;
  int Count(const std::string& kind) const {
    int n = 0;
    for (auto& r : reports) n += r.kind == kind;
    return n;
  }
  // Matches by name, so two partners with the same name are counted together.
  int Count(const std::string& kind, const std::string& other) const {
    int n = 0;
    for (auto& r : reports) n += r.kind == kind && r.other == other;
    return n;
  }
};

// Records the contact reports of its object.
class Recorder : public Behaviour {
 public:
  std::shared_ptr<ReportLog> log = std::make_shared<ReportLog>();
  // Optional hook that lets a test act from inside a contact callback.
  std::function<void(const std::string& kind, Collider2D& other)> onReport;

  std::vector<Report>& reports() { return log->reports; }
  int Count(const std::string& kind) const { return log->Count(kind); }
  int Count(const std::string& kind, const std::string& other) const { return log->Count(kind, other); }
  void OnTriggerEnter2D(Collider2D& o) override { Note("TriggerEnter", o); }
  void OnTriggerStay2D(Collider2D& o) override { Note("TriggerStay", o); }
  void OnTriggerExit2D(Collider2D& o) override { Note("TriggerExit", o); }
  void OnCollisionEnter2D(const Collision2D& c) override { NoteCollision("CollisionEnter", c); }
  void OnCollisionStay2D(const Collision2D& c) override { NoteCollision("CollisionStay", c); }
  void OnCollisionExit2D(const Collision2D& c) override { NoteCollision("CollisionExit", c); }

 private:
  void NoteCollision(const char* kind, const Collision2D& c) {
    // Stored before Note runs, because Note may call a hook that destroys the objects involved.
    log->collisions.push_back(c);
    Note(kind, *c.other);
  }
  void Note(const char* kind, Collider2D& o) {
    bool locked = PhysicsWorld::Get().Box2DWorld().IsLocked();
    log->reports.push_back({kind, o.sceneObject().Name(), o.sceneObject().Layer(), locked});
    // Comes last on purpose: the hook may destroy this recorder or the other collider, so neither
    // is touched after it returns.
    if (onReport) onReport(kind, o);
  }
};

enum class Body { None, Static, Kinematic, Dynamic };

// Returns null for Body::None, which leaves the object without a Rigidbody2D.
inline Rigidbody2D* AddBody(SceneObject* o, Body body) {
  if (body == Body::None) return nullptr;
  auto* rb = o->AddComponent<Rigidbody2D>();
  rb->SetBodyType(body == Body::Static ? RigidbodyType2D::Static
                  : body == Body::Kinematic ? RigidbodyType2D::Kinematic
                                            : RigidbodyType2D::Dynamic);
  return rb;
}

// The collider is fully configured before the body is added, and all of it happens before the
// caller runs another frame. Depth is 0; callers that need another set the position again.
inline SceneObject* Box(const std::string& name, Vec2 pos, Vec2 size, int layer = kDefault, Body body = Body::None,
                        bool trigger = false) {
  SceneObject* o = CreateObject(name);
  o->transform().SetPosition({pos.x, pos.y, 0});
  o->SetLayer(layer);
  auto* box = o->AddComponent<BoxCollider2D>();
  box->SetSize(size);
  box->SetTrigger(trigger);
  AddBody(o, body);
  return o;
}

inline SceneObject* Circle(const std::string& name, Vec2 pos, float radius, int layer = kDefault,
                           Body body = Body::None, bool trigger = false) {
  SceneObject* o = CreateObject(name);
  o->transform().SetPosition({pos.x, pos.y, 0});
  o->SetLayer(layer);
  auto* c = o->AddComponent<CircleCollider2D>();
  c->SetRadius(radius);
  c->SetTrigger(trigger);
  AddBody(o, body);
  return o;
}

// Collects log lines at warning level and above while it lives.
class LogCapture {
 public:
  LogCapture() {
    id_ = AddLogSink([this](LogLevel level, const std::string& line) {
      if (level != LogLevel::Info) lines.push_back(line);
    });
  }
  ~LogCapture() { RemoveLogSink(id_); }
  bool Contains(const std::string& part) const {
    for (auto& l : lines)
      if (l.find(part) != std::string::npos) return true;
    return false;
  }
  std::vector<std::string> lines;

 private:
  int id_;
};

class PhysicsTest : public ::testing::Test {
 protected:
  // A derived fixture that overrides this must call it before changing the matrix.
  void SetUp() override {
    DefineLayers();
    Physics2D::ResetCollisionMatrix();
  }
  void TearDown() override { Physics2D::ResetCollisionMatrix(); }
  // Steps at 60 frames per second, so Frame(60) is one second of game time.
  void Frame(int n = 1) {
    for (int i = 0; i < n; ++i) engine.RunFrame(1.0 / 60);
  }
  // GoogleTest creates a new fixture object for each test, so the engine is built before SetUp and
  // torn down after TearDown.
  Engine engine;
};

}  // namespace physics_test
