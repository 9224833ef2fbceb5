// The opening cut scenes and the tutorial cut scene. Each ends in a mini-game through the
// level transition, so each carries the two control icons of the objective panel.
#include "game/CutScenes/Opening/OpeningScenes.h"

#include "engine/core/world.h"
#include "engine/render/flipbook.h"
#include "engine/render/sprite_renderer.h"
#include "game/CutScenes/Menu/SceneKit.h"
#include "game/Levels/Kit/SceneFrame.h"
#include "game/CutScenes/Opening/CutScene01.h"
#include "game/CutScenes/Tutorial/CutSceneTutorial.h"

namespace game {

using namespace scenekit;
using engine::SpriteRenderer;
using engine::Sprites;

namespace {

// Where the runner runs: as high as on the screen between two mini-games, so that the level
// number three units below it stays on the screen.
constexpr float kRunnerY = 0.5f;
constexpr float kRoadTop = kRunnerY - 0.72f;

SceneObject* Hidden(SceneObject* o) {
  o->SetActive(false);
  return o;
}

// The road: hills, grass and soil down to the bottom of any screen, under one parent.
SceneObject* Road() {
  SceneObject* road = engine::CreateObject("Background");
  for (float x : {-20.f, 0.f, 20.f, 40.f}) {
    SpriteRenderer* hills = MakeSprite("Hills", "Backgrounds/hills", {x, kRoadTop + 1.3f, 19}, -90, road);
    hills->SetSortingLayer("Background");
    SpriteRenderer* ground = MakeSprite("Ground", "Backgrounds/ground", {x, kRoadTop - 1.2f, 18}, -80, road);
    ground->SetSortingLayer("Background");
  }
  SpriteRenderer* soil = MakeSprite("Soil", "Effects/white_square", {10, kRoadTop - 2.4f - 4, 18.5f}, -85, road);
  soil->SetSprite(Sprites::WhiteSquare(1));
  soil->transform().SetLocalScale({80, 8.5f, 1});
  soil->SetColor(Color::Hex(0xC98B55));
  soil->SetSortingLayer("Background");
  return road;
}

void Sky() {
  SpriteRenderer* sky = MakeSprite("Sky", "Backgrounds/sky", {0, 0, 20}, -100);
  sky->SetSortingLayer("Background");
  sky->transform().SetLocalScale({3, 1.5f, 1});
}

SceneObject* Runner(const char* sprite) {
  SpriteRenderer* s = MakeSprite("Runner", sprite, {0, kRunnerY, 0}, 30);
  auto* runner = s->sceneObject().AddComponent<RunnerTutorial>();
  runner->Sprites = Sprites::Frames("Characters/cat_run");
  runner->FrameSeconds = 0.08f;
  runner->Loop = true;
  return &s->sceneObject();
}

// The first story world, as the hub would start it.
LevelManagement2* FirstWorldRun() {
  auto* run = engine::CreateObject("LevelManagement")->AddComponent<LevelManagement2>();
  run->World = {"Level29", "Level31", "Level32"};
  run->Lives = 3;
  run->NumberStars = 3;
  run->WorldName = std::string(1, '1');
  run->IndexLevelEasy = 0;
  return run;
}

SpriteRenderer* Bar(const char* name, float y, SceneObject* parent) {
  SpriteRenderer* bar = MakeSprite(name, "Menu/black_bar", {0, y, 5}, 800, parent);
  // Wider than the widest phone.
  bar->transform().SetLocalScale({1.6f, 1, 1});
  bar->SetSortingLayer("UI");
  return bar;
}

SceneObject* SpeedLines() {
  // The root sits where the scenes put it (y -11.7); the lines are centred on the screen.
  SceneObject* root = engine::CreateObject("LineSpeedBackground");
  SpriteRenderer* lines = MakeSprite("Lines", "Story/speed_lines", {0, 11.7f, 1}, 25, root);
  lines->transform().SetLocalScale({1.4f, 1.1f, 1});
  lines->SetColor({1, 1, 1, 0.55f});
  return Hidden(root);
}

}  // namespace

void BuildCutSceneTutorial() {
  SceneObject* cam = MakeSceneFrame().cameraObject;
  Sky();
  auto* scene = engine::CreateObject("CutSceneTutorial")->AddComponent<CutSceneTutorial>();
  LoaderScene::CreateControlIcons(*scene);
  scene->Background = Road();
  SceneObject* runner = Runner("Characters/cat_side");
  runner->transform().SetPosition({-2.5f, kRunnerY, 0});
  scene->Runner = runner;
  SpriteRenderer* toilet = MakeSprite("Toilet", "Story/toilet", {0.2f, kRunnerY + 1.6f, 0}, 28);
  toilet->SetAlpha(0);
  scene->Toilet = &toilet->sceneObject();
  SpriteRenderer* mark = MakeSprite("ExclamationMark", "Story/exclamation", {-2.1f, kRunnerY + 1.75f, 0}, 32);
  mark->SetAlpha(0);
  scene->ExclamationMark = &mark->sceneObject();
  scene->LineSpeedBackground = SpeedLines();
  // Children of the camera: they close in on whatever it looks at.
  SpriteRenderer* top = Bar("Top", 10, cam);
  SpriteRenderer* bottom = Bar("Bottom", -10, cam);
  top->sceneObject().SetActive(false);
  bottom->sceneObject().SetActive(false);
  scene->Top = top;
  scene->Bottom = bottom;
  scene->LevelManagement = FirstWorldRun();
}

void BuildCutSceneTutorial01() {
  MakeSceneFrame();
  Sky();
  MakeSceneryClouds();
  Road();
  auto* scene = engine::CreateObject("CutSceneTutorial01")->AddComponent<CutSceneTutorial01>();
  LoaderScene::CreateControlIcons(*scene);
  scene->Runner = Runner("Characters/cat_run/00");
  scene->LevelManagement = FirstWorldRun();
}

void BuildCutScene01() {
  MakeSceneFrame();
  auto* scene = engine::CreateObject("CutScene01")->AddComponent<CutScene01>();
  LoaderScene::CreateControlIcons(*scene);

  SpriteRenderer* wide = MakeSprite("StadiumWide", "Opening/stadium_wide", {1, 0, 10}, -100);
  wide->SetSortingLayer("Background");
  SpriteRenderer* close = MakeSprite("StadiumClose", "Opening/stadium_close", {0, 0, 10}, -99);
  close->SetSortingLayer("Background");
  scene->Renderers = {wide, close};

  // The cat, in close-up on the pitch; the scene turns it round to throw to the left.
  std::vector<engine::SpritePtr> throwFrames = Sprites::Frames("Opening/thrower");
  SpriteRenderer* thrower = MakeSprite("Thrower", "Opening/thrower/00", {2.6f, -1.45f, 0}, 20);
  thrower->transform().SetLocalScale({1.5f, 1.5f, 1});
  thrower->SetEnabled(false);
  auto* anim = thrower->sceneObject().AddComponent<engine::FlipbookAnimation>();
  if (!throwFrames.empty()) anim->frames = {throwFrames.front()};
  anim->frameSeconds = 0.14f;
  anim->loop = true;
  scene->Thrower = anim;
  scene->ThrowState = throwFrames;
  // The ball is placed before the thrower turns round: this point, on the left of the
  // unturned picture, is where the paw lets go once it has turned.
  SceneObject* hand = engine::CreateObject("ThrowerHandPosition", &thrower->sceneObject());
  hand->transform().SetLocalPosition({-0.66f, 0.1f, 0});
  scene->ThrowerHandPosition = hand;

  SpriteRenderer* ball = MakeSprite("Ball", "Opening/ball", {0, 0, 0}, 5);
  ball->transform().SetLocalScale({1.4f, 1.4f, 1});
  scene->Ball = Hidden(&ball->sceneObject());
  scene->LineSpeedBackground = SpeedLines();

  SpriteRenderer* top = Bar("Top", 9, nullptr);
  SpriteRenderer* bottom = Bar("Bottom", -9, nullptr);
  top->SetEnabled(false);
  bottom->SetEnabled(false);
  scene->Top = top;
  scene->Bottom = bottom;
}

}  // namespace game
