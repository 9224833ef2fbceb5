#pragma once
// The one behaviour through which the game plays music, sound effects and haptics. The first
// instance becomes Instance, applies the saved settings and lives for the whole run; a later
// copy (a scene that places one again) removes itself. The static operations do nothing when
// there is no instance, so a scene opened on its own just plays silently.
#include <span>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/behaviour.h"
#include "engine/core/object.h"
#include "engine/haptics/haptics.h"
#include "engine/tween/tween.h"

namespace engine {
class SceneObject;
}

namespace game {

class SoundManager : public engine::Behaviour {
 public:
  bool Vibration = true;
  engine::Ref<engine::AudioSource> EffectsSource;
  engine::Ref<engine::AudioSource> MusicSource;
  engine::Ref<engine::AudioSource> AdditionalEffectsSource;
  engine::AudioClipPtr MusicIntro;
  std::vector<engine::AudioClipPtr> MusicGames;
  engine::AudioClipPtr MusicEnding;  // the ending after the final boss
  engine::AudioClipPtr Click1, Click2;
  engine::AudioClipPtr Hit, Explosion, Jump, Throw, Throw2, Coin, Coin2, ObjectHit1, ObjectHit3;
  engine::AudioClipPtr Victory, Defeat;
  float LowPitchRange = 0.95f;
  float HighPitchRange = 1.05f;
  static engine::Ref<SoundManager> Instance;
  bool DisplayAds = true;
  bool HideMenuButton = false;
  bool HasGyroscope = true;

  // Volume of the effects and of the additional effect; music plays at 1 in the menus and
  // at 0.5 while a mini-game runs.
  static constexpr float EffectsVolume = 0.25f;
  static constexpr float MusicVolumeMenus = 1.f;
  static constexpr float MusicVolumeGame = 0.5f;

  void Awake() override;

  // --- settings (the settings screen) ---
  void SetMusicEnabled(bool musicEnabled);
  void SetSoundEnabled(bool soundEnabled);
  void SetVibrationEnabled(bool vibrationEnabled);

  // --- effects: once on the effects source, over whatever plays ---
  static void PlayClick1();
  static void PlayClick2();
  static void PlayCoin();
  static void PlayCoin2();
  static void PlayHit();
  static void PlayHit1();
  static void PlayHit3();
  static void PlayExplosion();
  static void PlayJump();
  static void PlayThrow();
  static void PlayThrow2();
  static void PlayVictory();
  static void PlayDefeat();
  // Plays the instance's clip picked by `selector` (PlaySound(&SoundManager::Coin)).
  static void PlaySound(engine::AudioClipPtr SoundManager::*selector);
  void Play(const engine::AudioClipPtr& clip);
  // One of `clips` at a pitch in [LowPitchRange, HighPitchRange], as the effects source's clip.
  static void RandomSoundEffect(std::span<const engine::AudioClipPtr> clips);

  // --- the looping additional effect ---
  static void PlayAdditionalSound(const engine::AudioClipPtr& clip);
  static void PauseAdditionalSound();
  static void StopAdditionalSound(bool withFading);
  void PlayAdditionalSoundClip(const engine::AudioClipPtr& clip);
  void PauseAdditionalSoundClip();
  void StopAdditionalSoundClip(bool withFading);

  // --- music ---
  void PlayIntro();
  void PlayRandomMusicGame();
  // Fades out what plays (0.5 s), swaps, fades in (0.5 s). The same music, by name ignoring
  // case, goes on untouched; a change still running is completed at once first.
  void PlayMusic(const engine::AudioClipPtr& clip);
  void UpdateMusicVolumeGameIn();
  void UpdateMusicVolumeGameOut();
  static void PauseMusic();
  static void UnpauseMusic();

  // --- haptics (nothing without an instance or with Vibration off) ---
  // The typed haptic only, never a plain vibration in its place.
  static void VibrationAction(engine::HapticType hapticType);
  static void VibrateSelection();
  static void VibrateSuccess();
  static void VibrateFailure();
  static void VibrateHeavyImpact();
  static void VibrateLightImpact();
  static void VibrateLightImpactForLoop();
  // The pause menu turns the looping buzz off (None) and back on (LightImpact).
  static void VibrateImpactHapticTypes(bool isPause);

 private:
  static SoundManager* CanVibrate();
  void TweenMusicVolume(float to, float duration);

  static engine::HapticType _loopType;
  engine::Sequence _musicSequence;
  engine::Sequence _additionalFade;
};

// Builds the "SoundManager" scene object: the three sources and every clip of the game. The
// main menu places it before its first frame; it is also the template "SoundManager".
engine::SceneObject* CreateSoundManagerObject();

}  // namespace game
