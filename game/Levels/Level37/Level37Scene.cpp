#include "game/Levels/Level37/Level37Scene.h"

#include <string>

#include "engine/core/layers.h"
#include "engine/core/world.h"
#include "engine/physics/collider2d.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_label.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_element.h"
#include "game/Levels/Kit/MiniGameScene.h"
#include "game/Levels/Kit/ObjectDef.h"
#include "game/Levels/Level37/Level37Controller.h"
#include "game/Levels/Level37/Level37Layout.h"
#include "game/Levels/Level37/Level37MeadowWindow.h"
#include "game/Levels/Level37/Level37ViewFit.h"

namespace game {
namespace {

using engine::Color;
using engine::SceneObject;
using engine::Vec2;
using engine::Vec3;
using namespace level37;

constexpr Color kInk = Color::Hex(0x3A2E45);
// Wide and tall enough to cover every view: a plain white square, tinted.
constexpr Vec3 kCover{125, 75, 1};

unsigned SharedMask() {
  unsigned mask = engine::Layers::All;
  for (const char* name : {Level37Controller::OrdinaryLayer, Level37Controller::OddLayer}) {
    int layer = engine::Layers::NameToLayer(name);
    if (layer >= 0) mask &= ~engine::Layers::Mask(layer);
  }
  return mask;
}

engine::Camera* MakeView(int index, engine::Rect viewport) {
  SceneObject* o = engine::CreateObject("Camera" + std::to_string(index));
  o->transform().SetPosition({kViewCentre.x, kViewCentre.y, -10});
  auto* camera = o->AddComponent<engine::Camera>();
  camera->SetViewport(viewport);
  camera->SetDepth(static_cast<float>(index));
  // The meadow covers the whole view: no clear of its own (a fill costs as much as the meadow).
  camera->SetClearsBackground(false);
  camera->SetCullingMask(SharedMask());
  auto* fit = o->AddComponent<Level37ViewFit>();
  fit->centre = kViewCentre;
  fit->design = kViewDesign;
  fit->Fit();
  return camera;
}

// A world canvas seen only through `camera`, with one invisible button over the whole view.
engine::Canvas* MakeViewCanvas(int index, engine::Camera* camera) {
  SceneObject* o = engine::CreateObject("Canvas" + std::to_string(index));
  o->transform().SetPosition({kViewCentre.x, kViewCentre.y, 0});
  o->transform().SetLocalScale({0.01f, 0.01f, 0});
  auto* canvas = o->AddComponent<engine::Canvas>();
  canvas->SetMode(engine::CanvasMode::World);
  canvas->SetWorldCamera(camera);
  SceneObject* button = engine::CreateObject("Button", o);
  const Vec2 size{3000, 2000};  // far beyond the view, which clips it
  auto* image = button->AddComponent<engine::UIImage>();
  image->SetSize(size);
  image->SetColor(Color::Clear());
  auto* b = button->AddComponent<engine::UIButton>();
  b->SetSize(size);
  return canvas;
}

// A timer bar in one corner of the screen: the object stands on the corner and the bar reaches
// in from it, so shrinking the object's x empties the bar towards the corner.
SceneObject* MakeTimerBar(int index, bool right, bool top) {
  SceneObject* holder = engine::CreateObject("BlockCanvas" + std::to_string(index));
  holder->transform().SetPosition({0, 0, -1});
  MakeObject({.name = "Bar", .parent = holder, .position = {right ? -1.75f : 1.75f, top ? -0.24f : 0.24f, 0},
              .sprite = "Levels/Level37/timer_bar", .sortingLayer = "UI", .order = 50});
  return holder;
}

SceneObject* MakeFruit(const char* name, const char* sprite, const char* tag) {
  SceneObject* o = MakeObject({.name = name, .position = {kMeadow.x, kMeadow.y - 10, 0}, .sprite = sprite,
                               .order = Level37Controller::FruitOrder, .tag = tag, .layer = "Object",
                               .collider = Fit::Circle, .active = false});
  if (auto* c = o->GetComponent<engine::CircleCollider2D>()) c->SetEnabled(false);
  return o;
}

void BuildScene() {
  auto scene = MakeMiniGameScene<Level37Controller>({.background = kInk});
  Level37Controller* c = scene.controller;
  // The screen camera draws last and only what lies in front of it: the bars and the menu.
  scene.frame.camera->SetDepth(10);
  scene.frame.camera->SetClearsBackground(false);
  scene.frame.camera->SetCullingMask(SharedMask());
  // The dark frame between the views.
  SceneObject* frameObject = engine::CreateObject("Frame Camera");
  frameObject->transform().SetPosition({0, 0, -10});
  auto* frame = frameObject->AddComponent<engine::Camera>();
  frame->SetDepth(-10);
  frame->SetBackgroundColor(kInk);
  frame->SetCullingMask(0);

  const float w = 0.5f - 1.5f * kGap;
  const float lo = kGap, hi = 0.5f + kGap / 2;
  c->Camera1 = MakeView(1, {lo, hi, w, w});
  c->Camera2 = MakeView(2, {hi, hi, w, w});
  c->Camera3 = MakeView(3, {lo, lo, w, w});
  c->Camera4 = MakeView(4, {hi, lo, w, w});
  int i = 1;
  for (engine::Camera* camera : {c->Camera1.Get(), c->Camera2.Get(), c->Camera3.Get(), c->Camera4.Get()})
    c->Canvas.emplace_back(MakeViewCanvas(i++, camera));

  // The meadow every view shows.
  SceneObject* meadow = MakeObject({.name = "Meadow", .position = {kMeadowCentre.x, kMeadowCentre.y, 10},
                                    .sprite = "Levels/Level37/meadow", .sortingLayer = "Background"});
  auto* window = meadow->AddComponent<Level37MeadowWindow>();
  window->view = c->Camera1;
  window->picture = meadow->GetComponent<engine::SpriteRenderer>()->GetSprite();
  window->centre = kMeadowCentre;
  window->Refresh();
  MakeObject({.name = "Ground", .position = {kMeadow.x, kGroundTop - 1, 0}, .layer = "Ground", .collider = Fit::Box,
              .colliderSize = {16, 2}, .body = Body::Static});
  // Out of every view's sight, so a fruit that rolls far stays on the grass.
  for (float side : {-1.0f, 1.0f})
    MakeObject({.name = "Fence", .position = {kMeadow.x + side * 7.6f, kGroundTop + 2, 0}, .layer = "Ground",
                .collider = Fit::Box, .colliderSize = {0.4f, 6}, .body = Body::Static});
  MakeObject({.name = "leftBottom", .position = {kLeftBottom.x, kLeftBottom.y, 0}});
  MakeObject({.name = "rightTop", .position = {kRightTop.x, kRightTop.y, 0}});

  // Items[0] and Items[1] carry the two tags the kind swap trades; the orange goes with the apples.
  c->Items.emplace_back(MakeFruit("Apple", "Objects/apple", "apple"));
  c->Items.emplace_back(MakeFruit("Pear", "Levels/Level37/pear", "pear"));
  c->Items.emplace_back(MakeFruit("Orange", "Levels/Level37/orange", "apple"));

  // The "?" over every view at the start, and the shade behind it (the dark of the reveal too).
  c->QuestionMarkBackGround =
      MakeObject({.name = "QuestionMarkBackGround", .position = {kViewCentre.x, kViewCentre.y, -1}, .scale = kCover,
                  .sprite = "Effects/white_square", .order = Level37Controller::OverlayOrder,
                  .color = Color::Hex(0x6B5B7B), .active = false})
          ->GetComponent<engine::SpriteRenderer>();
  SceneObject* mark = engine::CreateObject("QuestionMark");
  mark->transform().SetPosition({kViewCentre.x, kViewCentre.y, -2});
  auto* label = mark->AddComponent<engine::TextLabel>("?", 300);
  label->SetBold(true);
  label->SetColor(Color::Hex(0xFFF8EC));
  label->SetShadow(Color::Hex(0x3A2E45, 0.9f), {0.08f, -0.1f});
  label->SetSortingOrder(Level37Controller::RevealedOrder + 10);
  mark->SetActive(false);
  c->QuestionMark = label;

  // The tints of the reveal: clear until then.
  for (auto* tint : {&c->Ok, &c->NotOk})
    *tint = MakeObject({.name = tint == &c->Ok ? "Ok" : "NotOk", .position = {kViewCentre.x, kViewCentre.y, -1},
                        .scale = kCover, .sprite = "Effects/white_square", .order = Level37Controller::TintOrder,
                        .color = Color::Clear()})
                ->GetComponent<engine::SpriteRenderer>();

  c->BlockCanvas1 = MakeTimerBar(1, true, false);
  c->BlockCanvas2 = MakeTimerBar(2, false, false);
  c->BlockCanvas3 = MakeTimerBar(3, true, true);
  c->BlockCanvas4 = MakeTimerBar(4, false, true);
}

}  // namespace

void RegisterLevel37(engine::Engine& engine) { engine.RegisterScene("Level37", BuildScene); }

}  // namespace game
