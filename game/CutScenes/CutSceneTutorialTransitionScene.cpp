// The scene between two mini-games: the cat runs on a road under the night sky, the star fan
// above it, the hearts between them and the level number on the road below.
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/flipbook.h"
#include "engine/render/screen_fit.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_label.h"
#include "game/CutScenes/CoverView.h"
#include "game/CutScenes/CutSceneTutorialTransition.h"
#include "game/CutScenes/DeepSoil.h"
#include "game/CutScenes/ScrollingStrip.h"
#include "game/Levels/Kit/SceneFrame.h"
#include "game/Levels/LevelManagement/TextLevelHelper.h"

namespace game {
namespace {

using engine::Color;
using engine::SceneObject;
using engine::SpriteRenderer;
using engine::Sprites;

constexpr Color kLabel{234 / 255.0f, 247 / 255.0f, 254 / 255.0f, 1};
constexpr Color kInk = Color::Hex(0x3A2E45);
// Night over the road: the day art darkened, never a new colour.
constexpr Color kNightTint{0.5f, 0.52f, 0.72f, 1};
// The runner's feet (cat_run: feet 0.72 below the centre).
constexpr float kRunnerY = 0.5f;
constexpr float kRoadTop = kRunnerY - 0.72f;
// The road strip is drawn a little wider than its art; its pebbles and tufts come round
// again every 1000 art pixels.
constexpr float kRoadStretch = 1.3f;
constexpr float kGroundPeriod = 10;

SpriteRenderer* Sprite(SceneObject* o, const std::string& name, const char* layer, int order) {
  auto* s = o->AddComponent<SpriteRenderer>(Sprites::Get(name));
  s->SetSortingLayer(layer);
  s->SetSortingOrder(order);
  return s;
}

SpriteRenderer* Heart(const char* name, float x) {
  SceneObject* o = engine::CreateObject(name);
  o->transform().SetPosition({x, 2.25f, 0});
  // The screen keeps its hearts at a tenth of their template: the sprite is drawn ten times
  // its art size so that a tenth of it is a heart of about 1.1 units.
  engine::SpritePtr art = Sprites::Get("UI/heart");
  engine::SpritePtr big = art ? Sprites::Make(art->image, {0.5f, 0.5f}, art->pixelsPerUnit / 11) : nullptr;
  auto* s = o->AddComponent<SpriteRenderer>(big);
  s->SetSortingLayer("UI");
  s->SetSortingOrder(10);
  o->transform().SetLocalScale({0.1f, 0.1f, 0.1f});
  return s;
}

}  // namespace

void BuildCutSceneTutorialTransition() {
  MakeSceneFrame({.background = Color::Hex(0x141638)});

  SceneObject* sky = engine::CreateObject("Background");
  Sprite(sky, "Backgrounds/night_sky", "Background", 0);
  sky->transform().SetLocalScale({1.3f, 1.3f, 1});
  sky->AddComponent<CoverView>();

  // The road: three lengths of the strip side by side, sliding left by one period of its
  // pattern (1000 art pixels) and back, so that it covers screens up to 5:1 at any offset.
  SceneObject* road = engine::CreateObject("Road");
  SpriteRenderer* ground = Sprite(road, "Backgrounds/ground", "Background", 10);
  ground->SetColor(kNightTint);
  engine::Vec2 groundSize = ground->LocalSize();
  road->transform().SetPosition({0, kRoadTop - groundSize.y / 2, 0});
  road->transform().SetLocalScale({kRoadStretch, 1, 1});
  for (float side : {-1.0f, 1.0f}) {
    SceneObject* more = engine::CreateObject("RoadMore", road);
    more->transform().SetLocalPosition({side * groundSize.x, 0, 0});
    Sprite(more, "Backgrounds/ground", "Background", 10)->SetColor(kNightTint);
  }
  auto* scroll = road->AddComponent<ScrollingStrip>();
  scroll->period = kGroundPeriod * kRoadStretch;
  scroll->speed = 2.6f;
  // The earth under the road, down to the bottom of any screen; it runs with the road.
  DeepSoilLayout soil;
  soil.top = -groundSize.y / 2 + 0.2f;
  soil.halfWidth = 1.5f * groundSize.x;
  soil.tint = kNightTint;
  soil.order = 5;
  MakeDeepSoil(road, soil);

  SceneObject* runner = engine::CreateObject("Runner");
  runner->transform().SetPosition({0, kRunnerY, 0});
  SpriteRenderer* runnerSprite = Sprite(runner, "Characters/cat_run/00", "Default", 5);
  auto* run = runner->AddComponent<engine::FlipbookAnimation>();
  run->frames = Sprites::Frames("Characters/cat_run");
  run->frameSeconds = 0.09f;
  run->loop = true;
  if (!run->frames.empty()) runnerSprite->SetSprite(run->frames[0]);

  SceneObject* star = engine::CreateObject("Star");
  SpriteRenderer* starSprite = Sprite(star, "UI/star_fan", "UI", 10);
  // A ghost of the gold star: not won yet.
  starSprite->SetColor({1, 1, 1, 0.4f});
  star->SetActive(false);

  SceneObject* record = engine::CreateObject("Record");
  Sprite(record, "UI/record_bubble", "UI", 10);
  SceneObject* recordText = engine::CreateObject("RecordText", record);
  recordText->transform().SetLocalPosition({-0.05f, 0.05f, 0});
  auto* recordLabel = recordText->AddComponent<engine::TextLabel>("0", 52);
  recordLabel->SetColor(kInk);
  recordLabel->SetSortingLayer("UI");
  recordLabel->SetSortingOrder(11);
  record->SetActive(false);

  SceneObject* current = engine::CreateObject("CurrentRecord");
  current->transform().SetLocalScale({TextLevelHelper::LabelScale, TextLevelHelper::LabelScale, 1});
  auto* currentLabel = current->AddComponent<engine::TextLabel>("0", TextLevelHelper::FontSize);
  currentLabel->SetColor(kLabel);
  currentLabel->SetShadow(kInk.WithAlpha(0.8f), {0.03f, -0.04f});
  currentLabel->SetSortingLayer("UI");
  currentLabel->SetSortingOrder(20);
  current->SetActive(false);

  SpriteRenderer* h0 = Heart("Heart0", -1.4f);
  SpriteRenderer* h1 = Heart("Heart1", 0);
  SpriteRenderer* h2 = Heart("Heart2", 1.4f);

  auto* c = engine::CreateObject("CutSceneTutorialTransition")->AddComponent<CutSceneTutorialTransition>();
  c->RecordTemplate = record;
  c->CurrentRecordTemplate = current;
  c->Runner = runner;
  c->Star = star;
  c->Heart0 = h0;
  c->Heart1 = h1;
  c->Heart2 = h2;
  LoaderScene::CreateControlIcons(*c);
}

}  // namespace game
