// The game's physics layer table and collision matrix, as the game's own set-up leaves them.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/layers.h"
#include "engine/core/world.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/collision2d.h"
#include "engine/physics/physics2d.h"
#include "engine/physics/rigidbody2d.h"
#include "game/GameSetup.h"
#include "game/Helpers/LayerHelper.h"

namespace {

using engine::Layers;
using engine::Physics2D;

// Sets the game up on a fresh engine and compares the layer numbers and ignored layer pairs with
// the tables here, then confirms with real colliders that ignored pairs report nothing. The table
// and the matrix are reached through static calls and belong to no engine object, so changes made
// by one test can be seen by the next until set-up runs again. Layer names are turned into numbers
// at run time through this helper, and a negative number means that the name is unknown.
int L(const char* name) { return Layers::NameToLayer(name); }

// Names and numbers are checked in both directions, so a layer registered under the wrong number
// fails, and so does a number that carries another name.
TEST(LayerTable, EveryNamedLayerHasItsNumber) {
  engine::Engine e;
  game::SetUpGame(e);
  struct Row {
    int number;
    const char* name;
  } rows[] = {{0, "Default"},           {2, "Ignore Raycast"},       {8, "Ground"},
              {9, "Goal"},              {10, "Bad"},                 {11, "Player"},
              {12, "Object"},           {13, "Clouds"},              {14, "NPC"},
              {15, "ObjectCanOverlap"}, {16, "BadCannotHitNPC"},     {17, "BadCannotHitNPCTemp"},
              {18, "Limitation"},       {19, "CanHitOverlap"},       {20, "CanPlayerOverlap"},
              {21, "difference1"},      {22, "difference3"}};
  for (const Row& r : rows) {
    EXPECT_EQ(L(r.name), r.number) << r.name;
    EXPECT_EQ(Layers::LayerToName(r.number), r.name) << r.number;
  }
  // Built after the set-up, since its fields take their numbers from the layer table. A name
  // missing there would give -1, and 8 is the lowest number of the game's own layers, so one bound
  // covers both mistakes.
  game::LayerHelper h;
  for (int n : {h.GroundLayer, h.PlayerLayer, h.GoalLayer, h.LimitLayer, h.BadLayer, h.ObjectLayer, h.NPCLayer,
                h.ObjectCanOverlap, h.BadCannotHitNPC, h.BadCannotHitNPCTemp, h.CanHitOverlapLayer,
                h.CanPlayerOverlapLayer})
    EXPECT_GE(n, 8) << "every game layer is in the table";
}

// The pairs that must never make contacts, and pairs that mini-games need to keep.
struct MatrixRow {
  // The order of a and b carries no meaning, because the test asks for the pair both ways round.
  const char* a;
  const char* b;
  // True when the two layers must not touch at all; false rows pin down pairs that have to keep
  // their contacts.
  bool ignored;
  // Printed when the row fails, so it should say what would go wrong in play.
  const char* why;
};
// The rows marked true are also the complete list of ignored pairs: a newly ignored pair has to be
// added here or the sweep over all layers fails. The sweep would catch the false rows too, but
// without their reason.
const MatrixRow kMatrix[] = {
    {"BadCannotHitNPC", "NPC", true, "a missile leaves the alien that fires it"},
    {"BadCannotHitNPCTemp", "NPC", true, "a fading weight is out of play"},
    {"BadCannotHitNPCTemp", "Player", true, "a fading weight no longer hurts or blocks the character"},
    {"BadCannotHitNPCTemp", "Goal", true, "shots fly through a fading weight"},
    {"BadCannotHitNPCTemp", "BadCannotHitNPC", true, "missiles fly through a fading weight"},
    {"Player", "Ignore Raycast", true, "the snake starts on its stacked segments"},
    {"Player", "ObjectCanOverlap", true, "the snake's three newest segments never stop it"},
    {"Bad", "Bad", true, "the planes of an enemy formation never knock each other out"},
    {"Player", "Bad", false, "the snake dies on its own body"},
    {"Player", "Limitation", false, "the snake dies on the edges"},
    {"Player", "Goal", false, "the snake eats stars"},
    {"Player", "BadCannotHitNPC", false, "a missile hits the character"},
    {"Goal", "BadCannotHitNPC", false, "a shot destroys a missile"},
    {"Goal", "NPC", false, "a shot destroys an alien"},
    {"Goal", "Bad", false, "a shot destroys a weight"},
    {"BadCannotHitNPCTemp", "Ground", false, "a shot weight still lands while it fades"},
    {"BadCannotHitNPCTemp", "Limitation", false, "a fading weight stays inside the walls"},
    {"Player", "CanPlayerOverlap", false, "the player may overlap those areas: a trigger contact"},
    {"Default", "ObjectCanOverlap", false, "the cow lands on its meadow"},
    {"Default", "Clouds", false, "the menu's clouds hit the sun"},
    {"difference1", "difference3", true, "the two looks of one fruit stand in the same spot"},
    {"difference1", "Ground", false, "a fruit seen in some views only still lands on the grass"},
};

// Works in two passes: first each row is checked with its reason, then all remaining pairs are
// swept to show that nothing else is ignored.
TEST(CollisionMatrix, OnlyTheListedPairsAreIgnored) {
  // Left over by an earlier set-up or test: setting the game up again must undo it.
  Physics2D::IgnoreLayerCollision(L("Default"), 13);
  // The two leftovers are wrong in opposite directions: one ignores a pair that must collide, this
  // one lets a pair collide that must be ignored. Set-up therefore has to clear old entries as
  // well as add its own.
  Physics2D::IgnoreLayerCollision(L("BadCannotHitNPC"), L("NPC"), false);
  engine::Engine e;
  game::SetUpGame(e);

  std::set<std::pair<int, int>> ignored;
  for (const MatrixRow& r : kMatrix) {
    int a = L(r.a), b = L(r.b);
    ASSERT_GE(a, 0) << r.a;
    // An unknown name stops the test here, before its negative number is used to query the matrix.
    ASSERT_GE(b, 0) << r.b;
    EXPECT_EQ(Physics2D::GetIgnoreLayerCollision(a, b), r.ignored) << r.a << " / " << r.b << ": " << r.why;
    EXPECT_EQ(Physics2D::GetIgnoreLayerCollision(b, a), r.ignored) << r.b << " / " << r.a;
    // Stored with the smaller number first, to match the sweep's order: Player 11 with Ignore
    // Raycast 2 becomes {2, 11}.
    if (r.ignored) ignored.insert({std::min(a, b), std::max(a, b)});
  }
  for (int a = 0; a < Layers::Count; ++a) {
    // Starting at a visits each unordered pair once and includes a layer with itself, which
    // matters for Bad with Bad. Layers without a name are swept too.
    for (int b = a; b < Layers::Count; ++b) {
      if (ignored.count({a, b})) continue;
      EXPECT_FALSE(Physics2D::GetIgnoreLayerCollision(a, b))
          << "unexpected ignored pair " << a << " '" << Layers::LayerToName(a) << "' / " << b << " '"
          << Layers::LayerToName(b) << "'";
    }
  }
}

// Adds up trigger and collision entries alike, so one counter serves both kinds of collider.
class EnterCounter : public engine::Behaviour {
 public:
  // Shared, so that the test can keep the number without holding on to the component.
  std::shared_ptr<int> enters = std::make_shared<int>(0);
  void OnTriggerEnter2D(engine::Collider2D&) override { ++*enters; }
  void OnCollisionEnter2D(const engine::Collision2D&) override { ++*enters; }
};

// Makes a one by one box. Without a body type the object gets a collider only, like fixed scenery;
// with one, gravity is off so that the pair stays where it was placed.
engine::SceneObject* Box(const std::string& name, engine::Vec2 at, const char* layer, bool trigger,
                         std::optional<engine::RigidbodyType2D> body) {
  engine::SceneObject* o = engine::CreateObject(name);
  o->transform().SetPosition({at.x, at.y, 0});
  o->SetLayer(L(layer));
  auto* box = o->AddComponent<engine::BoxCollider2D>();
  box->SetSize({1, 1});
  box->SetTrigger(trigger);
  if (body) {
    auto* rb = o->AddComponent<engine::Rigidbody2D>();
    rb->SetBodyType(*body);
    rb->SetGravityScale(0);
  }
  return o;
}

// The matrix test reads settings, while this one shows that the physics step obeys them. Kinematic
// actors are expected to report contacts with bodyless colliders as well, as the snake's head does
// on an old segment.
TEST(CollisionMatrix, IgnoredPairsReportNoContactThroughRealColliders) {
  engine::Engine e;
  game::SetUpGame(e);
  using engine::RigidbodyType2D;
  // An actor with a body overlapping, from the start, a bodyless scene object.
  struct Case {
    // Used in both object names and in the failure text.
    const char* what;
    const char* actorLayer;
    RigidbodyType2D actorBody;
    const char* otherLayer;
    // Makes the second box a trigger; the actor's box is solid in all the cases.
    bool otherTrigger;
    bool contact;
  } cases[] = {
      {"snake head on a new segment", "Player", RigidbodyType2D::Kinematic, "ObjectCanOverlap", false, false},
      {"snake head on its start stack", "Player", RigidbodyType2D::Kinematic, "Ignore Raycast", false, false},
      {"snake head on an old segment", "Player", RigidbodyType2D::Kinematic, "Bad", false, true},
      {"two planes of a formation", "Bad", RigidbodyType2D::Kinematic, "Bad", false, false},
      {"a plane on the player", "Bad", RigidbodyType2D::Kinematic, "Player", false, true},
      {"snake head on an edge", "Player", RigidbodyType2D::Kinematic, "Limitation", false, true},
      {"snake head on a star", "Player", RigidbodyType2D::Kinematic, "Goal", true, true},
      {"missile in its alien", "BadCannotHitNPC", RigidbodyType2D::Dynamic, "NPC", false, false},
      {"missile on the character", "BadCannotHitNPC", RigidbodyType2D::Dynamic, "Player", false, true},
      {"character on a faded weight", "Player", RigidbodyType2D::Kinematic, "BadCannotHitNPCTemp", false, false},
      {"shot on a faded weight", "Goal", RigidbodyType2D::Dynamic, "BadCannotHitNPCTemp", false, false},
      {"shot weight on the ground", "BadCannotHitNPCTemp", RigidbodyType2D::Dynamic, "Ground", false, true},
      {"cloud in the sun", "Clouds", RigidbodyType2D::Kinematic, "Default", true, true},
  };
  std::vector<std::pair<std::shared_ptr<int>, std::shared_ptr<int>>> counts;
  float x = 0;
  for (const Case& c : cases) {
    // Centres half a unit apart make the unit boxes overlap by half. The step of 10 to the next
    // pair keeps the cases out of each other's reach, so they can share one engine.
    engine::SceneObject* a = Box(std::string("A ") + c.what, {x, 0}, c.actorLayer, false, c.actorBody);
    engine::SceneObject* b = Box(std::string("B ") + c.what, {x + 0.5f, 0}, c.otherLayer, c.otherTrigger, {});
    counts.push_back({a->AddComponent<EnterCounter>()->enters, b->AddComponent<EnterCounter>()->enters});
    x += 10;
  }
  // Three frames give a contact time to be reported. A contact that lasts must still count once,
  // since only entries are counted.
  for (int i = 0; i < 3; ++i) e.RunFrame(1.0 / 60);
  for (size_t i = 0; i < std::size(cases); ++i) {
    // Both objects must hear of the contact, and an ignored pair must stay silent on both sides.
    const int expected = cases[i].contact ? 1 : 0;
    EXPECT_EQ(*counts[i].first, expected) << cases[i].what;
    EXPECT_EQ(*counts[i].second, expected) << cases[i].what;
  }
}

}  // namespace
