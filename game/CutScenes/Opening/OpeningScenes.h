/*
 * Declares the builders of the opening and tutorial cut scenes.
 */
#pragma once

namespace game {

void BuildCutScene01();
void BuildCutSceneTutorial01();
void BuildCutSceneTutorial();

}  // namespace game
