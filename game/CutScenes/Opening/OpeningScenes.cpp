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

// A flat block of colour in the local units of `parent`, centred at `at`.
SpriteRenderer* Fill(const char* name, SceneObject* parent, Vec3 at, engine::Vec2 size, Color colour, int order) {
  SpriteRenderer* s = MakeSprite(name, "Effects/white_square", at, order, parent);
  s->SetSprite(Sprites::WhiteSquare(1));
  s->transform().SetLocalScale({size.x, size.y, 1});
  s->SetColor(colour);
  s->SetSortingLayer("Background");
  return s;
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
  // Its top just under the grass; deep enough for the tallest phone held upright.
  constexpr float kSoilTop = kRoadTop - 2.15f, kSoilDepth = 30;
  Fill("Soil", road, {10, kSoilTop - kSoilDepth / 2, 18.5f}, {80, kSoilDepth}, Color::Hex(0xC98B55), -85);
  return road;
}

void Sky() {
  SpriteRenderer* sky = MakeSprite("Sky", "Backgrounds/sky", {0, 0, 20}, -100);
  sky->SetSortingLayer("Background");
  sky->transform().SetLocalScale({3, 1.5f, 1});
  // Upright phones see far above the picture: its top colour (sky-top) carries on.
  Fill("SkyAbove", &sky->sceneObject(), {0, 5 + 10 - 0.05f, 0}, {18, 20}, Color::Hex(0x5BB8F0), -101);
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
  // On taller screens than 16:9 the bar carries on out to the screen's edge.
  float out = y > 0 ? 1.0f : -1.0f;
  SpriteRenderer* beyond = MakeSprite("Beyond", "Menu/black_bar", {0, out * (1.5f + 9 - 0.05f), 0}, 800, &bar->sceneObject());
  beyond->transform().SetLocalScale({1, 6, 1});
  beyond->SetSortingLayer("UI");
  return bar;
}

// The whole stadium, 29.6 x 11.7 units: the 16:9 screen sees its middle 22 x 10 as drawn,
// wider screens the meadow either side, 4:3 more pitch; upright phones see the sky and the
// grass carry on in flat colour above and below it.
SpriteRenderer* WideStadium() {
  SpriteRenderer* wide = MakeSprite("StadiumWide", "Opening/stadium_wide", {1, -0.85f, 10}, -100);
  wide->SetSortingLayer("Background");
  SceneObject* o = &wide->sceneObject();
  Fill("SkyAbove", o, {0, 5.85f + 10 - 0.05f, 0}, {29.6f, 20}, Color::Hex(0x5BB8F0), -101);
  Fill("GrassBelow", o, {0, -5.85f - 10 + 0.05f, 0}, {29.6f, 20}, Color::Hex(0x7BCB4C), -101);
  return wide;
}

// The close view, 18 x 10 units as drawn, with mirrored copies either side for wide screens,
// more rows of the crowd above it and grass below it for tall ones; all zoom with it.
SpriteRenderer* CloseStadium() {
  SpriteRenderer* close = MakeSprite("StadiumClose", "Opening/stadium_close", {0, 0, 10}, -99);
  close->SetSortingLayer("Background");
  SceneObject* o = &close->sceneObject();
  for (int col = -1; col <= 1; ++col) {
    float x = 18.0f * static_cast<float>(col);
    if (col != 0) {
      SpriteRenderer* side = MakeSprite("StadiumCloseSide", "Opening/stadium_close", {x, 0, 0}, -99, o);
      side->SetFlipX(true);
      side->SetSortingLayer("Background");
    }
    for (int row = 0; row < 3; ++row) {
      SpriteRenderer* crowd =
          MakeSprite("Crowd", "Opening/stadium_crowd", {x, 5 + 2.6f + 5.2f * static_cast<float>(row), 0}, -99, o);
      crowd->SetFlipX((col + row) % 2 != 0);
      crowd->SetSortingLayer("Background");
    }
  }
  // The stands' own blue behind the rows, where rounding opens a hairline between two.
  Fill("StandsFill", o, {0, 5 + 7.8f - 0.05f, 0}, {54, 15.7f}, Color::Hex(0x2F7BD6), -100);
  Fill("GrassBelow", o, {0, -5 - 10 + 0.05f, 0}, {54, 20}, Color::Hex(0x7BCB4C), -100);
  return close;
}

SceneObject* SpeedLines() {
  // The root sits where the scenes put it (y -11.7); the lines are centred on the screen.
  SceneObject* root = engine::CreateObject("LineSpeedBackground");
  SpriteRenderer* lines = MakeSprite("Lines", "Story/speed_lines", {0, 11.7f, 1}, 25, root);
  lines->transform().SetLocalScale({1.4f, 1.1f, 1});
  lines->SetColor({1, 1, 1, 0.55f});
  // Mirrored copies either side, for screens wider than the lines.
  for (float side : {-1.0f, 1.0f}) {
    SpriteRenderer* more = MakeSprite("MoreLines", "Story/speed_lines", {side * 18, 0, 0}, 25, &lines->sceneObject());
    more->SetFlipX(true);
    more->SetColor({1, 1, 1, 0.55f});
  }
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

  SpriteRenderer* wide = WideStadium();
  SpriteRenderer* close = CloseStadium();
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
  top->sceneObject().SetActive(false);
  bottom->sceneObject().SetActive(false);
  scene->Top = top;
  scene->Bottom = bottom;
}

}  // namespace game
