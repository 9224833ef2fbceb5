#include "game/Levels/Level53/Level53Scene.h"

#include <string>

#include "engine/physics/rigidbody2d.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_label.h"
#include "game/CutScenes/CoverView.h"
#include "game/Levels/Kit/MiniGameScene.h"
#include "game/Levels/Kit/ObjectDef.h"
#include "game/Levels/Level18/Level18Bar.h"
#include "game/Levels/Level53/Level53Controller.h"
#include "game/Levels/Level53/Walk53Controller.h"

namespace game {
namespace {

using engine::SceneObject;
using engine::TextLabel;

// Animals at 10; the bar under the cover; the question over it; count labels over everything
// once the cover has lifted.
constexpr int kAnimalOrder = 10, kTrackOrder = 20, kFillOrder = 21, kEyesOrder = 22, kCoverOrder = 50,
              kQuestionOrder = 60, kButtonOrder = 61, kLabelOrder = 70;
// Below the top edge: the bar's middle, and the top of the walking area.
constexpr float kBarBelowTop = 0.62f;
constexpr float kTopBelowTop = 1.3f;
constexpr float kBarLength = 1000;  // hundredths of a unit (the fill is one pixel wide)
constexpr float kBarHeightScale = 12;
constexpr float kCoverScale = 115;  // the 16 px square over the whole 16:9 view; wider views widen it
constexpr int kButtons = 9;
constexpr float kButtonPitch = 1.62f;
constexpr float kButtonY = -2.7f;
constexpr float kButtonSize = 1.28f;
const engine::Color kInk = engine::Color::Hex(0x3A2E45);

// Big enough to tell apart at a glance across the lawn; the elephant stays the biggest.
constexpr float kSmallScale = 1.35f, kBigScale = 1.2f;

constexpr const char* kCat = "Levels/Level53/Cat";
constexpr const char* kDog = "Levels/Level53/Dog";
constexpr const char* kElephant = "Levels/Level53/Elephant";

SceneObject* BuildAnimal(const char* name, const char* frames, engine::Vec2 box, float scale) {
  const std::string first = std::string(frames) + "/00";
  SceneObject* o = MakeObject({.name = name, .scale = {scale, scale, 1}, .sprite = first, .order = kAnimalOrder, .layer = "Object",
                               .collider = Fit::Box, .colliderSize = box, .body = Body::Dynamic, .gravityScale = 0});
  if (auto* body = o->GetComponent<engine::Rigidbody2D>()) {
    body->SetFreezeRotation(true);  // it turns only to face its heading
  }
  auto* walk = o->AddComponent<Walk53Controller>();
  walk->Sprites = engine::Sprites::Frames(frames);
  walk->Loop = true;
  walk->FrameSeconds = 0.16f;
  walk->StartAnimation = true;
  walk->RandomStartSprite = true;
  walk->RandomStartDeltaTime = true;
  return o;
}

SceneObject* Question(const char* name, const char* sprite, float scale, float halfWidth) {
  SceneObject* picture = MakeObject({.name = name, .position = {0, 1.0f, 0}, .scale = {scale, scale, 1},
                                     .sprite = sprite, .order = kQuestionOrder, .active = false});
  // "How many?" without words: a question mark beside the animal.
  SceneObject* mark = MakeObject({.name = "Mark", .parent = picture, .position = {(halfWidth * scale + 0.45f) / scale, 0.35f, 0}});
  auto* label = mark->AddComponent<TextLabel>("?", 110 / scale);
  label->SetColor({1, 1, 1, 0});
  label->SetShadow(engine::Color::Hex(0x3A2E45, 0.9f), {0.04f, -0.06f});
  label->SetSortingOrder(kQuestionOrder + 1);
  return picture;
}

SceneObject* Button(int number, float x) {
  // The name and the collider sit on the holder, so a tap on the number or the face reads the
  // same; the face is tinted in the asked kind's colour when the buttons come up.
  SceneObject* holder = MakeObject({.name = std::to_string(number), .position = {x, kButtonY, 0},
                                    .collider = Fit::Box, .colliderSize = {kButtonSize, kButtonSize}, .active = false});
  MakeObject({.name = "Face", .parent = holder, .sprite = "UI/button_round", .order = kButtonOrder,
              .color = {1, 1, 1, 0}});
  SceneObject* text = MakeObject({.name = "Label", .parent = holder, .position = {0, 0.04f, 0}});
  auto* label = text->AddComponent<TextLabel>(std::to_string(number), 80);
  label->SetColor({1, 1, 1, 0});
  label->SetShadow(engine::Color::Hex(0x3A2E45, 0.8f), {0.03f, -0.05f});
  label->SetSortingOrder(kButtonOrder + 1);
  return holder;
}

void BuildScene() {
  auto scene = MakeMiniGameScene<Level53Controller>({.background = engine::Color::Hex(0x7BCB4C)});
  Level53Controller* c = scene.controller;
  SceneObject* top = scene.frame.top;

  SceneObject* lawn = MakeObject({.name = "Lawn", .position = {0, 0, 10}, .sprite = "Levels/Level08/lawn",
                                  .sortingLayer = "Background"});
  lawn->AddComponent<CoverView>()->size = {18, 10};

  // The bar, the eyes and the top of the walking area ride on the top edge, whatever the
  // screen's shape.
  c->Top = MakeObject({.name = "Top", .parent = top, .position = {0, -kTopBelowTop, 0}});
  SceneObject* track = Level18Bar::MakeTrack("TimeTrack", kTrackOrder);
  track->transform().SetParent(&top->transform(), false);
  c->Time = MakeObject({.name = "Time", .parent = top, .position = {0, -kBarBelowTop, 0},
                        .scale = {kBarLength, kBarHeightScale, 0}, .sprite = "Levels/Level18/bar", .order = kFillOrder,
                        .color = engine::Color::Hex(0xFFC83D)});
  Level18Bar::LayTrack(track, c->Time.Get());
  const float barEnd = kBarLength * Level18Bar::FillPixelWidth / 2 + Level18Bar::CapWidth;
  c->Eyes = MakeObject({.name = "Eyes", .parent = top, .position = {-(barEnd + 0.95f), -kBarBelowTop, 0},
                        .sprite = "Levels/Level53/eyes", .order = kEyesOrder});

  c->UnderCover = {lawn, track, c->Time, c->Eyes};

  // Black over the whole view on every shape, clear until the viewing time is over.
  c->BlackBackgroundResult = MakeObject({.name = "BlackBackgroundResult", .position = {0, 0, -1},
                                         .scale = {kCoverScale, kCoverScale, 1}, .sprite = "Effects/white_square",
                                         .order = kCoverOrder, .color = {0, 0, 0, 0}, .active = false});
  c->BlackBackgroundResult->AddComponent<CoverView>()->size = {0.16f, 0.16f};

  c->CatResult = Question("CatResult", "Characters/cat", 1.6f, 0.8f);
  c->DogResult = Question("DogResult", "Characters/dog", 1.6f, 0.85f);
  c->ElephantResult = Question("ElephantResult", "Characters/elephant", 1.4f, 1.3f);

  for (int i = 0; i < kButtons; ++i)
    c->Buttons.emplace_back(Button(i + 1, (static_cast<float>(i) - (kButtons - 1) / 2.0f) * kButtonPitch));

  c->CatTemplate = kCat;
  c->DogTemplate = kDog;
  c->ElephantTemplate = kElephant;

  // Drawn at 5.5 times its font size, so the 12 it grows to reads clearly on an animal.
  SceneObject* value = MakeObject({.name = "UnitValue", .scale = {5.5f, 5.5f, 1}, .active = false});
  auto* label = value->AddComponent<TextLabel>("", 12);
  label->SetColor(engine::Color::White());
  label->SetShadow(kInk, {0.012f, -0.016f});
  label->SetSortingOrder(kLabelOrder);
  c->UnitValue = value;
}

}  // namespace

void RegisterLevel53(engine::Engine& engine) {
  engine.RegisterTemplate(kCat, [] { return BuildAnimal("Cat", "Levels/Level53/cat_walk", {0.9f, 1.05f}, kSmallScale); });
  engine.RegisterTemplate(kDog, [] { return BuildAnimal("Dog", "Levels/Level53/dog_walk", {0.9f, 1.05f}, kSmallScale); });
  engine.RegisterTemplate(kElephant,
                          [] { return BuildAnimal("Elephant", "Levels/Level53/elephant_walk", {1.48f, 1.55f}, kBigScale); });
  engine.RegisterScene("Level53", BuildScene);
}

}  // namespace game
