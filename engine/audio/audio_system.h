#pragma once
// The mixer: SDL_mixer on the sound device, opened once per app. Audio sources keep their own
// state (engine/audio/audio_source.h) and only ask the mixer to make it heard, so everything
// behaves the same with a sound card, on the silent driver, or with no AudioSystem at all.
//
// Output: 44100 Hz, 16-bit, stereo, whatever the hardware (SDL converts for it). With no
// sound device the system falls back to SDL's silent "dummy" driver and logs one line.
//
// Pitch: SDL_mixer has none, so a clip is resampled once per pitch it is played at. Pitches
// are rounded to 0.01 and the copies are cached by (clip, rounded pitch); a pitch played
// once costs one conversion, later plays are free. A clip at pitch 1 in the device's rate
// and format is copied sample for sample (mono doubled to both sides), never filtered; a
// stereo one (the music) is played from the clip's own samples, with no copy at all.
//
// The copies are bounded: beyond kChunkCacheBytes the least recently started ones that are not
// playing go, and when a scene unloads so do those of clips that nobody holds any more. A
// sound that is playing (or paused) keeps its copy.
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/subsystem.h"

struct Mix_Chunk;

namespace engine {

class AudioClip;

// One playing sound on one mixer channel. Stale handles (the channel has since been given to
// another sound) are ignored by every operation.
struct VoiceHandle {
  int channel = -1;
  uint64_t serial = 0;
  bool Valid() const { return channel >= 0; }
};

class AudioSystem : public Subsystem {
 public:
  enum class Output {
    Device,  // the sound card, or the silent driver when there is none
    Silent,  // always the silent driver (headless runs, tests)
  };

  static constexpr int kFrequency = 44100;
  static constexpr int kChannels = 2;
  // Resampled and converted copies kept for later plays.
  static constexpr size_t kChunkCacheBytes = 8u << 20;

  explicit AudioSystem(Output output = Output::Device);
  ~AudioSystem() override;
  AudioSystem(const AudioSystem&) = delete;
  AudioSystem& operator=(const AudioSystem&) = delete;

  // The open system, or none (sources then keep state only).
  static AudioSystem* Current();

  // A mixer is running (on a sound card or on the silent driver).
  bool IsOpen() const { return open_; }
  // Running on the silent driver: nothing is heard.
  bool IsSilent() const { return silent_; }
  const std::string& Driver() const { return driver_; }
  // SDL audio format of the device copies (AUDIO_S16SYS).
  uint16_t DeviceFormat() const;

  // The pitch a source really plays at: rounded to 0.01.
  static float PlaybackPitch(float pitch);
  // The clip in the device's format at `pitch` (rounded), made on first use and cached;
  // null when the mixer is closed or the conversion failed (logged once per clip).
  Mix_Chunk* Chunk(const AudioClip& clip, float pitch);
  size_t CachedChunks() const { return chunks_.size(); }
  // Bytes of the cached copies (clips played from their own samples add nothing).
  size_t CachedChunkBytes() const { return chunkBytes_; }

  void SceneUnloaded() override;

  // --- used by AudioSource ---
  // `volume` 0..1. An invalid handle when nothing could be started (closed, no free channel).
  VoiceHandle Start(const AudioClip& clip, float pitch, bool loop, float volume);
  void Stop(VoiceHandle voice);
  void Pause(VoiceHandle voice);
  void Resume(VoiceHandle voice);
  void SetVolume(VoiceHandle voice, float volume);
  // Whether the mixer still plays the voice (false for stale handles).
  bool MixerPlaying(VoiceHandle voice) const;

 private:
  struct CachedChunk {
    std::vector<uint8_t> pcm;  // the copy; empty when the chunk plays the clip's own samples
    std::shared_ptr<const AudioClip> ownSamples;  // keeps those samples alive
    std::weak_ptr<const AudioClip> clip;          // tells whether anyone still has the clip
    Mix_Chunk* chunk = nullptr;
    uint64_t lastUse = 0;
  };
  using ChunkKey = std::pair<uint64_t, int>;
  bool TryOpen(std::string* why);
  bool ChunkPlaying(const Mix_Chunk* chunk) const;
  void FreeChunk(std::map<ChunkKey, CachedChunk>::iterator it);
  // Frees least recently used copies that are not playing until the bound holds; `keep` stays.
  void TrimChunks(const ChunkKey& keep);
  bool Owns(VoiceHandle voice) const;
  int FreeChannel();

  bool active_ = false;  // this is the one system of the app
  bool open_ = false;
  bool silent_ = false;
  bool warnedChannels_ = false;
  std::string driver_;
  std::vector<uint64_t> channelOwner_;
  std::map<ChunkKey, CachedChunk> chunks_;
  size_t chunkBytes_ = 0;
  uint64_t chunkClock_ = 0;
  std::vector<uint64_t> failedClips_;
};

}  // namespace engine
