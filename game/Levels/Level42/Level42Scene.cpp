/*
 * Builds the level in code: two ball templates and a scene function that lays out the backdrop,
 * cat, dog and hint. Positions come from the layout constants in world units, while collider sizes
 * are divided by the object's scale because they are given in its local units. BuildScene makes
 * the controller first, then the cat and the dog, and stores both components on the controller,
 * which reaches them through those references. The hint comes last, since it needs the controller
 * and the cat.
 */
#include "game/Levels/Level42/Level42Scene.h"

#include <string>

#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "game/CutScenes/CoverView.h"
#include "game/CutScenes/DeepSoil.h"
#include "game/Controllers/TiltSensors.h"
#include "game/Levels/Kit/MiniGameScene.h"
#include "game/Levels/Kit/ObjectDef.h"
#include "game/Levels/Level42/Ball42Controller.h"
#include "game/Levels/Level42/Hint42.h"
#include "game/Levels/Level42/Level42Controller.h"
#include "game/Levels/Level42/Level42Layout.h"
#include "game/Levels/Level42/Player42Controller.h"
#include "game/Levels/Level42/Throw42Controller.h"

namespace game {
namespace {

using engine::SceneObject;
using engine::Vec3;
namespace layout = level42;

// Higher orders draw in front: a ball (60) passes over the cat (40) and the dog (30), and the hint
// (80) covers them all.
constexpr int kCatOrder = 40, kDogOrder = 30, kBallOrder = 60, kHintOrder = 80;
// The view is 1.3 times the usual one; backdrops are held that much larger.
constexpr float kViewScale = layout::kDesignHeight / 10;
// 2.4 x 1.3 = 3.12 units. BuildMeadow uses it to set the strip's top edge on kGroundY and to start
// the soil near its foot.
constexpr float kGroundStripHeight = 2.4f * kViewScale;
// The dog's raised paw on the flipped picture (he throws to the left).
constexpr Vec3 kPaw{-0.6f * layout::kDogScale, 0.35f * layout::kDogScale, 0};

SceneObject* Ball(const char* name, const char* sprite, const char* layer) {
  // Local size that the scale turns back into the wanted radius: 2 x 0.3 / 0.9 = 0.667, and 0.667
  // x 0.9 = 0.6 units across.
  const float size = 2 * layout::kBallRadius / layout::kBallScale;
  // Kinematic, so the flight tweens move it and gravity does not; a trigger, so contacts are
  // reported without pushing the cat.
  SceneObject* o = MakeObject({.name = name, .scale = {layout::kBallScale, layout::kBallScale, 1}, .sprite = sprite,
                               .order = kBallOrder, .layer = layer, .collider = Fit::Circle, .trigger = true,
                               .colliderSize = {size, size}, .body = Body::Kinematic});
  // Compared as std::string because == on two char pointers would compare addresses, not text.
  o->AddComponent<Ball42Controller>()->IsPoison = std::string(layer) == "Bad";
  return o;
}

SceneObject* Apple() { return Ball("Apple", "Objects/apple", "Goal"); }
SceneObject* Poison() { return Ball("Poison", "Objects/poison", "Bad"); }

void BuildMeadow() {
  SceneObject* sky = MakeObject({.name = "Sky", .position = {0, 0, 20}, .scale = {kViewScale, kViewScale, 1},
                                 .sprite = "Backgrounds/sky", .sortingLayer = "Background", .order = -100});
  sky->AddComponent<CoverView>()->size = {18, 10};
  struct Cloud {
    const char* sprite;
    Vec3 at;
    float scale;
  };
  for (const Cloud& cloud : {Cloud{"Menu/cloud_1", {-8, 4.6f, 15}, 0.7f}, Cloud{"Menu/cloud_3", {-1.5f, 3.2f, 15}, 0.55f},
                             Cloud{"Menu/cloud_2", {9.5f, 4.8f, 15}, 0.6f}, Cloud{"Menu/cloud_3", {13.5f, 1.5f, 15}, 0.5f},
                             Cloud{"Menu/cloud_2", {-13.5f, 2, 15}, 0.5f}}) {
    MakeObject({.name = "Cloud", .position = cloud.at, .scale = {cloud.scale, cloud.scale, 1}, .sprite = cloud.sprite,
                .sortingLayer = "Background", .order = -95, .color = {1, 1, 1, 0.9f}});
  }
  // Three copies 26 units apart carry the hills and ground past the sides of a view wider than the
  // design width of about 23.1.
  for (float x : {-26.f, 0.f, 26.f}) {
    MakeObject({.name = "Hills", .position = {x, layout::kGroundY + 1.6f, 19}, .scale = {kViewScale, kViewScale, 1},
                .sprite = "Backgrounds/hills", .sortingLayer = "Background", .order = -90});
    // The position is the picture's centre: -5 - 3.12 / 2 = -6.56 puts the upper edge at -5, the
    // line the cat sits on.
    MakeObject({.name = "Meadow", .position = {x, layout::kGroundY - kGroundStripHeight / 2, 18},
                .scale = {kViewScale, kViewScale, 1}, .sprite = "Backgrounds/ground", .sortingLayer = "Background",
                .order = -80});
  }
  // Starts 0.2 above the strip's lower edge (-8.12 + 0.2 = -7.92) and draws behind it, -85 against
  // -80, so no gap shows between the two.
  MakeDeepSoil(nullptr, {.top = layout::kGroundY - kGroundStripHeight + 0.2f, .halfWidth = 40, .z = 18, .order = -85});
}

void BuildHint(Level42Controller* c, Player42Controller* cat) {
  // The finger of the touch help, or the mouse on a desktop, holding down beside the cat.
  const std::string frames = tilt::SimulatedDevice() ? "Icons/mouse" : "Icons/tap";
  SceneObject* hint = MakeObject({.name = "HoldHint", .position = {layout::kCatX + 3.2f, layout::kMouthY + 0.6f, 0},
                                  .scale = {1.3f, 1.3f, 1}, .sprite = "UI/button_round", .order = kHintOrder});
  // A child of the plate, so it is hidden along with it, and one order higher to draw on top.
  SceneObject* finger = MakeObject({.name = "Hold", .parent = hint, .position = {0, 0.02f, 0}, .scale = {0.62f, 0.62f, 1},
                                    .sprite = frames + "/00", .order = kHintOrder + 1});
  auto* teach = hint->AddComponent<Hint42>();
  // Hint42 starts to fade on its first update if either the level or the cat is null, so both must
  // be set here.
  teach->Level = c;
  teach->Cat = cat;
  teach->Plate = hint->GetComponent<engine::SpriteRenderer>();
  teach->Finger = finger->GetComponent<engine::SpriteRenderer>();
  // Frame 00 is also the sprite the finger starts with, which matches Hint42's initial state of
  // not pressed.
  teach->FingerUp = engine::Sprites::Get(frames + "/00");
  teach->FingerDown = engine::Sprites::Get(frames + "/01");
}

void BuildScene() {
  auto scene = MakeMiniGameScene<Level42Controller>(
      {.background = engine::Color::Hex(0x8FD3F4), .design = {layout::kDesignWidth, layout::kDesignHeight}});
  Level42Controller* c = scene.controller;
  BuildMeadow();

  // The cat's trigger is its mouth.
  const float catY = layout::kGroundY + layout::kCatHalfHeight;
  // The origin is the picture's centre, so the trigger is shifted down to the mouth. In local
  // units it is 2 x 0.35 / 2 = 0.35 across and offset by -0.28 / 2 = -0.14.
  SceneObject* cat = MakeObject({.name = "Cat", .position = {layout::kCatX, catY, 0},
                                 .scale = {layout::kCatScale, layout::kCatScale, 1}, .sprite = "Characters/cat",
                                 .order = kCatOrder, .layer = "Player", .collider = Fit::Circle, .trigger = true,
                                 .colliderSize = {2 * layout::kMouthRadius / layout::kCatScale,
                                                  2 * layout::kMouthRadius / layout::kCatScale},
                                 .colliderOffset = {0, -layout::kMouthBelowCentre / layout::kCatScale}});
  auto* player = cat->AddComponent<Player42Controller>();
  player->_eatSprite = engine::Sprites::Get("Levels/Level42/cat_eat");
  player->_sitSprite = engine::Sprites::Get("Characters/cat");
  // Not divided by the scale: MouthPosition adds it to a world position, giving -3.28 - 0.28 =
  // -3.56, the same height as kMouthY.
  player->MouthOffset = {0, -layout::kMouthBelowCentre, 0};
  c->Player42Controller = player;

  SceneObject* dog = MakeObject({.name = "Dog", .position = {layout::kDogX, layout::kDogY, 0},
                                 .scale = {layout::kDogScale, layout::kDogScale, 1}, .sprite = "Characters/dog_cloud",
                                 .order = kDogOrder});
  dog->GetComponent<engine::SpriteRenderer>()->SetFlipX(true);
  // The hand has no parent, so kPaw already includes the dog's scale: it stands at (5.72, -1.745).
  SceneObject* hand = MakeObject({.name = "ThrowPosition", .position = Vec3{layout::kDogX, layout::kDogY, 0} + kPaw});
  auto* thrower = dog->AddComponent<Throw42Controller>();
  thrower->ThrowPosition = hand;
  thrower->SpriteThrows = {engine::Sprites::Get("Characters/dog_cloud_throw/01"),
                           engine::Sprites::Get("Characters/dog_cloud_throw/02")};
  thrower->Ball = kLevel42AppleTemplate;
  thrower->Poison = kLevel42PoisonTemplate;
  c->Throw42Controller = thrower;
  BuildHint(c, player);
}

}  // namespace

// The template paths must be the ones BuildScene gives the thrower, whose pools are set up with
// them.
void RegisterLevel42(engine::Engine& engine) {
  engine.RegisterTemplate(kLevel42AppleTemplate, Apple);
  engine.RegisterTemplate(kLevel42PoisonTemplate, Poison);
  engine.RegisterScene("Level42", BuildScene);
}

}  // namespace game
