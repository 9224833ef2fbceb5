#include "game/ProjectSettings.h"

#include "engine/core/layers.h"
#include "engine/physics/physics2d.h"

namespace game {
namespace {

struct IgnoredPair {
  const char* a;
  const char* b;
};

// Every other pair of layers makes contacts. Ignore a pair only when no mini-game needs its
// contacts: an actor's hooks never hear an ignored layer.
constexpr IgnoredPair kIgnoredPairs[] = {
    // Missiles start inside the alien that fires them and must not hit it.
    {"BadCannotHitNPC", "NPC"},
    // A weight that has been shot or has landed fades out on the Temp layer and is out of play
    // (a landed one stays in the scene, invisible). It must not touch:
    {"BadCannotHitNPCTemp", "NPC"},              // the aliens, as the layer's name says;
    {"BadCannotHitNPCTemp", "Player"},           // the character: it no longer hurts or blocks it;
    {"BadCannotHitNPCTemp", "Goal"},             // the shots, which would bounce off it;
    {"BadCannotHitNPCTemp", "BadCannotHitNPC"},  // the missiles, so it is no hidden shield.
    // The snake's head ("Player") runs over its freshly laid segments; only "Bad" ones stop it.
    {"Player", "Ignore Raycast"},    // the stack of segments it starts on;
    {"Player", "ObjectCanOverlap"},  // the three segments right behind it.
    // The two looks of one fruit, each seen in its own views, stand in the same spot.
    {"difference1", "difference3"},
    // Bad things never knock each other out: enemy planes fly in formations close enough to
    // touch, and a hazard is there for the player, not for the other hazards.
    {"Bad", "Bad"},
};

void ApplyCollisionMatrix() {
  using engine::Physics2D;
  // From a clean matrix, so setting up again (every test, every tool) gives the same one.
  Physics2D::ResetCollisionMatrix();
  for (const IgnoredPair& p : kIgnoredPairs) Physics2D::IgnoreLayerCollision(p.a, p.b);
}

}  // namespace

void ApplyProjectSettings() {
  using engine::Layers;
  // Layer 13 carries the menu's thrown clouds; the sun reacts to it by number.
  Layers::Define(8, "Ground");
  Layers::Define(9, "Goal");
  Layers::Define(10, "Bad");
  Layers::Define(11, "Player");
  Layers::Define(12, "Object");
  Layers::Define(13, "Clouds");
  Layers::Define(14, "NPC");
  Layers::Define(15, "ObjectCanOverlap");
  Layers::Define(16, "BadCannotHitNPC");
  Layers::Define(17, "BadCannotHitNPCTemp");
  Layers::Define(18, "Limitation");
  Layers::Define(19, "CanHitOverlap");
  Layers::Define(20, "CanPlayerOverlap");
  // What only some views of a split screen show: the ordinary views, the odd one.
  Layers::Define(21, "difference1");
  Layers::Define(22, "difference3");
  ApplyCollisionMatrix();

  engine::SortingLayers::Define("Background", -100);
  engine::SortingLayers::Define("Default", 0);
  engine::SortingLayers::Define("Foreground", 100);
  engine::SortingLayers::Define("UI", 200);
}

}  // namespace game
