/*
 * Runs the settings screen with no separate on/off fields: the picture a checkbox shows is the
 * state itself. CustomStart turns the loaded values into pictures, a touch flips one picture and
 * passes the result to the sound manager, and Leave reads the pictures back to build what is
 * saved. IsTicked does all the reading, so the two checkbox sprites must be set before CustomStart
 * and must differ in name.
 */
#include "game/CutScenes/Settings/Settings.h"

#include "engine/core/text_util.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_label.h"
#include "game/Languages/Lang.h"
#include "game/Models/GameDataSettingsHelper.h"
#include "game/Models/SoundManager.h"

namespace game {

namespace {

// Null on either side counts as no match, so a screen without a back button simply never leaves
// this way.
bool SameName(const SceneObject* a, const engine::Component* b) {
  return a && b && engine::EqualsIgnoreCase(a->Name(), b->sceneObject().Name());
}

}  // namespace

void Settings::CustomStart() {
  HandleBackButton(Back.Get(), LeftBorder.Get(), TopBorder.Get());
  GameDataSettings settings = GameDataSettingsHelper::LoadFile();
  _shouldDisplayAds = false;
  Show(MusicCheckbox.Get(), settings.Music);
  Show(SoundEffectCheckbox.Get(), settings.SoundEffects);
  Show(VibrationCheckbox.Get(), settings.Vibration);
  const Lang& lang = Lang::Get();
  if (MusicLabel) MusicLabel->SetText(lang.Musics());
  if (SoundEffectLabel) SoundEffectLabel->SetText(lang.SoundEffects());
  if (VibrationLabel) VibrationLabel->SetText(lang.Vibrations());
  if (!HasGyroscope() && NoGyro) NoGyro->SetText(lang.NoGyroscope());
  // Comes after the three Show calls, because the icons are derived from the checkbox pictures.
  RefreshIcons();
}

void Settings::HandleTouchBegin(int /*touchFingerId*/, Vec3 touchPosition) {
  if (_isLeaving) return;
  SceneObject* go = GetObject(touchPosition);
  if (!go) return;
  if (SameName(go, Back.Get())) {
    Leave();
    return;
  }
  struct Row {
    engine::SpriteRenderer* checkbox;
    void (SoundManager::*apply)(bool);
  } rows[] = {
      {MusicCheckbox.Get(), &SoundManager::SetMusicEnabled},
      {SoundEffectCheckbox.Get(), &SoundManager::SetSoundEnabled},
      {VibrationCheckbox.Get(), &SoundManager::SetVibrationEnabled},
  };
  for (const Row& row : rows) {
    // Rows match by object identity, not by name as Back does, so renaming a checkbox object
    // breaks nothing here.
    if (!row.checkbox || &row.checkbox->sceneObject() != go) continue;
    std::optional<bool> now = Toggle(row.checkbox);
    // A checkbox showing neither picture has no state to flip: nothing is applied and no click is
    // heard.
    if (!now) continue;
    RefreshIcons();
    if (SoundManager* sm = SoundManager::Instance.Get()) {
      (sm->*row.apply)(*now);
      // After the change: turning effects off is silent, turning vibration on is felt.
      SoundManager::PlayClick2();
      SoundManager::VibrateSelection();
    }
  }
}

void Settings::Leave() {
  _isLeaving = true;
  SoundManager::PlayClick1();
  // A missing checkbox, or one showing neither picture, is saved as off.
  GameDataSettings settings(IsTicked(MusicCheckbox.Get()).value_or(false),
                            IsTicked(SoundEffectCheckbox.Get()).value_or(false),
                            IsTicked(VibrationCheckbox.Get()).value_or(false), _shouldDisplayAds);
  GameDataSettingsHelper::SaveFile(settings);
  CreateTransition("Menu");
}

std::optional<bool> Settings::IsTicked(const engine::SpriteRenderer* checkbox) const {
  if (!checkbox || !checkbox->GetSprite()) return std::nullopt;
  // Sprites are compared by name, so another sprite object with the same name still counts as the
  // same state.
  const std::string& name = checkbox->GetSprite()->name;
  if (Checkbox1 && engine::EqualsIgnoreCase(name, Checkbox1->name)) return true;
  if (Checkbox0 && engine::EqualsIgnoreCase(name, Checkbox0->name)) return false;
  return std::nullopt;
}

std::optional<bool> Settings::Toggle(engine::SpriteRenderer* checkbox) {
  std::optional<bool> ticked = IsTicked(checkbox);
  if (!ticked) return std::nullopt;
  Show(checkbox, !*ticked);
  return !*ticked;
}

void Settings::Show(engine::SpriteRenderer* checkbox, bool ticked) {
  if (checkbox) checkbox->SetSprite(ticked ? Checkbox1 : Checkbox0);
}

void Settings::RefreshIcons() {
  auto follow = [this](engine::SpriteRenderer* icon, engine::SpriteRenderer* checkbox, const engine::SpritePtr& on,
                       const engine::SpritePtr& off) {
    // With only one of the two pictures present the icon stays as it was, since it could not
    // follow both states.
    if (!icon || !on || !off) return;
    if (std::optional<bool> t = IsTicked(checkbox)) icon->SetSprite(*t ? on : off);
  };
  follow(MusicIcon.Get(), MusicCheckbox.Get(), MusicOn, MusicOff);
  follow(SoundEffectIcon.Get(), SoundEffectCheckbox.Get(), SoundOn, SoundOff);
  follow(VibrationIcon.Get(), VibrationCheckbox.Get(), VibrationOn, VibrationOff);
}

}  // namespace game
