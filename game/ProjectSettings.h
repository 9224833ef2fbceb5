#pragma once
// Project-wide engine settings: the physics layer table, the collision matrix (which layer
// pairs never make contacts, docs/PHYSICS.md) and the sorting layers.
namespace game {

// Safe to call again: the matrix is rebuilt from scratch each time.
void ApplyProjectSettings();

}  // namespace game
