// The scene "Menu": the day sky, the logo and three buttons, the cat on the grass, the sun in
// the corner, and the hidden pieces of the introduction (the dog on his cloud, his clouds, the
// black bars, the points the camera and the dog travel to).
#include "engine/core/world.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/render/sprite_renderer.h"
#include "game/Controllers/AnimationController.h"
#include "game/CutScenes/Menu/Menu.h"
#include "game/CutScenes/Menu/MenuActors.h"
#include "game/CutScenes/Menu/MenuScenes.h"
#include "game/CutScenes/Menu/SceneKit.h"
#include "game/Levels/Kit/SceneFrame.h"
#include "game/Models/FocusOnOff.h"
#include "game/Models/SoundManager.h"

namespace game {

using namespace scenekit;
using engine::SpriteRenderer;
using engine::Sprites;

namespace {

constexpr float kGroundTop = -3.6f;

// Sorting orders, back to front.
constexpr int kSunOrder = 4;
constexpr int kElephantOrder = 6;
constexpr int kLogoOrder = 10;
constexpr int kCatOrder = 15;
constexpr int kButtonOrder = 20;
constexpr int kDogOrder = 30;
constexpr int kThrownOrder = 32;
constexpr int kStarOrder = 36;

SceneObject* Hidden(SceneObject* o) {
  o->SetActive(false);
  return o;
}

SceneObject* Point(const char* name, Vec3 p) {
  SceneObject* o = engine::CreateObject(name);
  o->transform().SetPosition(p);
  return o;
}

SceneObject* Button(const char* name, const char* sprite, Vec3 p, float radius) {
  SpriteRenderer* s = MakeSprite(name, sprite, p, kButtonOrder);
  s->sceneObject().AddComponent<engine::CircleCollider2D>()->SetRadius(radius);
  return &s->sceneObject();
}

}  // namespace

void BuildMenuScene() {
  // The services that outlive every scene: made once, found again on later visits.
  if (!SoundManager::Instance) engine::Instantiate("SoundManager", {0, 0, 0});
  SceneObject* focus = nullptr;
  if (FocusOnOff* f = engine::FindObjectOfType<FocusOnOff>(true)) {
    focus = &f->sceneObject();
  } else {
    focus = engine::CreateObject("FocusOnOff");
    focus->AddComponent<FocusOnOff>();
  }

  SceneFrame borders = MakeSceneFrame();
  MakeDayScenery(kGroundTop);
  MakeSceneryClouds();

  auto* menu = engine::CreateObject("Menu")->AddComponent<Menu>();
  menu->FocusOnOff = focus;
  menu->LeftBorder = borders.left;
  menu->RightBorder = borders.right;
  menu->TopBorder = borders.top;
  menu->BottomBorder = borders.bottom;

  SpriteRenderer* logo = MakeSprite("Logo", "Menu/logo", {0, 2.7f, 1}, kLogoOrder);
  menu->MossbrookLogo = logo;
  menu->PlayButton = Button("PlayButton", "Menu/button_play", {0, -0.75f, -1}, 1.05f);
  menu->SettingsButton = Button("SettingsButton", "Menu/button_settings", {-2.65f, -1.2f, -1}, 0.6f);
  menu->CreditButton = Button("CreditButton", "Menu/button_credits", {2.65f, -1.2f, -1}, 0.6f);

  // The cat sits on the grass, looking right (mirrored: the introduction flips it five times and
  // it runs off facing the way it goes).
  SpriteRenderer* cat = MakeSprite("Cat", "Characters/cat_idle/00", {-5.7f, kGroundTop + 0.84f, 0}, kCatOrder);
  SetMirrored(&cat->sceneObject(), true);
  cat->sceneObject().AddComponent<engine::BoxCollider2D>()->SetSize({1.5f, 1.7f});
  auto* idle = cat->sceneObject().AddComponent<MenuCatController>();
  idle->PlayerRenderer = cat;
  idle->Sprites = Sprites::Frames("Characters/cat_idle");
  idle->IdleSprite = Sprites::Get("Characters/cat_idle/00");
  auto* run = cat->sceneObject().AddComponent<AnimationController>();
  run->PlayerRenderer = cat;
  run->Sprites = Sprites::Frames("Characters/cat_run");
  run->FrameSeconds = 0.09f;
  run->Loop = true;
  run->SetEnabled(false);
  menu->Cat = cat;

  // The sun: copied into the scene on a fresh progress and once world 6 is done.
  SpriteRenderer* sun = MakeSprite("Sun", "Menu/sun", {6.55f, 2.75f, 2}, kSunOrder);
  sun->transform().SetLocalScale({0.8f, 0.8f, 1});
  sun->sceneObject().AddComponent<engine::CircleCollider2D>()->SetRadius(1.2f);
  sun->sceneObject().GetComponent<engine::CircleCollider2D>()->SetTrigger(true);
  sun->sceneObject().AddComponent<engine::Rigidbody2D>()->SetBodyType(engine::RigidbodyType2D::Kinematic);
  auto* sunAnim = sun->sceneObject().AddComponent<MenuSunController>();
  sunAnim->Sprites = Sprites::Frames("Menu/sun_anim");
  sunAnim->Loop = true;
  sunAnim->FrameSeconds = 1;
  sunAnim->HurtSprite = Sprites::Get("Menu/sun_hurt");
  SpriteRenderer* star = MakeSprite("Star", "Menu/star_small", {0, 0, 0}, kStarOrder);
  star->SetAlpha(0);
  sunAnim->StarTemplate = Hidden(&star->sceneObject());
  menu->SunTemplate = Hidden(&sun->sceneObject());

  // The elephant strolls across on a little cloud of its own.
  SpriteRenderer* elephant = MakeSprite("Elephant", "Characters/elephant_walk/00", {-15, -15, 3}, kElephantOrder);
  elephant->transform().SetLocalScale({0.8f, 0.8f, 1});
  elephant->sceneObject().AddComponent<engine::BoxCollider2D>()->SetSize({2.5f, 1.9f});
  auto* walk = elephant->sceneObject().AddComponent<SelfAnimation>();
  walk->Sprites = Sprites::Frames("Characters/elephant_walk");
  walk->FrameSeconds = 0.22f;
  walk->Loop = true;
  SpriteRenderer* seat = MakeSprite("ElephantCloud", "Menu/cloud_1", {0, -1.05f, 0.1f}, kElephantOrder - 1,
                                    &elephant->sceneObject());
  seat->transform().SetLocalScale({0.95f, 0.7f, 1});
  menu->ElephantTemplate = Hidden(&elephant->sceneObject());

  // The introduction's pieces.
  SpriteRenderer* bar = MakeSprite("BlackBar", "Menu/black_bar", {0, 0, 0}, 0);
  // Wider than the widest phone.
  bar->transform().SetLocalScale({1.6f, 1, 1});
  bar->SetSortingLayer("UI");
  bar->SetSortingOrder(800);
  menu->BlackBarTemplate = Hidden(&bar->sceneObject());

  SpriteRenderer* dog = MakeSprite("DogCloud", "Characters/dog_cloud", {0, 0, 0}, kDogOrder);
  auto* dogAnim = dog->sceneObject().AddComponent<MenuDogController>();
  dogAnim->Sprites = Sprites::Frames("Characters/dog_cloud_throw");
  dogAnim->NormalSprite = Sprites::Get("Characters/dog_cloud");
  Point("DogHandPosition", {0, 0, 0})->transform().SetParent(&dog->transform(), false);
  dog->transform().Find("DogHandPosition")->SetLocalPosition({0.6f, 0.3f, 0});
  for (const char* c : {"Menu/cloud_1", "Menu/cloud_2", "Menu/cloud_3"}) {
    SpriteRenderer* cloud = MakeSprite("ThrownCloud", c, {0, 0, 0}, kThrownOrder);
    cloud->transform().SetLocalScale({0.6f, 0.6f, 1});
    cloud->sceneObject().SetLayer(MenuSunController::CloudsLayer);
    auto* box = cloud->sceneObject().AddComponent<engine::BoxCollider2D>();
    box->SetSize(cloud->LocalSize() * 0.8f);
    box->SetTrigger(true);
    dogAnim->Clouds.push_back(Hidden(&cloud->sceneObject()));
  }
  menu->DogCloudTemplate = Hidden(&dog->sceneObject());
  // The dog flies in from the left at the sun's height and throws from ten units before it.
  menu->DogCloudInitialPosition = Point("DogCloudInitialPosition", {-13.5f, 2.05f, -2});
  menu->DogTranslationPoint = Point("DogTranslationPoint", {-3.45f, 2.05f, -2});
  // Low enough that the cat still peeks up between the black bars.
  menu->CameraTranslationPoint = Point("CameraTranslationPoint", {1.2f, 0.3f, -10});
}

}  // namespace game
