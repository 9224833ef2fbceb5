// Contacts that change while they last: a trigger flag switched either way, and a layer change
// that ignores some of an object's partners but not others.
#include "tests/physics/physics_fixture.h"

namespace {

using namespace physics_test;

using ContactChanges = PhysicsTest;

TEST_F(ContactChanges, SwitchingTheTriggerFlagEndsTheOldKindAndBeginsTheNewOne) {
  struct Case {
    const char* what;
    bool startsAsTrigger;
  } cases[] = {{"solid to trigger", false}, {"trigger to solid", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A kinematic actor inside a bodyless box: a collision while both are solid, a trigger
    // contact once the box is a trigger.
    SceneObject* a = Box("A", {0, 0}, {1, 1}, kPlayer, Body::Kinematic);
    SceneObject* b = Box("B", {0.3f, 0}, {1, 1}, kGoal, Body::None, c.startsAsTrigger);
    std::shared_ptr<ReportLog> la = a->AddComponent<Recorder>()->log, lb = b->AddComponent<Recorder>()->log;
    Frame(5);
    const char* oldKind = c.startsAsTrigger ? "Trigger" : "Collision";
    const char* newKind = c.startsAsTrigger ? "Collision" : "Trigger";
    for (auto& log : {la, lb}) ASSERT_EQ(log->Count(std::string(oldKind) + "Enter"), 1);

    b->GetComponent<Collider2D>()->SetTrigger(!c.startsAsTrigger);
    Frame(5);
    for (auto& log : {la, lb}) {
      EXPECT_EQ(log->Count(std::string(oldKind) + "Enter"), 1);
      EXPECT_EQ(log->Count(std::string(oldKind) + "Exit"), 1);
      EXPECT_EQ(log->Count(std::string(newKind) + "Enter"), 1);
      EXPECT_EQ(log->Count(std::string(newKind) + "Exit"), 0);
      EXPECT_GT(log->Count(std::string(newKind) + "Stay"), 0);
      // The old kind has ended before the new one begins.
      size_t oldExit = 0, newEnter = 0;
      for (size_t i = 0; i < log->reports.size(); ++i) {
        if (log->reports[i].kind == std::string(oldKind) + "Exit") oldExit = i;
        if (log->reports[i].kind == std::string(newKind) + "Enter") newEnter = i;
      }
      EXPECT_LT(oldExit, newEnter);
    }
    Destroy(a);
    Destroy(b);
    Frame();
  }
}

TEST_F(ContactChanges, ALayerChangeEndsOnlyThePairsItNewlyIgnores) {
  // A touches B and C; A's new layer is ignored with C's but still meets B's.
  Physics2D::IgnoreLayerCollision(kBadCannotHitNPCTemp, kNPC);
  SceneObject* a = Box("A", {0, 0}, {1, 1}, kBad, Body::Kinematic);
  SceneObject* b = Box("B", {0.4f, 0}, {1, 1}, kGround, Body::None, true);
  SceneObject* c = Box("C", {-0.4f, 0}, {1, 1}, kNPC, Body::None, true);
  Recorder* rec = a->AddComponent<Recorder>();
  std::shared_ptr<ReportLog> lb = b->AddComponent<Recorder>()->log, lc = c->AddComponent<Recorder>()->log;
  Frame(5);
  ASSERT_EQ(rec->Count("TriggerEnter", "B"), 1);
  ASSERT_EQ(rec->Count("TriggerEnter", "C"), 1);

  a->SetLayer(kBadCannotHitNPCTemp);
  Frame(5);
  EXPECT_EQ(rec->Count("TriggerExit", "C"), 1);
  EXPECT_EQ(lc->Count("TriggerExit"), 1);
  // The pair with B goes on as one contact: no end, no second beginning.
  EXPECT_EQ(rec->Count("TriggerExit", "B"), 0);
  EXPECT_EQ(rec->Count("TriggerEnter", "B"), 1);
  EXPECT_EQ(lb->Count("TriggerExit"), 0);
  EXPECT_EQ(lb->Count("TriggerEnter"), 1);
  int staysBefore = rec->Count("TriggerStay", "B");
  Frame(2);
  EXPECT_EQ(rec->Count("TriggerStay", "B"), staysBefore + 2);
  EXPECT_EQ(rec->Count("TriggerEnter", "C"), 1) << "an ignored pair does not begin again";
}

}  // namespace
