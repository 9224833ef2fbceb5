/*
 * Runs the menu scene. CustomStart loads the saved data and books the elephant; touches are then
 * matched to objects by name and open another scene, count towards a hidden gesture or start the
 * introduction. The introduction is a chain of tween sequences, StartSequence to
 * SequenceIntroduction to StartCatSequence to DoCatSequence, where a callback in one starts the
 * next and the last leaves for the hub. These callbacks hold a Ref to the menu and test it first,
 * because they can come due after the menu is gone.
 */
#include "game/CutScenes/Menu/Menu.h"

#include "engine/core/random.h"
#include "engine/core/text_util.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/physics/collider2d.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "game/Controllers/AnimationController.h"
#include "game/CutScenes/Menu/MenuActors.h"
#include "game/CutScenes/Menu/SceneKit.h"
#include "game/Helpers/RandomHelper.h"
#include "game/Helpers/SceneObjectHelper.h"
#include "game/Models/GameDataHelper.h"
#include "game/Models/GameDataSettingsHelper.h"
#include "game/Models/SoundManager.h"

namespace game {

using engine::Ease;
using engine::Ref;
using engine::SpriteRenderer;
using engine::Tween;

namespace {

SceneObject* Copy(SceneObject* original, Vec3 position) {
  SceneObject* copy = engine::Engine::Get().Clone(*original, position, original->transform().Rotation());
  copy->SetActive(true);
  return copy;
}

// An unset marker counts as the origin, so a scene without it still runs.
Vec3 PositionOf(const Ref<SceneObject>& o) { return o ? o->transform().Position() : Vec3{}; }

// Mirrored through the x scale, so the whole object turns round.
void Flip(SpriteRenderer* s) {
  if (s) scenekit::FlipMirror(&s->sceneObject());
}

}  // namespace

// Compares names without regard to case, not identity, so two objects of the same name count as
// the same one; a null on either side gives no match.
bool Menu::Is(const SceneObject* touched, const SceneObject* own) const {
  return touched && own && engine::EqualsIgnoreCase(touched->Name(), own->Name());
}

void Menu::CustomStart() {
  KeepScreenAwake();
  if (FocusOnOff) engine::DontDestroyOnLoad(FocusOnOff.Get());
  _gameData = GameDataHelper::LoadFile();
  if (SoundManager* sm = SoundManager::Instance.Get()) sm->PlayIntro();
  CheckHasGyroscope();
  // The sun appears while the introduction is still to be played, and again once world 6 is among
  // the completed ones.
  if ((!_gameData.IntroductionPlayed() || _gameData.CompletedWorlds.Contains("6")) && SunTemplate)
    _sun = Copy(SunTemplate.Get(), SunTemplate->transform().Position());
  engine::StartRoutine(this, ElephantRoutine());
  SceneObjectHelper::LoadExplosionTemplate();
}

void Menu::CheckHasGyroscope() {
  if (SoundManager* sm = SoundManager::Instance.Get())
    sm->HasGyroscope = engine::Input::Sensors().Reading().hasGyroscope;
}

// ---------------------------------------------------------------- the elephant

engine::Routine Menu::ElephantRoutine() {
  co_await engine::WaitForSeconds(2);
  Ref<Menu> self = this;
  // Together with the wait above, the elephant comes some 5 to 17 seconds after the menu starts.
  Tween::DelayedCall(engine::Random().Range(3, 15), [self] {
    if (self) self->SpawnElephant();
  }).SetTarget(this);
}

Vec3 Menu::GetPosition(bool randomBool) {
  float x = randomBool ? PositionOf(LeftBorder).x - 4 : PositionOf(RightBorder).x + 4;
  float y = engine::Random().Range(PositionOf(BottomBorder).y + 4, PositionOf(TopBorder).y);
  float z = Elephant ? Elephant->transform().Position().z : 0;
  return {x, y, z};
}

void Menu::SpawnElephant() {
  // The delayed call can come due after play was pressed; no elephant may then walk into the
  // introduction.
  if (_sequenceIntroductionIsStarted || !ElephantTemplate) return;
  // Copied to a stopgap position first, because GetPosition takes its z from Elephant.
  Elephant = Copy(ElephantTemplate.Get(), {-15, -15, 0});
  bool side = RandomHelper::GetRandomBool();
  Elephant->transform().SetPosition(GetPosition(side));
  // The art faces right: entering from the left (side true) it walks as drawn.
  SpriteRenderer* sprite = Elephant->GetComponent<SpriteRenderer>();
  scenekit::SetMirrored(Elephant.Get(), !side);
  Ref<SpriteRenderer> s = sprite;
  auto flip = [s] { Flip(s.Get()); };
  SceneObject* e = Elephant.Get();
  // The targets alternate sides. Starting on the left it goes right, left, right, left, so four
  // flips bring it back to its first side and facing before the next loop; one lap takes 4 * (18 +
  // 2) = 80 seconds. Keep the number of crossings even.
  Vec3 a = GetPosition(!side), b = GetPosition(side), c = GetPosition(!side), d = GetPosition(side);
  // A steady stroll; the flip-book steps match a constant speed.
  Tween::Sequence()
      .Append(Tween::Move(e, a, 18).SetEase(Ease::Linear))
      .AppendCallback(flip)
      .AppendInterval(2)
      .Append(Tween::Move(e, b, 18).SetEase(Ease::Linear))
      .AppendCallback(flip)
      .AppendInterval(2)
      .Append(Tween::Move(e, c, 18).SetEase(Ease::Linear))
      .AppendCallback(flip)
      .AppendInterval(2)
      .Append(Tween::Move(e, d, 18).SetEase(Ease::Linear))
      .AppendCallback(flip)
      .AppendInterval(2)
      .SetLoops(99)
      .SetTarget(e);
}

// ---------------------------------------------------------------- touches

void Menu::HandleTouchBegin(int /*touchFingerId*/, Vec3 touchPosition) {
  SceneObject* go = GetObject(touchPosition);
  if (!go) return;
  if (Is(go, SettingsButton.Get())) {
    DisableButtons();
    SoundManager::PlayClick1();
    CreateTransition("Settings");
    return;
  }
  if (Is(go, CreditButton.Get())) {
    DisableButtons();
    SoundManager::PlayClick1();
    CreateTransition("Credit");
    return;
  }
  if (Cat && Is(go, &Cat->sceneObject())) {
    if (SoundManager* sm = SoundManager::Instance.Get()) {
      // The count is raised before the test, so the 22nd tap gives 22 > 21, flips the flag and
      // starts again from zero. Without a SoundManager the taps are not counted.
      if (++_catHit > CatTapsToFlipMenuButton - 1) {
        _catHit = 0;
        sm->HideMenuButton = !sm->HideMenuButton;
        SoundManager::PlayJump();
      }
    }
    return;
  }
  if (Elephant && Is(go, Elephant.Get())) {
    if (++_elephantHit > ElephantTapsToFlipAds - 1) {
      _elephantHit = 0;
      SoundManager::PlayCoin();
      if (SoundManager* sm = SoundManager::Instance.Get()) {
        // Saved before the flag is flipped, so file and flag get the same value; with the two
        // lines swapped the old value would be stored.
        GameDataSettingsHelper::SaveDisplayAds(!sm->DisplayAds);
        sm->DisplayAds = !sm->DisplayAds;
      } else {
        GameDataSettingsHelper::SaveDisplayAds(false);
      }
    }
  }
  if (Is(go, PlayButton.Get())) {
    DisableButtons();
    if (_gameData.IntroductionPlayed()) {
      MoveToStory(true);
    } else {
      SoundManager::PlayClick1();
      // Saved before it starts: an introduction cut short is not shown again.
      GameDataHelper::SaveFile("-1");
      // _gameData was read once in CustomStart, so the same mark is added to it by hand.
      _gameData.CompletedWorlds.Add("-1");
      _sequenceIntroductionIsStarted = true;
      StartSequence();
    }
  }
}

void Menu::MoveToStory(bool playSound) {
  if (playSound) SoundManager::PlayClick1();
  CreateTransition(StoryName);
}

// Turns off the colliders of the three buttons but leaves their pictures showing;
// SequenceIntroduction fades those out later.
void Menu::DisableButtons() {
  for (const Ref<SceneObject>& b : {CreditButton, PlayButton, SettingsButton})
    if (b)
      for (engine::Collider2D* c : b->GetComponents<engine::Collider2D>()) c->SetEnabled(false);
}

// ---------------------------------------------------------------- the introduction

void Menu::StartSequence() {
  engine::Camera* cam = engine::Camera::Main();
  // The bars are decoration: without a template or a camera the introduction starts at once.
  if (!BlackBarTemplate || !cam) {
    SequenceIntroduction();
    return;
  }
  float top = PositionOf(TopBorder).y, bottom = PositionOf(BottomBorder).y;
  SceneObject* topBar = Copy(BlackBarTemplate.Get(), {0, top + 5, 0});
  SceneObject* bottomBar = Copy(BlackBarTemplate.Get(), {0, bottom - 5, 0});
  // Children of the camera, so they travel with the view when SequenceIntroduction moves it.
  topBar->transform().SetParent(&cam->transform(), true);
  bottomBar->transform().SetParent(&cam->transform(), true);
  Ref<Menu> self = this;
  Tween::Sequence()
      .Append(Tween::MoveY(topBar, top, 1).SetEase(Ease::Linear))
      .Join(Tween::MoveY(bottomBar, bottom, 1).SetEase(Ease::Linear))
      .AppendCallback([self] {
        if (self) self->SequenceIntroduction();
      })
      .SetTarget(this);
}

void Menu::SequenceIntroduction() {
  Ref<Menu> self = this;
  engine::Camera* cam = engine::Camera::Main();
  SceneObject* camera = cam ? &cam->sceneObject() : nullptr;
  engine::Sequence main = Tween::Sequence();
  main.AppendInterval(0.3f);
  if (DogCloudTemplate) {
    DogCloud = Copy(DogCloudTemplate.Get(), PositionOf(DogCloudInitialPosition));
    _dog = DogCloud->GetComponent<MenuDogController>();
    if (camera) main.Append(Tween::Move(camera, PositionOf(CameraTranslationPoint), 2).SetEase(Ease::InOutQuad));
    main.Join(Tween::Move(DogCloud.Get(), PositionOf(DogTranslationPoint), 3.5f));
    if (_dog) main.Append(_dog->SetClouds());
    // SetClouds lasts only 0.7 seconds here, since the throws run on timers of their own. The last
    // throw comes 1.2 seconds after that and the dog's normal picture at 1.6, so 2.1 lets them
    // finish before the cat's part starts.
    main.AppendInterval(2.1f);
    main.AppendCallback([self] {
      if (self) self->StartCatSequence();
    });
    main.Append(Tween::MoveX(DogCloud.Get(), PositionOf(RightBorder).x + 4, 3.5f).SetEase(Ease::InOutQuad));
  } else {
    main.AppendCallback([self] {
      if (self) self->StartCatSequence();
    });
  }
  main.SetTarget(this);

  for (const Ref<SceneObject>& b : {CreditButton, SettingsButton, PlayButton})
    if (b)
      if (auto* c = b->GetComponent<engine::CircleCollider2D>()) c->SetEnabled(false);

  engine::Sequence fade = Tween::Sequence();
  auto fadeOut = [&fade](SceneObject* o) {
    if (!o) return;
    if (auto* s = o->GetComponent<SpriteRenderer>()) fade.Join(Tween::Fade(s, 0, 0.6f));
  };
  fadeOut(PlayButton.Get());
  fadeOut(SettingsButton.Get());
  fadeOut(CreditButton.Get());
  if (MossbrookLogo) fadeOut(&MossbrookLogo->sceneObject());
  // The elephant's little cloud goes with it.
  if (Elephant)
    for (SpriteRenderer* s : Elephant->GetComponentsInChildren<SpriteRenderer>()) fade.Join(Tween::Fade(s, 0, 0.6f));
  fade.SetTarget(this);
}

void Menu::StartCatSequence() {
  Ref<Menu> self = this;
  engine::Camera* cam = engine::Camera::Main();
  engine::Sequence seq = Tween::Sequence();
  seq.AppendInterval(1.5f).AppendCallback([self] {
    if (!self || !self->Cat) return;
    SceneObject& cat = self->Cat->sceneObject();
    if (auto* idle = cat.GetComponent<MenuCatController>()) {
      // The idle flip-book is stopped and its still picture shown before the component goes, since
      // IdleSprite is read from it.
      idle->SetStopAnimation(true);
      self->Cat->SetSprite(idle->IdleSprite);
      engine::Destroy(idle);
    }
  });
  if (cam) {
    Vec3 c = cam->transform().Position();
    seq.Append(Tween::Move(&cam->sceneObject(), {0, -0.5f, c.z}, 2).SetEase(Ease::InOutQuad));
  }
  seq.AppendCallback([self] {
    if (self) self->DoCatSequence();
  });
  seq.SetTarget(this);
}

void Menu::DoCatSequence() {
  // Without a cat the introduction still has to end in the hub.
  if (!Cat) {
    MoveToStory(false);
    return;
  }
  Ref<Menu> self = this;
  Ref<SpriteRenderer> cat = Cat;
  SceneObject* catObject = &Cat->sceneObject();
  engine::Sequence seq = Tween::Sequence();
  // Four quick turns leave the cat facing as before; the fifth flip, made as the run starts, is
  // the one that turns it round.
  for (int i = 0; i < 4; ++i) seq.AppendInterval(0.18f).AppendCallback([cat] { Flip(cat.Get()); });
  seq.AppendInterval(0.35f).AppendCallback([cat] {
    if (!cat) return;
    // The run is the cat's other flip-book, off until now.
    for (AnimationController* a : cat->sceneObject().GetComponents<AnimationController>())
      if (!dynamic_cast<MenuCatController*>(a)) a->SetEnabled(true);
    Flip(cat.Get());
  });
  Vec3 p = catObject->transform().Position();
  seq.Append(Tween::Move(catObject, {PositionOf(RightBorder).x + 4, p.y, p.z}, 5.2f));
  // Inserted at a fixed time, not appended: the run starts at 4 * 0.18 + 0.35 = 1.07 seconds and
  // lasts 5.2, so the change of scene begins about 2 seconds into it, while the cat is still
  // running.
  seq.InsertCallback(3.1f, [self] {
    if (self) self->MoveToStory(false);
  });
  seq.SetTarget(this);
}

}  // namespace game
