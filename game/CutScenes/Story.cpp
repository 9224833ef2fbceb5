/*
 * Runs the world map: it sets the level list of each world, paints the buttons from the saved
 * progress and turns a touch into a scene change or a run of levels. The lists filled in
 * CustomAwake must be ready before Choose reads them, and CustomStart adjusts the unlocking rules
 * before it paints. A touch passes through HandleTouchBegin to Choose, which decides by the
 * touched object's name, creates a LevelManagement2 run and loads the transition scene. Choices
 * that leave the hub for a world, a help scene or the menu set _isClicked, which shuts out later
 * touches.
 */
#include "game/CutScenes/Story.h"

#include "engine/input/input.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/text_util.h"
#include "engine/core/world.h"
#include "engine/physics/collider2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_label.h"
#include "engine/tween/tween.h"
#include "game/Helpers/RandomHelper.h"
#include "game/Levels/LevelManagement2.h"
#include "game/Models/GameDataHelper.h"
#include "game/Models/SoundManager.h"

namespace game {

using engine::Color;
using engine::Tween;

namespace {

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
  // The sizes are compared first because std::equal gets no end for b and would read past it if b
  // were shorter. The casts matter as well: std::tolower is undefined for a negative char.
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

// A fresh random key per item, then sorted by key: every order equally likely.
std::vector<std::string> Permutation(std::vector<std::string> items) {
  // Keys are drawn once, before sorting. Drawing them inside the comparison would give a different
  // answer each time two items meet, which std::stable_sort does not allow.
  std::vector<std::pair<float, std::string>> keyed;
  for (std::string& s : items) keyed.emplace_back(engine::Random().Next01(), std::move(s));
  std::stable_sort(keyed.begin(), keyed.end(), [](auto& a, auto& b) { return a.first < b.first; });
  std::vector<std::string> out;
  for (auto& k : keyed) out.push_back(std::move(k.second));
  return out;
}

void PlayRandomGameMusic() {
  if (SoundManager* sm = SoundManager::Instance.Get()) sm->PlayRandomMusicGame();
}

}  // namespace

void Story::CustomAwake() {
  World1 = {"Level29", "Level31", "Level32"};
  // Worlds 2, 5 and 6 are shuffled once per visit to the hub; the other lists keep the order
  // written here.
  World2 = Permutation({"Level01", "Level02", "Level03", "Level05", "Level07", "Level08", "Level12", "Level20",
                        "Level27", "Level28", "Level45"});
  World4 = {"Level15", "Level48", "Level49"};
  World5 = Permutation({"Level16", "Level18", "Level51", "Level21", "Level35", "Level37", "Level39", "Level40",
                        "Level41", "Level50", "Level52"});
  World6 = Permutation({"Level23", "Level30", "Level33", "Level36", "Level42", "Level43", "Level44", "Level46",
                        "Level47", "Level19", "Level53"});
  World7 = {"Level54"};
  WorldCup = {"Level16"};
  WorldMath = {"Level21"};
  WorldSmash = {"Level45"};
  WorldCrush = {"Level36"};
  WorldBubble = {"Level52"};
  WorldLoose = {"Level40"};
  WorldEat = {"Level42"};
  WorldPlatform = {"Level44"};
  WorldLr = {"Level35", "Level35", "Level35", "Level35", "Level35"};
}

std::vector<std::string> Story::GetWorld8() const {
  // Joins copies of the three big worlds, 11 + 11 + 11 = 33 levels. Each part is shuffled within
  // itself, but the parts stay in the order 2, 5, 6.
  std::vector<std::string> all = World2;
  all.insert(all.end(), World5.begin(), World5.end());
  all.insert(all.end(), World6.begin(), World6.end());
  return all;
}

void Story::CustomStart() {
  // A browser reports its motion sensors only once they are allowed, at the earliest on the
  // first tap: a gyroscope found since the menu looked counts from here on.
  if (SoundManager* sm = SoundManager::Instance.Get();
      sm && !sm->HasGyroscope && engine::Input::Sensors().Reading().hasGyroscope)
    sm->HasGyroscope = true;
  // Must come after the gyroscope check above and before HandleButtons, which reads the
  // PreRequisite values changed here.
  ApplyNoGyroscopeRule();
  HandleBackButton(Back.Get(), LeftBorder.Get(), TopBorder.Get());
  HandleButtons();
  RemoveLevelManagement();
  if (SoundManager* sm = SoundManager::Instance.Get()) {
    sm->PlayIntro();
    if (sm->MusicSource) sm->MusicSource->SetVolume(1);
  }
  SoundManager::VibrateImpactHapticTypes(false);
}

void Story::ApplyNoGyroscopeRule() {
  if (HasGyroscope()) return;
  // Without a gyroscope the tilt help, and the tilt worlds behind it, wait for world "5";
  // the touch help is open from the start.
  auto first = [this](const char* key) -> ButtonUi* {
    for (auto& b : Buttons)
      if (b && EqualsIgnoreCase(b->Key(), key)) return b.Get();
    return nullptr;
  };
  // Only these links change. With the hub's table, 3 -> 4 -> 5 is then open from the start, and
  // completing 5 unlocks both 0 -> 1 -> 2 and 6.
  if (ButtonUi* b = first("0")) b->PreRequisite = "5";
  if (ButtonUi* b = first("3")) b->PreRequisite.clear();
  if (ButtonUi* b = first("!")) b->PreRequisite = "5";
}

void Story::HandleButtons() {
  // Read before any tween touches a scale. This one value is the rest size for all buttons that
  // pulse, so a button of another size, such as the record worlds at 0.8, needs NoSequenceGrow.
  if (!Buttons.empty() && Buttons[0]) _initialVector = Buttons[0]->transform().LocalScale();
  // Loading also clears the last completed world, so this copy has to serve the whole method; a
  // second load would find nothing to celebrate.
  GameData progress = GameDataHelper::LoadAndClearLastSuccessfulWorld();
  std::string last = progress.LastSuccessfulWorld.value_or("");

  if (progress.Records) {
    for (const auto& [key, value] : *progress.Records) {
      for (auto& b : Buttons) {
        if (!b || !EqualsIgnoreCase(b->Key(), key)) continue;
        b->Record = value;
        b->SetTextLabelAndActivateBubble(value);
        break;
      }
    }
  }

  for (auto& ref : Buttons) {
    ButtonUi* button = ref.Get();
    if (!button) continue;
    SceneObject* o = &button->sceneObject();
    // A locked button is either painted black or hidden. Choose does not test PreRequisite, so the
    // disabled collider or the inactive object is what keeps a touch from starting a locked world.
    if (!button->PreRequisite.empty() && !progress.CompletedWorlds.Contains(button->PreRequisite)) {
      if (button->ShouldBeDarkIfNotActive) {
        for (auto* s : o->GetComponentsInChildren<engine::SpriteRenderer>(true)) s->SetColor(Color::Black());
        for (auto* t : o->GetComponentsInChildren<engine::TextLabel>(true)) t->SetColor(Color::Black());
        if (auto* c = o->GetComponent<engine::Collider2D>()) c->SetEnabled(false);
      } else {
        o->SetActive(false);
      }
    }
    if (button->NoSequenceGrow) continue;
    _activeButtons.push_back(ref);
    auto* sprite = o->GetComponent<engine::SpriteRenderer>();
    // Tested before the completed worlds, because the world just finished should fade to white
    // over a second instead of being lit at once.
    if (button->Key() == last) {
      if (sprite) Tween::Color(sprite, Color::White(), 1).SetTarget(o);
      Celebrate(*button);
    } else if (progress.CompletedWorlds.Contains(button->Key())) {
      if (sprite) sprite->SetColor(Color::White());
    } else if (EqualsIgnoreCase(button->Key(), "!")) {
      // The "!" pulses only right after a world in its ShouldExpandOn list: finishing "2" sets it
      // off, finishing "3" does not.
      if (!last.empty() && ContainsPreRequisite(*button, last)) SequenceGrow(*button);
    } else if (last.empty()) {
      SequenceGrow(*button);
    } else {
      // After a success, worlds still to play grow from nothing. With a gyroscope and "3" just
      // finished, 0 to 2 are lit, 3 fades to white, and 4 grows for 2 s, waits 0.2 s and starts to
      // pulse, while 5 to 7 stay hidden.
      o->transform().SetLocalScale({0, 0, 0});
      // The callback runs 2.2 s later, when the button may be gone, so it holds a Ref and tests
      // it.
      engine::Ref<ButtonUi> b = button;
      Tween::Sequence()
          .Append(Tween::Scale(o, _initialVector, 2))
          .AppendInterval(0.2f)
          .AppendCallback([this, b] {
            if (b) SequenceGrow(*b);
          })
          .SetTarget(o);
    }
  }
}

void Story::SequenceGrow(ButtonUi& button) {
  SceneObject* o = &button.sceneObject();
  float z = transform().LocalScale().z;
  // One round takes 1 + 0.2 + 1 + 0.2 = 2.4 s, so 999 rounds last about 40 minutes. Each ends at
  // the rest size; with a rest size of 1 the button first shrinks to 0.8.
  Tween::Sequence()
      .Append(Tween::Scale(o, Vec3{0.8f, 0.8f, z}, 1))
      .AppendInterval(0.2f)
      .Append(Tween::Scale(o, _initialVector, 1))
      .AppendInterval(0.2f)
      .SetLoops(999)
      .SetTarget(o);
}

void Story::Celebrate(ButtonUi& button) {
  // A ring of sparkles bursts from the world just completed.
  SceneObject* o = &button.sceneObject();
  Vec3 at = o->transform().Position();
  engine::SpritePtr sparkle = engine::Sprites::Get("Effects/sparkle");
  const Color tints[] = {Color::Hex(0xFFC83D), Color::White(), Color::Hex(0xFF8FA3), Color::Hex(0xA6D8FF)};
  constexpr int kCount = 12;
  for (int i = 0; i < kCount; ++i) {
    SceneObject* s = engine::CreateObject("Sparkle");
    auto* r = s->AddComponent<engine::SpriteRenderer>(sparkle);
    r->SetColor(tints[i % 4]);
    r->SetSortingLayer("UI");
    r->SetSortingOrder(30);
    s->transform().SetPosition({at.x, at.y, at.z - 0.1f});
    s->transform().SetLocalScale({0.6f, 0.6f, 1});
    // Twelve sparkles stand 30 degrees apart, at distances of 1.3, 1.6 and 1.9 in turn. Tints
    // repeat every 4 and distances every 3, so each pairing occurs exactly once in the ring.
    float a = static_cast<float>(i) * 2 * std::numbers::pi_v<float> / kCount;
    float d = 1.3f + 0.3f * static_cast<float>(i % 3);
    Tween::Sequence()
        .SetDelay(0.3f)
        .Append(Tween::Move(s, {at.x + d * std::cos(a), at.y + d * std::sin(a), at.z - 0.1f}, 0.8f)
                    .SetEase(engine::Ease::OutCirc))
        .Join(Tween::Fade(r, 0, 0.8f).SetEase(engine::Ease::InQuad))
        .Join(Tween::Scale(s, 1.1f, 0.8f))
        .AppendCallback([ref = engine::Ref<SceneObject>(s)] {
          if (ref) engine::Destroy(ref.Get());
        })
        .SetTarget(s);
  }
  // The same 0.3 s as the delay of the sparkles, so that sound and burst start together; change
  // both.
  Tween::DelayedCall(0.3f, [] { SoundManager::PlayCoin2(); }).SetTarget(o);
}

bool Story::ContainsPreRequisite(const ButtonUi& button, const std::string& lastSuccessfulWorld) {
  for (const std::string& key : button.ShouldExpandOn)
    if (EqualsIgnoreCase(key, lastSuccessfulWorld)) return true;
  return false;
}

// ---------------------------------------------------------------- runs

LevelManagement2* Story::GetLevelmanagement(bool displayHearts, int numberStars, std::vector<std::string> worlds,
                                            const std::string& world, int easyLevelUntilIndex) {
  return LevelManagement2::CreateStarRun(displayHearts, numberStars, std::move(worlds), world, easyLevelUntilIndex);
}

LevelManagement2* Story::GetLevelmanagementWithResult(bool displayHearts, std::vector<std::string> worlds,
                                                      const std::string& world, const ButtonUi* buttonUi,
                                                      bool withSpecialOnly, bool resultIsOnlyFromOneGame) {
  // Without a button, the run starts from a record of 0.
  return LevelManagement2::CreateRecordRun(displayHearts, std::move(worlds), world, buttonUi ? buttonUi->Record : 0,
                                           withSpecialOnly, resultIsOnlyFromOneGame);
}

LevelManagement2* Story::GetLevelmanagementEnding(bool displayHearts, int numberStars,
                                                  std::vector<std::string> worlds, const std::string& world,
                                                  const std::string& nextSceneName) {
  return LevelManagement2::CreateEndingRun(displayHearts, numberStars, std::move(worlds), world, nextSceneName);
}

void Story::RemoveLevelManagement() {
  // Passing true takes in inactive runs as well, so no earlier run is left when the player picks
  // the next world.
  for (LevelManagement2* run : engine::FindObjectsOfType<LevelManagement2>(true)) engine::Destroy(&run->sceneObject());
}

void Story::StartRun(LevelManagement2* /*run*/) { engine::LoadScene(CutSceneTutorialTransitionName); }

// ---------------------------------------------------------------- touches

void Story::HandleTouchBegin(int /*touchFingerId*/, Vec3 touchPosition) {
  if (_isClicked) return;
  SceneObject* go = GetObject(touchPosition);
  if (!go) return;
  Choose(go->Name());
}

ButtonUi* Story::FindButton(const std::string& key) const {
  for (auto& b : Buttons)
    if (b && b->Key() == key) return b.Get();
  return nullptr;
}

void Story::Choose(const std::string& name) {
  // Tested here too, since Choose is public and can be called without a touch.
  if (_isClicked) return;
  struct RecordWorld {
    const char* key;
    const std::vector<std::string>* levels;
    bool special, fromOneGame;
  };
  // The table holds pointers to the lists, so a touch does not copy all nine; only the chosen one
  // is copied, when its run is created.
  const RecordWorld records[] = {
      {"cup", &WorldCup, true, false},          {"lr", &WorldLr, true, false},
      {"math", &WorldMath, true, true},         {"smash", &WorldSmash, true, true},
      {"bubble", &WorldBubble, true, true},     {"eat", &WorldEat, true, true},
      {"platform", &WorldPlatform, true, true}, {"crush", &WorldCrush, true, true},
      {"loose", &WorldLoose, true, true},
  };

  if (name == "0" || name == "3") {
    DisableClickAndDestroyBanner();
    SoundManager::PlayClick2();
    // A help scene counts as completed as soon as it is opened, so the world that requires it is
    // unlocked at the next visit to the hub.
    GameDataHelper::SaveFile(name);
    LoadSceneOrStory(name == "0" ? "HelpTilt" : "HelpTouch");
  } else if (name == "1" || name == "4") {
    DisableClickAndDestroyBanner();
    SoundManager::PlayClick2();
    StartRun(GetLevelmanagement(false, 3, name == "1" ? World1 : World4, name, 0));
  } else if (name == "2" || name == "5" || name == "6") {
    DisableClickAndDestroyBanner();
    SoundManager::PlayClick2();
    PlayRandomGameMusic();
    const auto& levels = name == "2" ? World2 : name == "5" ? World5 : World6;
    int easy = name == "2" ? 3 : name == "5" ? 1 : 0;
    StartRun(GetLevelmanagement(true, 7, levels, name, easy));
  } else if (name == "7") {
    DisableClickAndDestroyBanner();
    SoundManager::PlayClick2();
    StartRun(GetLevelmanagementEnding(true, 1, World7, name, "Ending2"));
  } else if (name == "8") {
    DisableClickAndDestroyBanner();
    SoundManager::PlayClick2();
    if (RandomHelper::GetRandomThird()) PlayRandomGameMusic();
    StartRun(GetLevelmanagementWithResult(true, GetWorld8(), name, FindButton(name), false, false));
  } else if (name == "!") {
    // The player stays in the hub, so _isClicked is left alone and a second touch can close the
    // panel again.
    SoundManager::PlayClick2();
    if (Scroll) Scroll->SetActive(!Scroll->ActiveSelf());
  } else if (name == "back") {
    DisableClickAndDestroyBanner();
    SoundManager::PlayClick1();
    CreateTransition("Menu");
  } else if (name == "list") {
    if (++_countGoToList >= _countBeforeGoingToList) LoadSceneOrStory("LevelList");
  } else if (name == "reset") {
    // The count rises before the comparison, so the tenth touch triggers the reset. The hub is
    // then loaded again, because buttons are painted only in CustomStart.
    if (++_countReset >= _countBeforeReset) {
      SoundManager::PlayClick2();
      GameDataHelper::ClearFile();
      LoadSceneOrStory(StoryName);
      _countReset = 0;
    }
  } else if (name == "full") {
    if (++_countGoFull >= _countBeforeGoingFull) {
      SoundManager::PlayClick2();
      for (const char* key : {"0", "1", "2", "3", "4", "5", "6", "7"}) GameDataHelper::SaveFile(key);
      LoadSceneOrStory(StoryName);
    }
  } else {
    // Names are matched exactly, so a button's object name must equal its key here. A name found
    // nowhere in the table does nothing.
    for (const RecordWorld& r : records) {
      if (name != r.key) continue;
      DisableClickAndDestroyBanner();
      SoundManager::PlayClick2();
      StartRun(GetLevelmanagementWithResult(true, *r.levels, name, FindButton(name), r.special, r.fromOneGame));
      return;
    }
  }
}

}  // namespace game
