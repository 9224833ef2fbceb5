// Every contact hook of the actors' base: each game layer, as a trigger and as a solid, reaches
// exactly its one hook (or none), the first matching layer wins, and only "Object" has a hook
// for the end of a collision.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/layers.h"
#include "engine/core/world.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/rigidbody2d.h"
#include "game/GameSetup.h"
#include "game/Helpers/LayerHelper.h"
#include "game/Levels/BasePlayerController.h"

using namespace game;

namespace {

// Overrides all sixteen contact hooks and notes which ran.
class EveryHookActor : public BasePlayerController {
 public:
  // Kept in call order with repeats, so comparing the whole list also catches a hook that runs
  // twice or a second hook that runs after the right one.
  std::shared_ptr<std::vector<std::string>> calls = std::make_shared<std::vector<std::string>>();
  void CollisionGoalLayer(const engine::Collision2D&) override { Note("CollisionGoalLayer"); }
  void ColliderGoalLayer(engine::Collider2D&) override { Note("ColliderGoalLayer"); }
  void ColliderPlayerLayer(engine::Collider2D&) override { Note("ColliderPlayerLayer"); }
  void ColliderBadLayer(engine::Collider2D&) override { Note("ColliderBadLayer"); }
  void ColliderLimitationLayer(engine::Collider2D&) override { Note("ColliderLimitationLayer"); }
  void ColliderObjectLayer(engine::Collider2D&) override { Note("ColliderObjectLayer"); }
  void ColliderNPCLayer(engine::Collider2D&) override { Note("ColliderNPCLayer"); }
  void CollisionGroundLayer(const engine::Collision2D&) override { Note("CollisionGroundLayer"); }
  void CollisionBadLayer(const engine::Collision2D&) override { Note("CollisionBadLayer"); }
  void CollisionObjectLayer(const engine::Collision2D&) override { Note("CollisionObjectLayer"); }
  void CollisionNPCLayer(const engine::Collision2D&) override { Note("CollisionNPCLayer"); }
  void CollisionLimitationLayer(const engine::Collision2D&) override { Note("CollisionLimitationLayer"); }
  void CollisionExitObjectLayer(const engine::Collision2D&) override { Note("CollisionExitObjectLayer"); }
  void CollisionBadCannotHitNPC(const engine::Collision2D&) override { Note("CollisionBadCannotHitNPC"); }
  void CollisionPlayer(const engine::Collision2D&) override { Note("CollisionPlayer"); }
  void CollisionObjectCanOverlap(const engine::Collision2D&) override { Note("CollisionObjectCanOverlap"); }

 private:
  // Stores a copy of the hook's name, which is the same text the expectation tables use.
  void Note(const char* hook) { calls->push_back(hook); }
};

// The two lists are kept apart so that a hook for the end of a contact cannot be mistaken for one
// of its beginning.
struct Contact {
  std::vector<std::string> onEnter;  // hooks run while the other object comes in
  std::vector<std::string> onLeave;  // hooks run while it goes away again
  // The actor's own flag, read after the object has left. It is expected to be true even for
  // layers that reach no hook.
  bool hasCollided = false;
};

// An actor on the default layer meets an object on `layer` (its trigger, or a solid box),
// which then leaves.
Contact Meet(int layer, bool trigger) {
  // A new engine for each meeting, so no object or contact is left over from the previous one.
  engine::Engine e;
  SetUpGame(e);
  engine::SceneObject* a = engine::CreateObject("actor");
  // Kinematic, so the actor neither falls nor gets pushed by a solid box, and only the other
  // object's moves begin and end the contact.
  a->AddComponent<engine::Rigidbody2D>()->SetBodyType(engine::RigidbodyType2D::Kinematic);
  a->AddComponent<engine::BoxCollider2D>()->SetSize({1, 1});
  auto* actor = a->AddComponent<EveryHookActor>();
  engine::SceneObject* other = engine::CreateObject("other");
  other->SetLayer(layer);
  // Five units away, clear of the actor's unit box, so that the first frame runs with both objects
  // present but apart.
  other->transform().SetPosition({5, 0, 0});
  auto* box = other->AddComponent<engine::BoxCollider2D>();
  box->SetSize({1, 1});
  box->SetTrigger(trigger);
  auto* body = other->AddComponent<engine::Rigidbody2D>();
  body->SetGravityScale(0);
  e.RunFrame(1.0 / 60);
  // With centres 0.2 apart the unit boxes overlap by 0.8. That is deep enough for the contact to
  // outlast the next three frames: if a solid "Object" box were pushed clear in that time, its
  // exit hook would turn up in onEnter.
  other->transform().SetPosition({0.2f, 0, 0});
  for (int i = 0; i < 3; ++i) e.RunFrame(1.0 / 60);
  Contact out;
  // The notes are copied and then cleared, so that whatever is recorded from here on belongs to
  // the leaving.
  out.onEnter = *actor->calls;
  actor->calls->clear();
  other->transform().SetPosition({5, 0, 0});
  // Solving the overlap can leave a solid box with some speed, so it is stopped to stay where it
  // was put.
  body->SetVelocity({0, 0});
  for (int i = 0; i < 3; ++i) e.RunFrame(1.0 / 60);
  out.onLeave = *actor->calls;
  out.hasCollided = actor->HasCollided;
  return out;
}

// A null name becomes an empty list, so a row without a hook demands that nothing ran; it does not
// skip the check.
std::vector<std::string> Hook(const char* name) { return name ? std::vector<std::string>{name} : std::vector<std::string>{}; }

// Each row is played twice, as a trigger and as a solid. Ground, for example, has a hook only as a
// solid, so its trigger pass expects an empty list.
TEST(ContactHooks, EachLayerReachesExactlyItsOneHookAndOnlyObjectHearsTheEnd) {
  struct Row {
    const char* layer;
    // A pointer to the member of the shared layer table that should hold this layer's number,
    // which lets one loop check all the fields.
    int LayerHelper::*field;  // null: outside the game's table
    const char* triggerHook;  // null: logged only
    const char* collisionHook;
  } rows[] = {
      {"Ground", &LayerHelper::GroundLayer, nullptr, "CollisionGroundLayer"},
      {"Player", &LayerHelper::PlayerLayer, "ColliderPlayerLayer", "CollisionPlayer"},
      {"Goal", &LayerHelper::GoalLayer, "ColliderGoalLayer", "CollisionGoalLayer"},
      {"Limitation", &LayerHelper::LimitLayer, "ColliderLimitationLayer", "CollisionLimitationLayer"},
      {"Bad", &LayerHelper::BadLayer, "ColliderBadLayer", "CollisionBadLayer"},
      {"Object", &LayerHelper::ObjectLayer, "ColliderObjectLayer", "CollisionObjectLayer"},
      {"NPC", &LayerHelper::NPCLayer, "ColliderNPCLayer", "CollisionNPCLayer"},
      {"ObjectCanOverlap", &LayerHelper::ObjectCanOverlap, nullptr, "CollisionObjectCanOverlap"},
      {"BadCannotHitNPC", &LayerHelper::BadCannotHitNPC, nullptr, "CollisionBadCannotHitNPC"},
      {"BadCannotHitNPCTemp", &LayerHelper::BadCannotHitNPCTemp, nullptr, nullptr},
      {"CanHitOverlap", &LayerHelper::CanHitOverlapLayer, nullptr, nullptr},
      {"CanPlayerOverlap", &LayerHelper::CanPlayerOverlapLayer, nullptr, nullptr},
      {"Default", nullptr, nullptr, nullptr},
  };
  for (const Row& r : rows) {
    int layer;
    {
      // This engine lives only long enough to look up the number. The block closes before Meet
      // builds its own, so two engines never exist at once.
      engine::Engine e;
      SetUpGame(e);
      layer = engine::Layers::NameToLayer(r.layer);
      // Without this stop, a missing name would send -1 on to Meet as a layer.
      ASSERT_NE(layer, -1) << "\"" << r.layer << "\" is missing from the layer table";
      if (r.field) {
        EXPECT_EQ(LayerHelper().*r.field, layer) << r.layer;
      }
    }
    for (bool trigger : {true, false}) {
      SCOPED_TRACE(std::string(r.layer) + (trigger ? " trigger" : " solid"));
      Contact c = Meet(layer, trigger);
      EXPECT_EQ(c.onEnter, Hook(trigger ? r.triggerHook : r.collisionHook));
      EXPECT_TRUE(c.hasCollided);
      // The end of a contact has a hook in one case only: a solid "Object". The same layer as a
      // trigger leaves silently. The name is turned into a std::string to compare its text and not
      // its address.
      bool objectCollision = !trigger && std::string(r.layer) == "Object";
      EXPECT_EQ(c.onLeave, Hook(objectCollision ? "CollisionExitObjectLayer" : nullptr));
    }
  }
}

// Gives every name of the shared layer table the same number, then takes the names away one by
// one in the order the base compares them: each time the next one in that order must win.
TEST(ContactHooks, OnlyTheFirstMatchingLayerCounts) {
  // One comparison of the chain: the field it looks at and the hook that runs when the field
  // matches.
  struct Step {
    int LayerHelper::*field;
    const char* hook;
  };
  // Only six layers have a trigger hook. The other fields also hold the shared number during the
  // trigger passes and must still cause no call.
  const std::vector<Step> triggerOrder = {{&LayerHelper::GoalLayer, "ColliderGoalLayer"},
                                          {&LayerHelper::PlayerLayer, "ColliderPlayerLayer"},
                                          {&LayerHelper::BadLayer, "ColliderBadLayer"},
                                          {&LayerHelper::LimitLayer, "ColliderLimitationLayer"},
                                          {&LayerHelper::ObjectLayer, "ColliderObjectLayer"},
                                          {&LayerHelper::NPCLayer, "ColliderNPCLayer"}};
  // This order is not that of the triggers: Player is second there and eighth here, so the two
  // chains need separate lists.
  const std::vector<Step> collisionOrder = {{&LayerHelper::GoalLayer, "CollisionGoalLayer"},
                                            {&LayerHelper::BadLayer, "CollisionBadLayer"},
                                            {&LayerHelper::ObjectLayer, "CollisionObjectLayer"},
                                            {&LayerHelper::NPCLayer, "CollisionNPCLayer"},
                                            {&LayerHelper::LimitLayer, "CollisionLimitationLayer"},
                                            {&LayerHelper::GroundLayer, "CollisionGroundLayer"},
                                            {&LayerHelper::BadCannotHitNPC, "CollisionBadCannotHitNPC"},
                                            {&LayerHelper::PlayerLayer, "CollisionPlayer"},
                                            {&LayerHelper::ObjectCanOverlap, "CollisionObjectCanOverlap"}};
  // Being outside the table, it also has no ignored pair in the collision matrix, so it does meet
  // the actor on the default layer.
  constexpr int kShared = 25;  // a layer no name uses
  // The layer table is a static member that outlives the test. The destructor drops the altered
  // one on each way out, so that later actors do not compare against false numbers.
  struct Restore {
    ~Restore() { BasePlayerController::LayerHelper.reset(); }
  } restore;
  for (bool trigger : {true, false}) {
    const std::vector<Step>& order = trigger ? triggerOrder : collisionOrder;
    // The count runs up to and including the size: in the last pass all names with a hook are
    // gone, and no hook may run.
    for (size_t taken = 0; taken <= order.size(); ++taken) {
      SCOPED_TRACE(std::string(trigger ? "trigger" : "solid") + ", names taken away: " + std::to_string(taken));
      // Replaced in each pass and before Meet creates its actor, which compares against this
      // shared table. Starting from a fresh one undoes what the previous pass took away.
      BasePlayerController::LayerHelper = std::make_shared<LayerHelper>();
      LayerHelper& shared = *BasePlayerController::LayerHelper;
      // The fields without any hook get the shared number as well. They keep it in the last pass,
      // which shows that matching them calls nothing.
      for (int LayerHelper::*f :
           {&LayerHelper::GroundLayer, &LayerHelper::PlayerLayer, &LayerHelper::GoalLayer, &LayerHelper::LimitLayer,
            &LayerHelper::BadLayer, &LayerHelper::ObjectLayer, &LayerHelper::NPCLayer, &LayerHelper::ObjectCanOverlap,
            &LayerHelper::BadCannotHitNPC, &LayerHelper::BadCannotHitNPCTemp, &LayerHelper::CanHitOverlapLayer,
            &LayerHelper::CanPlayerOverlapLayer})
        shared.*f = kShared;
      // No layer has the number -1, so these names can no longer match. With two taken from the
      // trigger order, Goal and Player are out and ColliderBadLayer must run.
      for (size_t i = 0; i < taken; ++i) shared.*(order[i].field) = -1;
      Contact c = Meet(kShared, trigger);
      // Exactly one name is expected although several fields still match, so a chain that went on
      // after its first match would fail here.
      EXPECT_EQ(c.onEnter, Hook(taken < order.size() ? order[taken].hook : nullptr));
    }
  }
}

}  // namespace
