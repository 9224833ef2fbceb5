#pragma once
// A sound player on a scene object: one clip played with Play (restarting it), any number of
// one-shots laid over it, pause, loop, volume and pitch.
//
// The source keeps its own state and clock (the app's real time, so a paused game does not
// stop its sounds), and the mixer only makes that state heard. IsPlaying, Time and the rest
// are therefore the same on a phone, on the silent driver and with no AudioSystem at all.
//
// Loop and pitch are taken when a sound starts: changing them affects the next Play or
// PlayOneShot, not the sounds already going. Volume applies at once to everything playing.
// A disabled source (or one on an inactive object) is silent: disabling stops it, and Play,
// PlayOneShot and UnPause do nothing until it is enabled again.
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_system.h"
#include "engine/core/component.h"

namespace engine {

class AudioSource : public Component {
 public:
  // Pitch outside this range is clamped (and logged): a slower copy costs memory, a faster one
  // turns to noise.
  static constexpr float kMinPitch = 0.25f;
  static constexpr float kMaxPitch = 3.f;

  AudioSource() = default;
  ~AudioSource() override;

  const AudioClipPtr& Clip() const { return clip_; }
  // A different clip stops the sound that Play started (one-shots go on).
  void SetClip(AudioClipPtr clip);

  // Starts the clip from its beginning (a null clip plays nothing); one-shots that were paused
  // go on with it.
  void Play();
  // Plays `clip` once over whatever is playing, at volume x `volumeScale`.
  void PlayOneShot(const AudioClipPtr& clip, float volumeScale = 1.f);
  // Pause and UnPause keep the place of everything playing on this source.
  void Pause();
  void UnPause();
  // Stops everything, one-shots included.
  void Stop();

  bool Loop() const { return loop_; }
  void SetLoop(bool loop) { loop_ = loop; }
  float Volume() const { return volume_; }
  // 0..1; values outside are clamped, non-finite ones refused (both logged once per source).
  void SetVolume(float volume);
  float Pitch() const { return pitch_; }
  void SetPitch(float pitch);
  // Play the clip again from the start each time the source is enabled again.
  bool PlayWhenEnabled() const { return playWhenEnabled_; }
  void SetPlayWhenEnabled(bool play) { playWhenEnabled_ = play; }

  // Something on this source is playing (not paused, not finished).
  bool IsPlaying() const;
  bool IsPaused() const;
  // Position in seconds within the clip started by Play; 0 when it is not playing or paused.
  float Time() const;

  std::unique_ptr<Component> Clone() const override;
  void HashState(StateHash& hash) const override;

 protected:
  void OnEffectiveChanged(bool nowActive) override;
  void OnDetach() override;

 private:
  struct Voice {
    AudioClipPtr clip;
    float pitch = 1;  // as played (rounded)
    float volumeScale = 1;
    bool loop = false;
    bool paused = false;
    double startPosition = 0;  // seconds into the clip at startRealtime
    double startRealtime = 0;
    VoiceHandle handle;
  };
  static double Now();
  // Seconds into the clip; for a looping voice wrapped into the clip.
  static double Position(const Voice& v, double now);
  static bool Finished(const Voice& v, double now);
  Voice StartVoice(const AudioClipPtr& clip, float volumeScale, bool loop);
  void StopVoice(Voice& v);
  void PruneFinished();

  AudioClipPtr clip_;
  float volume_ = 1;
  float pitch_ = 1;
  bool loop_ = false;
  bool playWhenEnabled_ = false;
  bool hasMain_ = false;
  bool warnedVolume_ = false;
  bool warnedPitch_ = false;
  Voice main_;
  std::vector<Voice> oneShots_;
};

}  // namespace engine
