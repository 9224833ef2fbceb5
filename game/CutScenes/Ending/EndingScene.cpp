// The scene "Ending2": a grey sky over the hills, the sun hidden behind a big cloud, the dog
// sitting sadly on the right, the cat walking in from the left with a star.
#include "game/CutScenes/Ending/EndingScene.h"

#include "engine/audio/audio_clip.h"
#include "engine/core/world.h"
#include "engine/physics/collider2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_label.h"
#include "game/CutScenes/Ending/Ending.h"
#include "game/CutScenes/Menu/SceneKit.h"
#include "game/Levels/Kit/SceneFrame.h"
#include "game/CutScenes/Tutorial/ContinueCue.h"

namespace game {

using namespace scenekit;
using engine::SpriteRenderer;
using engine::Sprites;

namespace {

constexpr float kGroundTop = -3.6f;

}  // namespace

void BuildEndingScene() {
  MakeSceneFrame();
  // The clear sky waits behind the grey one.
  MakeDayScenery(kGroundTop);

  auto* ending = engine::CreateObject("Ending")->AddComponent<Ending>();
  // Its own tune, so the hub's music gives way when the last world is done.
  ending->EndingClip = engine::AudioClips::Get("MusicEnding");

  SpriteRenderer* cloudy = MakeSprite("Background", "Ending/cloudy", {0, 0, 19.5f}, -95);
  cloudy->SetSortingLayer("Background");
  cloudy->transform().SetLocalScale({1.5f, 1.5f, 1});
  cloudy->SetColor({0.78f, 0.8f, 0.88f, 1});
  ending->Background = cloudy;

  SpriteRenderer* sun = MakeSprite("Sun", "Menu/sun", {6.6f, 1.45f, 19.4f}, -94);
  sun->SetSortingLayer("Background");
  sun->transform().SetLocalScale({0.8f, 0.8f, 1});
  sun->SetAlpha(0);
  ending->Sun = sun;
  SpriteRenderer* cloud = MakeSprite("Cloud", "Ending/cloud_big", {6.3f, 1.3f, 19.3f}, -93);
  cloud->SetSortingLayer("Background");
  ending->Cloud = cloud;

  // The dog waits on the grass, glum under the clouds.
  SpriteRenderer* dogSprite = MakeSprite("Dog", "Characters/dog_sad", {3.6f, kGroundTop + 0.84f, 0}, 20);
  auto* dog = dogSprite->sceneObject().AddComponent<DogEnding>();
  dog->Sprites = {Sprites::Get("Characters/dog"), Sprites::Get("Characters/dog_happy"),
                  Sprites::Get("Characters/dog_happy")};
  dog->Laughing = Sprites::Frames("Characters/dog_laugh");
  dog->FrameSeconds = 0.4f;
  ending->Dog = dog;

  // The cat walks in from off the left edge.
  SpriteRenderer* catSprite = MakeSprite("Cat", "Characters/cat_walk/00", {-11, kGroundTop + 0.72f, 0}, 22);
  auto* cat = catSprite->sceneObject().AddComponent<CatEnding>();
  cat->Sprites = Sprites::Frames("Characters/cat_walk");
  cat->Loop = true;
  cat->FrameSeconds = 0.16f;
  cat->StartAnimation = true;
  cat->Idle = Sprites::Get("Characters/cat_side");
  cat->SpriteLaughing = Sprites::Frames("Characters/cat_laugh");
  // Behind the dog at the end of its jump: a big star rising over him.
  SpriteRenderer* star = MakeSprite("Star", "UI/star_big", {0.35f, 0.55f, 0.1f}, 18, &catSprite->sceneObject());
  star->transform().SetLocalScale({0.3f, 0.3f, 1});
  star->SetAlpha(0);
  star->sceneObject().SetActive(false);
  cat->Star = &star->sceneObject();
  ending->Cat = cat;

  SpriteRenderer* logo = MakeSprite("Mossbrook", "Ending/studio_logo", {0.3f, 0.75f, 0}, 30);
  logo->transform().SetLocalScale({0.85f, 0.85f, 1});
  logo->SetAlpha(0);
  ending->Mossbrook = logo;

  engine::TextLabel* line = MakeLabel("ClosingLabel", "Thank you for playing!", {0, 3.3f, 0}, 64, Color::White());
  line->SetShadow(kInk, {0.05f, -0.06f});
  line->SetAlpha(0);
  line->SetSortingOrder(40);
  ending->ClosingLabel = line;

  SpriteRenderer* skip = MakeSprite("Skip", "UI/skip_button", {7.75f, -3.85f, -1}, 50);
  skip->SetAlpha(0);
  skip->sceneObject().AddComponent<engine::BoxCollider2D>()->SetSize({1.1f, 1.1f});
  ending->Skip = skip;
  // Where the skip button was: by the end of the story it has faded away.
  ending->ContinueHint = MakeContinueCue(50);
}

}  // namespace game
