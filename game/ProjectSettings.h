#pragma once
// Project-wide engine settings: the physics layer table and the sorting layers.
namespace game {

void ApplyProjectSettings();

}  // namespace game
