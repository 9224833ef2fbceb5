// The scene of "Balance?": a meadow split by a dirt path, a herd of chicks in each half, the
// three signs down the path between two timer bars.
#include "game/Levels/Level35/Level35Scene.h"

#include "engine/physics/rigidbody2d.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_label.h"
#include "game/Controllers/AnimationController.h"
#include "game/CutScenes/CoverView.h"
#include "game/Levels/Kit/MiniGameScene.h"
#include "game/Levels/Kit/ObjectDef.h"
#include "game/Levels/Level35/Level35Controller.h"
#include "game/Levels/Level35/Unit35Controller.h"

namespace game {
namespace {

using engine::SceneObject;
using engine::TextLabel;

constexpr float kMiddle = 1.7f;       // half the width of the path the signs stand on
constexpr float kBarX = 1.38f;        // the timer bars, just inside the path's edges
constexpr float kBarBottom = -3.5f;
constexpr float kBarHeight = 7;
constexpr float kSignSize = 1.7f;     // the square a sign answers taps on, whatever its scale
constexpr float kSignFont = 170;
constexpr const char* kUnitTemplate = "Levels/Level35/Unit";
const engine::Color kInk = engine::Color::Hex(0x3A2E45);

TextLabel* Label(SceneObject* o, const std::string& text, float size, engine::Color color, const char* layer, int order) {
  auto* label = o->AddComponent<TextLabel>(text, size);
  label->SetColor(color);
  label->SetShadow(engine::Color::Hex(0x3A2E45, 0.9f), {0.05f, -0.07f});
  label->SetSortingLayer(layer);
  label->SetSortingOrder(order);
  return label;
}

// The sign's name and collider sit on an unscaled holder, so it takes taps from the first
// frame, while its glyph is still growing from nothing (and the physics never sees a shape
// without area); the glyph is the child that fades, tints and scales.
TextLabel* Sign(const char* name, const char* glyph, float y, engine::Color color) {
  SceneObject* holder = MakeObject({.name = name, .position = {0, y, 0}, .collider = Fit::Box,
                                    .colliderSize = {kSignSize, kSignSize}});
  SceneObject* face = MakeObject({.name = std::string(name) + "Glyph", .parent = holder});
  return Label(face, glyph, kSignFont, color, "Foreground", 10);
}

SceneObject* TimerBar(const char* name, float x) {
  MakeObject({.name = std::string(name) + "Slot", .position = {x, kBarBottom + kBarHeight / 2, 1},
              .sprite = "Levels/Level35/timer_slot", .order = 4});
  // Pivot at the bottom: the bar drains downwards.
  SceneObject* bar = MakeObject({.name = name, .position = {x, kBarBottom, 0}});
  MakeObject({.name = std::string(name) + "Fill", .parent = bar, .position = {0, kBarHeight / 2, 0},
              .sprite = "Levels/Level35/timer_bar", .order = 5});
  return bar;
}

SceneObject* BuildUnit() {
  SceneObject* o = MakeObject({.name = "Unit", .sprite = "Levels/Level35/unit_walk/00", .order = 0, .layer = "Object",
                               .collider = Fit::Circle, .colliderSize = {0.72f, 0.72f}, .body = Body::Dynamic,
                               .gravityScale = 0});
  if (auto* body = o->GetComponent<engine::Rigidbody2D>()) {
    body->SetFreezeRotation(true);
    body->SetLinearDrag(10);  // a bump is a nudge, not a shove across the field
  }
  auto* walk = o->AddComponent<AnimationController>();
  walk->PlayerRenderer = o->GetComponent<engine::SpriteRenderer>();
  walk->Sprites = engine::Sprites::Frames("Levels/Level35/unit_walk");
  walk->Loop = true;
  walk->FrameSeconds = 0.16f;
  walk->RandomStartSprite = true;
  walk->RandomStartDeltaTime = true;
  o->AddComponent<Unit35Controller>();
  return o;
}

void BuildScene() {
  auto scene = MakeMiniGameScene<Level35Controller>({.background = engine::Color::Hex(0x7BCB4C)});
  Level35Controller* c = scene.controller;

  SceneObject* meadow = MakeObject({.name = "Meadow", .position = {0, 0, 10}, .sprite = "Levels/Level35/backdrop",
                                    .sortingLayer = "Background"});
  meadow->AddComponent<CoverView>()->size = {26, 15};

  c->MiddleLeftBorder = MakeObject({.name = "MiddleLeftBorder", .position = {-kMiddle, 0, 0}});
  c->MiddleRightBorder = MakeObject({.name = "MiddleRightBorder", .position = {kMiddle, 0, 0}});
  c->LeftCounter = TimerBar("LeftCounter", -kBarX);
  c->RightCounter = TimerBar("RightCounter", kBarX);

  // Colours in the scene are the signs' final colours; the left herd is counted in the colour
  // of "larger", the right one in that of "smaller".
  c->Inferior = Sign("inferior", "<", 2.5f, engine::Color::Hex(0x4AA8FF));
  c->Superior = Sign("superior", ">", 0, engine::Color::Hex(0xFFA63D));
  c->Equal = Sign("equal", "=", -2.5f, engine::Color::Hex(0x4CD07D));

  c->ResultLeft = Label(MakeObject({.name = "ResultLeft", .position = {-3.1f, 0, 0}}), "", 130,
                        engine::Color::White(), "Foreground", 20);
  c->ResultRight = Label(MakeObject({.name = "ResultRight", .position = {3.1f, 0, 0}}), "", 130,
                         engine::Color::White(), "Foreground", 20);

  c->Unit = kUnitTemplate;
  // Drawn four times its font size, so the size of 12 it grows to reads clearly on a chick.
  SceneObject* value = MakeObject({.name = "UnitValue", .scale = {4, 4, 1}, .active = false});
  Label(value, "", 12, engine::Color::White(), "Default", 1)->SetShadow(kInk, {0.012f, -0.016f});
  c->UnitValue = value;
}

}  // namespace

void RegisterLevel35(engine::Engine& engine) {
  engine.RegisterTemplate(kUnitTemplate, [] { return BuildUnit(); });
  engine.RegisterScene("Level35", BuildScene);
}

}  // namespace game
