/*
 * Fills a grid with one button per entry, each a copy of a single inactive template, and loads a
 * scene on click. BuildLevelList sets up the sky, the canvas with its grid and the template, then
 * hands the template to the LevelList component. Start finds the grid by its object name and adds
 * the buttons, so renaming the grid in one place alone would leave the list empty.
 */
#include "game/CutScenes/LevelList.h"

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/screen_fit.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_element.h"
#include "game/CutScenes/CoverView.h"
#include "game/Levels/Kit/SceneFrame.h"
#include "game/Levels/LevelManagement/LevelDefinition.h"
#include "game/Levels/LevelManagement/LoaderScene.h"

namespace game {

using engine::Color;
using engine::SceneObject;

namespace {

constexpr Color kInk = Color::Hex(0x3A2E45);
constexpr Color kPaper = Color::Hex(0xFFF8EC);
constexpr Color kBlue = Color::Hex(0x4AA8FF);
// A mini-game that is not in the game yet: its button reads as off.
constexpr Color kNotBuilt = Color::Hex(0xC9C2D6);

}  // namespace

void LevelList::Start() {
  SceneObject* grid = engine::Find("Grid");
  if (!grid) {
    engine::LogError("the level list has no 'Grid' to put its buttons in");
    return;
  }
  AddButton(grid, LoaderScene::StoryName, [] { LoaderScene::LoadSceneOrStory(LoaderScene::StoryName); });
  for (const LevelDefinition::World& w : LevelDefinition::GetWorld()) {
    // The click handler runs long after the loop, so it keeps its own copy of the name instead of
    // a reference to the loop's entry.
    std::string name = w.LevelName;
    AddButton(grid, name, [name] { LoaderScene::LoadSceneOrStory(name); });
  }
}

// The label does more than show text: it also names the object and picks the colour, by comparing
// it with the hub's name and then asking the engine whether a scene of that name exists. An entry
// without a scene still gets its listener; only its plate changes colour.
void LevelList::AddButton(SceneObject* grid, const std::string& label, std::function<void()> onClick) {
  if (!Button) {
    engine::LogError("the level list has no button template");
    return;
  }
  SceneObject* copy = engine::Engine::Get().Clone(*Button, {}, {}, grid);
  copy->SetName(label);
  // The template is kept inactive, so a copy has to be switched on.
  copy->SetActive(true);
  if (auto* text = copy->GetComponentInChildren<engine::UIText>(true)) text->SetText(label);
  if (auto* button = copy->GetComponent<engine::UIButton>()) button->AddListener(std::move(onClick));
  auto* image = copy->GetComponent<engine::UIImage>();
  bool hub = label == LoaderScene::StoryName;
  if (image && hub) image->SetColor(kBlue);
  else if (image && !engine::Engine::Get().HasScene(label)) image->SetColor(kNotBuilt);
  if (hub)
    if (auto* text = copy->GetComponentInChildren<engine::UIText>(true)) text->SetColor(Color::White());
}

void LevelList::AddLauncherButton(SceneObject* grid) {
  AddButton(grid, "Launcher", [] { LoaderScene::LoadSceneOrStory("LevelLauncher"); });
}

void BuildLevelList() {
  MakeSceneFrame({.background = Color::Hex(0x5BB8F0)});
  SceneObject* sky = engine::CreateObject("Background");
  auto* s = sky->AddComponent<engine::SpriteRenderer>(engine::Sprites::Get("Backgrounds/sky"));
  s->SetSortingLayer("Background");
  sky->transform().SetLocalScale({1.3f, 1.3f, 1});
  sky->AddComponent<CoverView>();

  SceneObject* canvas = engine::CreateObject("Canvas");
  canvas->AddComponent<engine::Canvas>();
  SceneObject* grid = engine::CreateObject("Grid", canvas);
  auto* layout = grid->AddComponent<engine::GridLayout>();
  layout->columns = 7;
  layout->cellSize = {150, 76};
  layout->spacing = {14, 14};
  // Seven columns and six rows with the gaps between them: 1050 + 84 = 1134 wide and 456 + 70 =
  // 526 high, room for 42 buttons.
  layout->SetSize({7 * 150 + 6 * 14, 6 * 76 + 5 * 14});
  layout->SetRaycastTarget(false);

  // The template: a paper plate with a label, copied once per entry.
  SceneObject* button = engine::CreateObject("Button");
  auto* image = button->AddComponent<engine::UIImage>(engine::Sprites::Get("UI/button_small"));
  image->SetColor(kPaper);
  button->AddComponent<engine::UIButton>();
  SceneObject* text = engine::CreateObject("Text", button);
  auto* label = text->AddComponent<engine::UIText>("", 24);
  label->SetSize({150, 60});
  label->SetColor(kInk);
  // Keeps the label from taking the taps meant for the button under it.
  label->SetRaycastTarget(false);
  text->transform().SetLocalPosition({0, 3, 0});
  button->SetActive(false);

  auto* list = engine::CreateObject("LevelList")->AddComponent<LevelList>();
  list->Button = button;
}

}  // namespace game
