/*
 * Opens SDL_mixer in one fixed format and plays clips on its channels. Starting a sound fetches or
 * prepares a chunk for the clip at its rounded pitch, finds an idle channel and returns a handle
 * made of the channel and a fresh serial. Later calls act only while that serial still owns the
 * channel, so an old handle cannot disturb a newer sound. Prepared chunks stay cached until the
 * byte budget or a scene unload removes them, and not while a channel plays them. If no driver
 * opens, starting yields an empty handle and the other voice calls do nothing.
 */
#include "engine/audio/audio_system.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/audio/audio_clip.h"
#include "engine/core/log.h"

namespace engine {
namespace {

// Claimed by the first constructor even if no driver then opens, and cleared by that same object's
// destructor.
AudioSystem* g_current = nullptr;
// Process-wide, so a handle kept from an earlier mixer never matches a later one's sound.
uint64_t g_nextSerial = 1;

constexpr int kStartChannels = 32;
constexpr int kMaxChannels = 128;
constexpr int kChunkFrames = 1024;  // about 23 ms of latency

// Pitch in whole hundredths, so that nearly equal pitches share one chunk: 1.004 and 1.0 both give
// 100.
int PitchKey(float pitch) { return static_cast<int>(std::lround(static_cast<double>(pitch) * 100.0)); }

// Maps 0..1 to the mixer's integer scale, where the maximum is 128: 0.5 gives 64.
int MixVolume(float volume) {
  return std::clamp(static_cast<int>(std::lround(static_cast<double>(volume) * MIX_MAX_VOLUME)), 0, MIX_MAX_VOLUME);
}

// The clip as the device wants it, resampled so that it plays `pitch` times faster.
bool ConvertClip(const AudioClip& clip, int pitchKey, std::vector<uint8_t>* out, std::string* why) {
  auto data = clip.Data();
  bool sameRate = pitchKey == 100 && clip.Frequency() == AudioSystem::kFrequency;
  if (sameRate && clip.Format() == AUDIO_S16SYS && (clip.Channels() == 1 || clip.Channels() == 2)) {
    // The common case, copied exactly so the mixer plays what the file holds.
    if (clip.Channels() == 2) {
      // Chunk lends a shared stereo clip's own samples to the mixer, so this copy serves clips
      // that no shared_ptr owns.
      out->assign(data.begin(), data.end());
    } else {
      // Mono is doubled into left and right: the sample at byte 2 lands at bytes 4 and 6.
      out->resize(data.size() * 2);
      for (size_t i = 0; i + 1 < data.size(); i += 2) {
        std::memcpy(out->data() + i * 2, data.data() + i, 2);
        std::memcpy(out->data() + i * 2 + 2, data.data() + i, 2);
      }
    }
    return true;
  }
  // Playing at pitch p means reading the samples p times as fast: present them to the
  // resampler as if they had been recorded at p times their rate.
  long sourceRate = std::lround(static_cast<double>(clip.Frequency()) * pitchKey / 100.0);
  SDL_AudioStream* stream =
      SDL_NewAudioStream(clip.Format(), static_cast<Uint8>(clip.Channels()), static_cast<int>(sourceRate),
                         AUDIO_S16SYS, AudioSystem::kChannels, AudioSystem::kFrequency);
  if (!stream) {
    *why = SDL_GetError();
    return false;
  }
  // Flush keeps the resampler's last window back: feed silence after the clip, then cut the
  // copy to the length the clip has at this pitch.
  const size_t frameBytes = static_cast<size_t>(SDL_AUDIO_BITSIZE(clip.Format()) / 8 * clip.Channels());
  // Unsigned 8-bit audio is centred on 0x80; zeros there would be a loud offset instead of
  // silence.
  std::vector<uint8_t> tail(frameBytes * 4096, clip.Format() == AUDIO_U8 ? 0x80 : 0);
  bool ok = SDL_AudioStreamPut(stream, data.data(), static_cast<int>(data.size())) == 0 &&
            SDL_AudioStreamPut(stream, tail.data(), static_cast<int>(tail.size())) == 0 &&
            SDL_AudioStreamFlush(stream) == 0;
  if (ok) {
    out->resize(static_cast<size_t>(SDL_AudioStreamAvailable(stream)));
    int got = SDL_AudioStreamGet(stream, out->data(), static_cast<int>(out->size()));
    ok = got >= 0;
    // A one-second clip at 22050 Hz and pitch 2 is presented as 44100 Hz, so its 22050 frames stay
    // 22050 and last half a second at the output rate. The resize below drops the silent tail, or
    // pads with zeros if the resampler gave less.
    long frames = std::lround(static_cast<double>(clip.Frames()) * AudioSystem::kFrequency / static_cast<double>(sourceRate));
    if (ok) out->resize(static_cast<size_t>(frames) * AudioSystem::kChannels * sizeof(int16_t), 0);
  }
  if (!ok) *why = SDL_GetError();
  SDL_FreeAudioStream(stream);
  return ok;
}

}  // namespace

AudioSystem* AudioSystem::Current() { return g_current; }

uint16_t AudioSystem::DeviceFormat() const { return AUDIO_S16SYS; }

// Rounds exactly as the chunk key does, so a caller's clock can follow the speed that is really
// heard: 1.337 becomes 1.34.
float AudioSystem::PlaybackPitch(float pitch) { return static_cast<float>(PitchKey(pitch)) / 100.f; }

AudioSystem::AudioSystem(Output output) {
  // The second object keeps active_ false, so its destructor leaves the first one's mixer alone.
  if (g_current) {
    LogWarning("audio: an AudioSystem is already open; this one stays closed");
    return;
  }
  active_ = true;
  g_current = this;

  const char* env = SDL_getenv("SDL_AUDIODRIVER");
  // Remembers whether silence was requested, so that the dummy driver is then neither retried nor
  // reported as missing hardware. The override priority makes the hint win over the environment
  // variable.
  bool silentAsked = output == Output::Silent || (env && SDL_strcasecmp(env, "dummy") == 0);
  if (output == Output::Silent) SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
  std::string why;
  bool ok = TryOpen(&why);
  if (!ok && !silentAsked) {
    // No sound card: the game runs on, silently.
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    std::string whyDummy;
    if (TryOpen(&whyDummy)) {
      LogWarning("audio: no sound device (" + why + "); playing on the silent driver");
      ok = true;
      why.clear();
    } else {
      why += "; silent driver: " + whyDummy;
    }
  }
  // The hint is process-wide; resetting it lets a later open choose its driver normally.
  SDL_ResetHint(SDL_HINT_AUDIODRIVER);
  if (!ok) {
    LogError("audio: no audio driver at all (" + why + "); sources keep their state but make no sound");
    return;
  }
  if (silent_ && silentAsked) Log("audio: silent driver, nothing is heard");
  else if (!silent_) Log("audio: playing on " + driver_ + ", 44100 Hz stereo");
}

// Leaves nothing initialised on failure, so the constructor can call it again with another driver.
bool AudioSystem::TryOpen(std::string* why) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    *why = SDL_GetError();
    return false;
  }
  // No changes allowed: SDL converts for the hardware, our copies stay in one format.
  if (Mix_OpenAudioDevice(kFrequency, AUDIO_S16SYS, kChannels, kChunkFrames, nullptr, 0) != 0) {
    *why = Mix_GetError();
    // SDL counts subsystem initialisations; without this release the retry would keep the driver
    // already chosen.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  open_ = true;
  const char* driver = SDL_GetCurrentAudioDriver();
  driver_ = driver ? driver : "unknown";
  silent_ = driver_ == "dummy";
  Mix_AllocateChannels(kStartChannels);
  // Owner 0 means that no voice holds the channel, as real serials start at 1.
  channelOwner_.assign(kStartChannels, 0);
  return true;
}

AudioSystem::~AudioSystem() {
  if (!active_) return;
  if (open_) {
    // Channels stop before the chunks go, because they read the samples directly. Freeing a chunk
    // releases only its header; clearing the map releases the samples.
    Mix_HaltChannel(-1);
    for (auto& [key, c] : chunks_) Mix_FreeChunk(c.chunk);
    chunks_.clear();
    chunkBytes_ = 0;
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
  g_current = nullptr;
}

// Returns the clip prepared for this pitch, from the cache if possible, or null when the mixer is
// closed or the clip cannot be prepared.
Mix_Chunk* AudioSystem::Chunk(const AudioClip& clip, float pitch) {
  if (!open_) return nullptr;
  ChunkKey key{clip.Id(), PitchKey(pitch)};
  if (auto it = chunks_.find(key); it != chunks_.end()) {
    it->second.lastUse = ++chunkClock_;
    return it->second.chunk;
  }
  // A failure is remembered by clip id alone, so it is logged once and blocks the clip at every
  // pitch.
  if (std::find(failedClips_.begin(), failedClips_.end(), clip.Id()) != failedClips_.end()) return nullptr;
  CachedChunk entry;
  // Empty when no shared_ptr owns the clip; its samples are then copied, since nothing could keep
  // them alive.
  entry.clip = clip.weak_from_this();
  entry.lastUse = ++chunkClock_;
  auto shared = entry.clip.lock();
  bool deviceFormat = key.second == 100 && clip.Frequency() == kFrequency && clip.Format() == AUDIO_S16SYS &&
                      clip.Channels() == kChannels && !clip.Data().empty();
  if (deviceFormat && shared) {
    // The mixer only reads the samples; the clip is immutable and kept alive by the entry.
    entry.ownSamples = shared;
    entry.chunk = Mix_QuickLoad_RAW(const_cast<Uint8*>(clip.Data().data()), static_cast<Uint32>(clip.Data().size()));
  } else {
    std::string why;
    if (!ConvertClip(clip, key.second, &entry.pcm, &why) || entry.pcm.empty()) {
      if (why.empty()) why = "no samples";
      LogError("audio: cannot prepare clip '" + clip.Name() + "' for the mixer: " + why);
      failedClips_.push_back(clip.Id());
      return nullptr;
    }
    // The cache owns the samples; the chunk only points at them.
    entry.chunk = Mix_QuickLoad_RAW(entry.pcm.data(), static_cast<Uint32>(entry.pcm.size()));
  }
  if (!entry.chunk) {
    LogError("audio: cannot prepare clip '" + clip.Name() + "' for the mixer: " + Mix_GetError());
    failedClips_.push_back(clip.Id());
    return nullptr;
  }
  // Must be read before the entry is moved away. Entries that borrow the clip's samples have an
  // empty pcm and count as 0 bytes. Moving the vector keeps its heap block, so the chunk's pointer
  // stays valid.
  chunkBytes_ += entry.pcm.size();
  Mix_Chunk* chunk = chunks_.emplace(key, std::move(entry)).first->second.chunk;
  // The new chunk is not on a channel yet, so its key is passed to protect it from eviction.
  TrimChunks(key);
  return chunk;
}

bool AudioSystem::ChunkPlaying(const Mix_Chunk* chunk) const {
  // Paused channels count as playing: they go on later with the same samples.
  for (int ch = 0; ch < static_cast<int>(channelOwner_.size()); ++ch)
    if (Mix_Playing(ch) && Mix_GetChunk(ch) == chunk) return true;
  return false;
}

// The caller must first check that the chunk is not playing, as the mixer cuts off a sound whose
// chunk is freed.
void AudioSystem::FreeChunk(std::map<ChunkKey, CachedChunk>::iterator it) {
  Mix_FreeChunk(it->second.chunk);
  chunkBytes_ -= it->second.pcm.size();
  chunks_.erase(it);
}

// Evicts the least recently used copies until the budget is met. Borrowed entries are skipped
// because removing them would free no counted bytes. The total may stay above the budget while the
// remaining copies are playing.
void AudioSystem::TrimChunks(const ChunkKey& keep) {
  while (chunkBytes_ > kChunkCacheBytes) {
    auto oldest = chunks_.end();
    for (auto it = chunks_.begin(); it != chunks_.end(); ++it) {
      if (it->first == keep || it->second.pcm.empty() || ChunkPlaying(it->second.chunk)) continue;
      if (oldest == chunks_.end() || it->second.lastUse < oldest->second.lastUse) oldest = it;
    }
    if (oldest == chunks_.end()) return;  // everything left is playing
    FreeChunk(oldest);
  }
}

// Releases entries whose clip nobody else holds. Borrowed entries keep their clip alive and are
// passed over by TrimChunks, so they are let go only here or on shutdown.
void AudioSystem::SceneUnloaded() {
  if (!open_) return;
  for (auto it = chunks_.begin(); it != chunks_.end();) {
    // Taken first, because FreeChunk erases the current entry and invalidates its iterator.
    auto next = std::next(it);
    // Only this cache still has the clip: nobody can play it again.
    bool orphaned = it->second.ownSamples ? it->second.ownSamples.use_count() == 1 : it->second.clip.expired();
    if (orphaned && !ChunkPlaying(it->second.chunk)) FreeChunk(it);
    it = next;
  }
}

// Picks the lowest idle channel; paused ones count as busy. When all are taken the number doubles
// up to the limit, and the first new channel is returned: with 32 busy it grows to 64 and gives
// 32.
int AudioSystem::FreeChannel() {
  int n = static_cast<int>(channelOwner_.size());
  for (int ch = 0; ch < n; ++ch)
    if (!Mix_Playing(ch)) return ch;
  if (n < kMaxChannels) {
    int grown = std::min(n * 2, kMaxChannels);
    Mix_AllocateChannels(grown);
    channelOwner_.resize(static_cast<size_t>(grown), 0);
    return n;
  }
  if (!warnedChannels_) {
    warnedChannels_ = true;
    LogWarning("audio: all " + std::to_string(n) + " mixer channels are busy; new sounds are dropped");
  }
  return -1;
}

VoiceHandle AudioSystem::Start(const AudioClip& clip, float pitch, bool loop, float volume) {
  Mix_Chunk* chunk = Chunk(clip, pitch);
  if (!chunk) return {};
  int ch = FreeChannel();
  if (ch < 0) return {};
  // Set before playing, as the channel still has the volume of its previous sound.
  Mix_Volume(ch, MixVolume(volume));
  if (Mix_PlayChannel(ch, chunk, loop ? -1 : 0) < 0) return {};
  VoiceHandle voice{ch, g_nextSerial++};
  // Replacing the owner makes any handle to the channel's earlier sound stale.
  channelOwner_[static_cast<size_t>(ch)] = voice.serial;
  return voice;
}

// A finished sound still owns its channel until another starts there. If voice {3, 7} ends and
// channel 3 then gets serial 12, the old handle no longer matches.
bool AudioSystem::Owns(VoiceHandle voice) const {
  return open_ && voice.channel >= 0 && voice.channel < static_cast<int>(channelOwner_.size()) &&
         channelOwner_[static_cast<size_t>(voice.channel)] == voice.serial;
}

void AudioSystem::Stop(VoiceHandle voice) {
  if (!Owns(voice)) return;
  Mix_HaltChannel(voice.channel);
  channelOwner_[static_cast<size_t>(voice.channel)] = 0;
}

void AudioSystem::Pause(VoiceHandle voice) {
  if (Owns(voice)) Mix_Pause(voice.channel);
}

void AudioSystem::Resume(VoiceHandle voice) {
  if (Owns(voice)) Mix_Resume(voice.channel);
}

void AudioSystem::SetVolume(VoiceHandle voice, float volume) {
  if (Owns(voice)) Mix_Volume(voice.channel, MixVolume(volume));
}

// Ownership outlasts the sound, so the mixer is asked too; a paused voice still counts as playing.
bool AudioSystem::MixerPlaying(VoiceHandle voice) const { return Owns(voice) && Mix_Playing(voice.channel); }

}  // namespace engine
