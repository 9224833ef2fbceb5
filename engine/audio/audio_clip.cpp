/*
 * Turns samples made in code, WAV files and compressed files into immutable clips, and shares the
 * named ones through a cache. A lookup by name tries the cache, then picks a loader by which file
 * exists; the loader copies the decoded bytes out of SDL's buffer and passes them to the
 * constructor, which counts whole frames and assigns the id. The loaders and FromPcm16 never touch
 * the cache, so each of their calls makes a separate clip.
 */
#include "engine/audio/audio_clip.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <atomic>
#include <cstring>
#include <map>
#include <system_error>

#include "engine/core/log.h"
#include "engine/render/assets.h"

namespace engine {
namespace {

// Ids start at 1 and are never reused; the atomic counter keeps them unique even when clips are
// built on several threads.
uint64_t NextClipId() {
  static std::atomic<uint64_t> next{1};
  return next++;
}

// A miss is cached as null so a missing file is reported once, not on every play.
std::map<std::string, AudioClipPtr, std::less<>>& Cache() {
  // The transparent comparator lets Get search with a string_view without building a string first.
  static std::map<std::string, AudioClipPtr, std::less<>> cache;
  return cache;
}

}  // namespace

AudioClip::AudioClip(std::string name, int frequency, uint16_t format, int channels, std::vector<uint8_t> pcm)
    : name_(std::move(name)),
      frequency_(frequency),
      format_(format),
      channels_(channels),
      pcm_(std::move(pcm)),
      id_(NextClipId()) {
  // Bytes that do not fill a whole frame are cut off: 16-bit stereo has 4 bytes a frame, so 10
  // bytes become 2 frames and 8 bytes. With no channels the frame size is 0, and the clip ends up
  // empty instead of dividing by zero.
  int frameBytes = static_cast<int>(SDL_AUDIO_BITSIZE(format_) / 8) * channels_;
  frames_ = frameBytes > 0 ? static_cast<long>(pcm_.size() / static_cast<size_t>(frameBytes)) : 0;
  pcm_.resize(static_cast<size_t>(frames_) * static_cast<size_t>(std::max(frameBytes, 0)));
}

AudioClipPtr AudioClip::FromPcm16(std::string name, int frequency, int channels, std::span<const int16_t> samples) {
  std::vector<uint8_t> bytes(samples.size_bytes());
  std::memcpy(bytes.data(), samples.data(), bytes.size());
  return std::make_shared<AudioClip>(std::move(name), frequency, static_cast<uint16_t>(AUDIO_S16SYS), channels,
                                     std::move(bytes));
}

AudioClipPtr AudioClips::LoadFile(const std::filesystem::path& file, std::string name) {
  // SDL_LoadWAV needs no audio device, so clips load the same in tests and on a phone.
  SDL_AudioSpec wavFormat{};
  Uint8* buffer = nullptr;
  Uint32 length = 0;
  if (!SDL_LoadWAV(file.string().c_str(), &wavFormat, &buffer, &length)) {
    LogError("audio: cannot load clip '" + name + "' from " + file.string() + ": " + SDL_GetError());
    return nullptr;
  }
  // SDL owns the buffer, so the samples are copied and it is freed before the format check, which
  // may return early.
  std::vector<uint8_t> pcm(buffer, buffer + length);
  SDL_FreeWAV(buffer);
  if (wavFormat.freq <= 0 || wavFormat.channels == 0) {
    LogError("audio: clip '" + name + "' has no usable format");
    return nullptr;
  }
  return std::make_shared<AudioClip>(std::move(name), wavFormat.freq, wavFormat.format, wavFormat.channels, std::move(pcm));
}

AudioClipPtr AudioClips::LoadCompressed(const std::filesystem::path& file, std::string name) {
  // SDL_mixer decodes (Ogg through its stb_vorbis) into the format of the open mixer.
  int frequency = 0, channels = 0;
  Uint16 format = 0;
  if (!Mix_QuerySpec(&frequency, &format, &channels)) {
    LogError("audio: cannot decode clip '" + name + "' without an open mixer");
    return nullptr;
  }
  Mix_Chunk* chunk = Mix_LoadWAV(file.string().c_str());
  if (!chunk) {
    LogError("audio: cannot load clip '" + name + "' from " + file.string() + ": " + Mix_GetError());
    return nullptr;
  }
  std::vector<uint8_t> pcm(chunk->abuf, chunk->abuf + chunk->alen);
  Mix_FreeChunk(chunk);
  return std::make_shared<AudioClip>(std::move(name), frequency, format, channels, std::move(pcm));
}

AudioClipPtr AudioClips::Get(std::string_view name) {
  auto& cache = Cache();
  if (auto it = cache.find(name); it != cache.end()) return it->second;
  std::string key(name);
  // Builds that download their data (the web's) ship the sounds compressed.
  std::error_code ec;
  auto wav = AssetPath("sounds/" + key + ".wav"), ogg = AssetPath("sounds/" + key + ".ogg");
  // With neither file present the WAV loader still runs, so its error line reports the miss.
  AudioClipPtr clip = !std::filesystem::exists(wav, ec) && std::filesystem::exists(ogg, ec)
                          ? LoadCompressed(ogg, key)
                          : LoadFile(wav, key);
  cache.emplace(std::move(key), clip);
  return clip;
}

// Clips held elsewhere live on; the next Get loads a new clip with a new id.
void AudioClips::Clear() { Cache().clear(); }

}  // namespace engine
