/*
 * Keeps a run alive across scene loads and hands out its level names in list order, and fills the
 * lives screen from a LevelManagement2 found in the world. Opening that screen changes the run: it
 * asks for the next level and, after a loss, takes a life before the text is written.
 */
#include "game/Levels/LevelManagement/LevelManagement.h"

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_label.h"
#include "game/Levels/Kit/SceneFrame.h"
#include "game/Levels/LevelManagement/LoaderScene.h"
#include "game/Levels/LevelManagement2.h"

namespace game {

void LevelManagement::Start() {
  Lives = 3;
  engine::DontDestroyOnLoad(&sceneObject());
  LoaderScene::LoadSceneOrStory("LevelDescription");
  _world = LevelDefinition::GetWorld();
}

std::string LevelManagement::GetNextLevel() {
  // Until Start has filled the list it is empty, so a call then gives the hub's name and still
  // moves the position on.
  if (_index < 0 || _index >= static_cast<int>(_world.size())) {
    engine::LogError("the level list has no level at position " + std::to_string(_index) + "; back to the hub");
    ++_index;
    return LoaderScene::StoryName;
  }
  return _world[static_cast<size_t>(_index++)].LevelName;
}

void LevelDescription::Awake() {
  LevelManagement2* run = engine::FindObjectOfType<LevelManagement2>();
  if (!run) {
    engine::LogWarning("the lives screen was opened without a world run; nothing to show");
    return;
  }
  run->GetNextLevel();
  std::string line;
  // An empty result equals neither true nor false, so a run without a result yet reaches the last
  // branch and keeps its lives.
  if (run->LatestResult == true) {
    line = "BRAVO! LIVES: " + std::to_string(run->Lives);
  } else if (run->LatestResult == false) {
    --run->Lives;
    line = "LOOOSER! LIVES: " + std::to_string(run->Lives);
  } else {
    line = "LIVES: " + std::to_string(run->Lives);
  }
  if (text) text->SetText(line);
}

void BuildLevelDescription() {
  MakeSceneFrame({.background = engine::Color::Hex(0x2B2F74)});
  engine::SceneObject* t = engine::CreateObject("Text");
  auto* label = t->AddComponent<engine::TextLabel>("", 64);
  label->SetColor(engine::Color::Hex(0xEAF7FE));
  auto* c = engine::CreateObject("LevelDescription")->AddComponent<LevelDescription>();
  c->text = label;
}

}  // namespace game
