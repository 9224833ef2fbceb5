/*
 * Models each sound as a Voice whose place in the clip is computed from a start position, a start
 * time and a pitch, and passes starts, stops, pauses and volume on to the mixer if there is one.
 * Play fills the single main voice, guarded by hasMain_, while PlayOneShot appends to a list.
 * Nothing ticks here: finished voices are recognised by the clock and dropped when Play,
 * PlayOneShot or Pause next runs. The queries test for finished voices themselves, so they are
 * right before that cleanup too.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>
#include <cmath>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"

namespace engine {

AudioSource::~AudioSource() = default;

double AudioSource::Now() {
  Engine* e = Engine::Current();
  return e ? e->time().realtimeSinceStartup : 0.0;
}

// A voice started at 1.5 s when the clock read 10, with pitch 2, is at 1.5 + 2 * 2 = 5.5 s when it
// reads 12. If it loops over a 2 s clip, that wraps to 1.5 s. A paused voice ignores the clock and
// stays at startPosition.
double AudioSource::Position(const Voice& v, double now) {
  double length = v.clip ? v.clip->Length() : 0.0;
  double pos = v.paused ? v.startPosition : v.startPosition + (now - v.startRealtime) * v.pitch;
  if (v.loop && length > 0) pos = std::fmod(pos, length);
  return pos;
}

bool AudioSource::Finished(const Voice& v, double now) {
  if (!v.clip) return true;
  // A loop ends only if its clip has no length, since there is then nothing to wrap around.
  if (v.loop) return v.clip->Length() <= 0;
  return Position(v, now) >= v.clip->Length();
}

// The clip must not be null; both callers check first. The rounded pitch goes into the voice so
// that its clock runs at the speed of the mixer's copy. Without a mixer the handle stays invalid
// and the voice is still timed.
AudioSource::Voice AudioSource::StartVoice(const AudioClipPtr& clip, float volumeScale, bool loop) {
  Voice v;
  v.clip = clip;
  v.pitch = AudioSystem::PlaybackPitch(pitch_);
  v.volumeScale = volumeScale;
  v.loop = loop;
  v.startRealtime = Now();
  if (AudioSystem* audio = AudioSystem::Current()) v.handle = audio->Start(*clip, v.pitch, loop, volume_ * volumeScale);
  return v;
}

void AudioSource::StopVoice(Voice& v) {
  if (AudioSystem* audio = AudioSystem::Current()) audio->Stop(v.handle);
  v.handle = {};
}

// The mixer is not told: a sound that has run out leaves its channel free by itself.
void AudioSource::PruneFinished() {
  double now = Now();
  std::erase_if(oneShots_, [&](const Voice& v) { return Finished(v, now); });
  if (hasMain_ && Finished(main_, now)) {
    hasMain_ = false;
    main_ = {};
  }
}

void AudioSource::SetClip(AudioClipPtr clip) {
  if (clip == clip_) return;
  clip_ = std::move(clip);
  if (hasMain_) {
    StopVoice(main_);
    hasMain_ = false;
    main_ = {};
  }
}

void AudioSource::Play() {
  if (!IsActiveAndEnabled()) return;
  PruneFinished();
  if (hasMain_) StopVoice(main_);
  hasMain_ = false;
  main_ = {};
  // Whatever was paused on the source goes on with the new sound.
  for (Voice& v : oneShots_)
    if (v.paused) {
      v.paused = false;
      // Time spent paused must not count, so the clock restarts here while startPosition keeps the
      // place.
      v.startRealtime = Now();
      if (AudioSystem* audio = AudioSystem::Current()) audio->Resume(v.handle);
    }
  if (!clip_) return;
  main_ = StartVoice(clip_, 1.f, loop_);
  hasMain_ = true;
}

void AudioSource::PlayOneShot(const AudioClipPtr& clip, float volumeScale) {
  if (!IsActiveAndEnabled() || !clip) return;
  // Clamp would let NaN through, so this comes first.
  if (!std::isfinite(volumeScale)) volumeScale = 1.f;
  volumeScale = std::clamp(volumeScale, 0.f, 1.f);
  PruneFinished();
  oneShots_.push_back(StartVoice(clip, volumeScale, false));
}

void AudioSource::Pause() {
  // Voices that are already over are dropped first, or they would be kept as paused.
  PruneFinished();
  double now = Now();
  auto pause = [&](Voice& v) {
    if (v.paused) return;
    // Must come before paused is set, because Position then returns the old startPosition.
    v.startPosition = Position(v, now);
    v.paused = true;
    if (AudioSystem* audio = AudioSystem::Current()) audio->Pause(v.handle);
  };
  if (hasMain_) pause(main_);
  for (Voice& v : oneShots_) pause(v);
}

void AudioSource::UnPause() {
  if (!IsActiveAndEnabled()) return;
  double now = Now();
  auto resume = [&](Voice& v) {
    if (!v.paused) return;
    v.paused = false;
    v.startRealtime = now;
    if (AudioSystem* audio = AudioSystem::Current()) audio->Resume(v.handle);
  };
  if (hasMain_) resume(main_);
  for (Voice& v : oneShots_) resume(v);
}

void AudioSource::Stop() {
  if (hasMain_) StopVoice(main_);
  hasMain_ = false;
  main_ = {};
  for (Voice& v : oneShots_) StopVoice(v);
  oneShots_.clear();
}

// The mixer gets the source volume times the voice's own scale: 0.5 on a one-shot scaled by 0.5 is
// heard at 0.25. One flag covers both warnings, so a source logs either a refusal or a clamp, not
// both.
void AudioSource::SetVolume(float volume) {
  if (!std::isfinite(volume)) {
    if (!warnedVolume_) LogWarning("audio: volume " + std::to_string(volume) + " refused on '" + sceneObject().Name() + "'");
    warnedVolume_ = true;
    return;
  }
  float clamped = std::clamp(volume, 0.f, 1.f);
  if (clamped != volume && !warnedVolume_) {
    // Once per source: an overshooting tween would otherwise write a line every frame.
    warnedVolume_ = true;
    LogWarning("audio: volume " + std::to_string(volume) + " on '" + sceneObject().Name() + "' clamped to 0..1");
  }
  volume_ = clamped;
  if (AudioSystem* audio = AudioSystem::Current()) {
    if (hasMain_) audio->SetVolume(main_.handle, volume_ * main_.volumeScale);
    for (Voice& v : oneShots_) audio->SetVolume(v.handle, volume_ * v.volumeScale);
  }
}

void AudioSource::SetPitch(float pitch) {
  if (!std::isfinite(pitch)) {
    if (!warnedPitch_) LogWarning("audio: pitch " + std::to_string(pitch) + " refused on '" + sceneObject().Name() + "'");
    warnedPitch_ = true;
    return;
  }
  float clamped = std::clamp(pitch, kMinPitch, kMaxPitch);
  if (clamped != pitch && !warnedPitch_) {
    warnedPitch_ = true;
    LogWarning("audio: pitch " + std::to_string(pitch) + " on '" + sceneObject().Name() + "' clamped to " +
               std::to_string(kMinPitch) + ".." + std::to_string(kMaxPitch));
  }
  // Voices already going hold their own pitch, so their clocks and mixer copies are not disturbed.
  pitch_ = clamped;
}

bool AudioSource::IsPlaying() const {
  double now = Now();
  auto playing = [&](const Voice& v) { return !v.paused && !Finished(v, now); };
  if (hasMain_ && playing(main_)) return true;
  return std::any_of(oneShots_.begin(), oneShots_.end(), playing);
}

// Can be true together with IsPlaying, for example when a one-shot is started after Pause.
bool AudioSource::IsPaused() const {
  double now = Now();
  auto paused = [&](const Voice& v) { return v.paused && !Finished(v, now); };
  if (hasMain_ && paused(main_)) return true;
  return std::any_of(oneShots_.begin(), oneShots_.end(), paused);
}

float AudioSource::Time() const {
  if (!hasMain_) return 0.f;
  double now = Now();
  if (Finished(main_, now)) return 0.f;
  return static_cast<float>(Position(main_, now));
}

void AudioSource::OnEffectiveChanged(bool nowActive) {
  if (!nowActive) {
    Stop();
    return;
  }
  if (playWhenEnabled_ && clip_) Play();
}

// Also ends loops, which would otherwise keep their mixer channel.
void AudioSource::OnDetach() { Stop(); }

// Copies the settings and shares the clip, but not the voices: the copy starts silent, with its
// warnings unused.
std::unique_ptr<Component> AudioSource::Clone() const {
  auto copy = std::make_unique<AudioSource>();
  copy->clip_ = clip_;
  copy->volume_ = volume_;
  copy->pitch_ = pitch_;
  copy->loop_ = loop_;
  copy->playWhenEnabled_ = playWhenEnabled_;
  return copy;
}

}  // namespace engine
