/*
 * Fills the engine's tables of physics layers and sorting layers, so that other code can refer to
 * them by name or number.
 */
#include "game/ProjectSettings.h"

#include "engine/core/layers.h"

namespace game {

void ApplyProjectSettings() {
  using engine::Layers;
  // Layer 13 carries the menu's thrown clouds; the sun reacts to it by number.
  Layers::Define(8, "Ground");
  // Numbers and names must stay paired, as code may use either one.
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

  // Gaps of 100 leave room for new layers in between; "UI" has the highest value, and the menu and
  // pause sprites use it.
  engine::SortingLayers::Define("Background", -100);
  engine::SortingLayers::Define("Default", 0);
  engine::SortingLayers::Define("Foreground", 100);
  engine::SortingLayers::Define("UI", 200);
}

}  // namespace game
