/*
 * Plays music, effects and vibrations through one shared instance and three audio sources: one for
 * music, one for effects and one for a looping additional sound. Static calls look up Instance and
 * pass on to its members, doing nothing when it is unset. Awake must run with the sources already
 * assigned, because it pushes the saved settings into them, and CreateSoundManagerObject arranges
 * that. Volume changes run as tweens; _musicSequence and _additionalFade remember the running
 * music change and faded stop, so that a later call can finish, cancel or leave them.
 */
#include "game/Models/SoundManager.h"

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/text_util.h"
#include "engine/core/world.h"
#include "game/Models/GameDataSettingsHelper.h"

namespace game {

using engine::AudioClipPtr;
using engine::AudioSource;
using engine::HapticType;
using engine::Haptics;
using engine::Tween;

engine::Ref<SoundManager> SoundManager::Instance;
// Static like the calls that read it, so it does not depend on an instance;
// VibrateImpactHapticTypes switches it.
HapticType SoundManager::_loopType = HapticType::LightImpact;

namespace {

constexpr float kMusicFade = 0.5f;
constexpr float kMusicVolumeChange = 1.f;
constexpr float kAdditionalFade = 0.5f;

// A volume tween that ends by itself if the source goes away.
Tween VolumeTo(AudioSource* source, float to, float duration) {
  // The tween outlives this call, so the callbacks hold a Ref and test it on each use instead of
  // keeping the raw pointer.
  engine::Ref<AudioSource> ref = source;
  return Tween::To(
      source, [ref] { return ref ? ref->Volume() : 0.f; },
      [ref](float v) {
        if (ref) ref->SetVolume(v);
      },
      to, duration);
}

}  // namespace

void SoundManager::Awake() {
  if (!Instance) {
    Instance = this;
    GameDataSettings settings = GameDataSettingsHelper::LoadFile();
    // The sources take their flags at once, whereas Vibration is merely stored and read by
    // CanVibrate at each haptic call.
    SetMusicEnabled(settings.Music);
    SetSoundEnabled(settings.SoundEffects);
    Vibration = settings.Vibration;
    DisplayAds = settings.DisplayAds;
  } else if (Instance.Get() != this) {
    // A scene that places the manager again is loaded a second time: the first one stays.
    engine::Destroy(&sceneObject());
  }
  engine::DontDestroyOnLoad(&sceneObject());
}

// ---------------------------------------------------------------- settings

void SoundManager::SetMusicEnabled(bool musicEnabled) {
  if (MusicSource) MusicSource->SetEnabled(musicEnabled);
}

void SoundManager::SetSoundEnabled(bool soundEnabled) {
  if (EffectsSource) {
    EffectsSource->SetEnabled(soundEnabled);
    // Awake comes through here too, which is how the effect sources get their volume of 0.25:
    // CreateSoundManagerObject sets none.
    EffectsSource->SetVolume(EffectsVolume);
  }
  if (AdditionalEffectsSource) {
    AdditionalEffectsSource->SetEnabled(soundEnabled);
    AdditionalEffectsSource->SetVolume(EffectsVolume);
    AdditionalEffectsSource->SetLoop(true);
  }
}

void SoundManager::SetVibrationEnabled(bool vibrationEnabled) { Vibration = vibrationEnabled; }

// ---------------------------------------------------------------- effects

void SoundManager::PlaySound(AudioClipPtr SoundManager::*selector) {
  // The selector is a pointer to member, so a caller can name a clip without holding an instance;
  // it is resolved only once Instance is known to exist.
  if (SoundManager* sm = Instance.Get()) sm->Play(sm->*selector);
}

void SoundManager::Play(const AudioClipPtr& clip) {
  if (EffectsSource) EffectsSource->PlayOneShot(clip);
}

void SoundManager::PlayClick1() { PlaySound(&SoundManager::Click1); }
void SoundManager::PlayClick2() { PlaySound(&SoundManager::Click2); }
void SoundManager::PlayCoin() { PlaySound(&SoundManager::Coin); }
void SoundManager::PlayCoin2() { PlaySound(&SoundManager::Coin2); }
void SoundManager::PlayHit() { PlaySound(&SoundManager::Hit); }
void SoundManager::PlayHit1() { PlaySound(&SoundManager::ObjectHit1); }
void SoundManager::PlayHit3() { PlaySound(&SoundManager::ObjectHit3); }
void SoundManager::PlayExplosion() { PlaySound(&SoundManager::Explosion); }
void SoundManager::PlayJump() { PlaySound(&SoundManager::Jump); }
void SoundManager::PlayThrow() { PlaySound(&SoundManager::Throw); }
void SoundManager::PlayThrow2() { PlaySound(&SoundManager::Throw2); }
void SoundManager::PlayVictory() { PlaySound(&SoundManager::Victory); }
void SoundManager::PlayDefeat() { PlaySound(&SoundManager::Defeat); }

void SoundManager::RandomSoundEffect(std::span<const AudioClipPtr> clips) {
  SoundManager* sm = Instance.Get();
  if (!sm || !sm->EffectsSource) return;
  // An empty span has no valid index to draw, so it has to leave before the pick below.
  if (clips.empty()) {
    engine::LogWarning("SoundManager: RandomSoundEffect without clips");
    return;
  }
  const AudioClipPtr& clip = clips[static_cast<size_t>(engine::Random().RangeInt(0, static_cast<int>(clips.size())))];
  sm->EffectsSource->SetPitch(engine::Random().Range(sm->LowPitchRange, sm->HighPitchRange));
  // Unlike Play, this replaces the clip assigned to the source and starts it at the drawn pitch,
  // which by default lies within five percent of normal.
  sm->EffectsSource->SetClip(clip);
  sm->EffectsSource->Play();
}

// ---------------------------------------------------------------- additional effect

void SoundManager::PlayAdditionalSound(const AudioClipPtr& clip) {
  if (SoundManager* sm = Instance.Get()) sm->PlayAdditionalSoundClip(clip);
}

void SoundManager::PauseAdditionalSound() {
  if (SoundManager* sm = Instance.Get()) sm->PauseAdditionalSoundClip();
}

void SoundManager::StopAdditionalSound(bool withFading) {
  if (SoundManager* sm = Instance.Get()) sm->StopAdditionalSoundClip(withFading);
}

void SoundManager::PlayAdditionalSoundClip(const AudioClipPtr& clip) {
  if (!AdditionalEffectsSource) return;
  // A new sound cancels a faded stop that is still running, and gets its volume back.
  if (_additionalFade.IsActive()) {
    // The fade must be gone before the new clip starts: its closing callback stops the source and
    // would cut the new sound off.
    _additionalFade.Kill();
    AdditionalEffectsSource->SetVolume(EffectsVolume);
  }
  AdditionalEffectsSource->SetClip(clip);
  AdditionalEffectsSource->Play();
}

void SoundManager::PauseAdditionalSoundClip() {
  if (AdditionalEffectsSource) AdditionalEffectsSource->Pause();
}

void SoundManager::StopAdditionalSoundClip(bool withFading) {
  AudioSource* source = AdditionalEffectsSource.Get();
  if (!source) return;
  if (!withFading) {
    source->Stop();
    return;
  }
  // A second faded stop must not start over: it would read the half-faded volume below and restore
  // that. With 0.25 faded to 0.1, the source would stay at 0.1 afterwards.
  if (_additionalFade.IsActive()) return;
  // Back to its volume once stopped, or the next additional sound would play unheard.
  float volume = source->Volume();
  engine::Ref<AudioSource> ref = source;
  _additionalFade = Tween::Sequence();
  // The callback runs after the 0.5 s fade, so it carries its own copy of the starting volume and
  // a Ref that may have become empty by then.
  _additionalFade.Append(VolumeTo(source, 0.f, kAdditionalFade)).AppendCallback([ref, volume] {
    if (!ref) return;
    ref->Stop();
    ref->SetVolume(volume);
  });
}

// ---------------------------------------------------------------- music

void SoundManager::PlayIntro() { PlayMusic(MusicIntro); }

void SoundManager::PlayRandomMusicGame() {
  if (MusicGames.empty()) {
    engine::LogWarning("SoundManager: no game music to choose from");
    return;
  }
  PlayMusic(MusicGames[static_cast<size_t>(engine::Random().RangeInt(0, static_cast<int>(MusicGames.size())))]);
}

void SoundManager::PlayMusic(const AudioClipPtr& clip) {
  AudioSource* music = MusicSource.Get();
  if (!music || !clip) return;
  if (music->IsPlaying() && music->Clip() && engine::EqualsIgnoreCase(music->Clip()->Name(), clip->Name())) return;
  // Completing the old change first brings it to its end state, so the IsPlaying test below sees a
  // settled source and two sequences do not drive the volume at once.
  if (_musicSequence.IsActive()) _musicSequence.Complete();

  engine::Ref<AudioSource> ref = music;
  _musicSequence = Tween::Sequence();
  // With music playing the change takes 1 s, 0.5 out and 0.5 in; from silence the fade out is
  // skipped and it takes 0.5 s.
  if (music->IsPlaying()) _musicSequence.Append(VolumeTo(music, 0.f, kMusicFade));
  // The clip is copied into the callback because the parameter is a reference and the swap can
  // happen after this function has returned.
  _musicSequence.AppendCallback([ref, clip] {
    if (!ref) return;
    ref->SetClip(clip);
    ref->SetLoop(true);
    ref->Play();
  });
  _musicSequence.Append(VolumeTo(music, 1.f, kMusicFade));
}

void SoundManager::TweenMusicVolume(float to, float duration) {
  if (MusicSource) VolumeTo(MusicSource.Get(), to, duration);
}

// Moves from the current volume to 0.5 over one second; UpdateMusicVolumeGameOut leads back to 1
// in the same time.
void SoundManager::UpdateMusicVolumeGameIn() { TweenMusicVolume(MusicVolumeGame, kMusicVolumeChange); }

void SoundManager::UpdateMusicVolumeGameOut() { TweenMusicVolume(MusicVolumeMenus, kMusicVolumeChange); }

void SoundManager::PauseMusic() {
  SoundManager* sm = Instance.Get();
  if (!sm) return;
  if (sm->MusicSource) sm->MusicSource->Pause();
  if (sm->AdditionalEffectsSource) sm->AdditionalEffectsSource->Pause();
}

void SoundManager::UnpauseMusic() {
  SoundManager* sm = Instance.Get();
  if (!sm) return;
  if (sm->MusicSource) sm->MusicSource->UnPause();
  if (sm->AdditionalEffectsSource) sm->AdditionalEffectsSource->UnPause();
}

// ---------------------------------------------------------------- haptics

SoundManager* SoundManager::CanVibrate() {
  SoundManager* sm = Instance.Get();
  return sm && sm->Vibration ? sm : nullptr;
}

void SoundManager::VibrationAction(HapticType hapticType) {
  if (CanVibrate()) Haptics::Haptic(hapticType);
}

void SoundManager::VibrateSelection() { VibrationAction(HapticType::Selection); }
void SoundManager::VibrateSuccess() { VibrationAction(HapticType::Success); }
void SoundManager::VibrateFailure() { VibrationAction(HapticType::Failure); }
void SoundManager::VibrateHeavyImpact() { VibrationAction(HapticType::HeavyImpact); }

void SoundManager::VibrateLightImpact() {
  // Checks CanVibrate itself because it bypasses VibrationAction to choose by hardware; a device
  // that reports neither ability gets nothing.
  if (!CanVibrate()) return;
  // Phones that set a strength get a barely-there tick; those with a haptic engine its own.
  if (Haptics::SupportsAmplitude()) Haptics::Vibrate(10, 13);
  if (Haptics::HasHapticEngine()) Haptics::Haptic(HapticType::LightImpact);
}

void SoundManager::VibrateLightImpactForLoop() { VibrationAction(_loopType); }

void SoundManager::VibrateImpactHapticTypes(bool isPause) {
  // None silences the loop without its callers having to know about the pause; the value holds
  // until the next call with false.
  _loopType = isPause ? HapticType::None : HapticType::LightImpact;
}

// ---------------------------------------------------------------- scene object

engine::SceneObject* CreateSoundManagerObject() {
  using engine::AudioClips;
  engine::ConstructionScope build;  // Awake once the sources and clips are in place
  engine::SceneObject* go = engine::CreateObject("SoundManager");
  auto* music = go->AddComponent<AudioSource>();
  music->SetLoop(true);
  // Silent until the first music fades itself in.
  music->SetVolume(0.f);
  // Switching music back on in the settings resumes the tune.
  music->SetPlayWhenEnabled(true);
  auto* effects = go->AddComponent<AudioSource>();
  auto* additional = go->AddComponent<AudioSource>();
  additional->SetLoop(true);

  auto* sm = go->AddComponent<SoundManager>();
  // Were Awake to run inside AddComponent, these refs would still be empty and the saved music and
  // sound flags would be skipped without a word.
  sm->MusicSource = music;
  sm->EffectsSource = effects;
  sm->AdditionalEffectsSource = additional;
  sm->MusicIntro = AudioClips::Get("MusicIntro");
  sm->MusicGames = {AudioClips::Get("MusicGame1"), AudioClips::Get("MusicGame2"), AudioClips::Get("MusicGame3")};
  sm->MusicEnding = AudioClips::Get("MusicEnding");
  sm->Click1 = AudioClips::Get("Click1");
  sm->Click2 = AudioClips::Get("Click2");
  sm->Hit = AudioClips::Get("Hit");
  sm->Explosion = AudioClips::Get("Explosion");
  sm->Jump = AudioClips::Get("Jump");
  sm->Throw = AudioClips::Get("Throw");
  sm->Throw2 = AudioClips::Get("Throw2");
  sm->Coin = AudioClips::Get("Coin");
  sm->Coin2 = AudioClips::Get("Coin2");
  sm->ObjectHit1 = AudioClips::Get("ObjectHit1");
  sm->ObjectHit3 = AudioClips::Get("ObjectHit3");
  sm->Victory = AudioClips::Get("Victory");
  sm->Defeat = AudioClips::Get("Defeat");
  return go;
}

}  // namespace game
