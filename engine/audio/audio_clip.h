#pragma once
// A decoded sound: the PCM of one WAV file as it was stored, with its name and length.
// Clips are shared and immutable; the mixer plays them in the device's format (a copy, or the
// clip's own samples when they already are; engine/audio/audio_system.h), so a clip loads and
// measures the same with or without a device.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class AudioClip : public std::enable_shared_from_this<AudioClip> {
 public:
  // `format` is an SDL audio format (AUDIO_S16LSB...); `pcm` is interleaved frames in it.
  AudioClip(std::string name, int frequency, uint16_t format, int channels, std::vector<uint8_t> pcm);
  AudioClip(const AudioClip&) = delete;
  AudioClip& operator=(const AudioClip&) = delete;

  // A clip made in code from 16-bit samples (interleaved when channels > 1).
  static std::shared_ptr<AudioClip> FromPcm16(std::string name, int frequency, int channels,
                                              std::span<const int16_t> samples);

  const std::string& Name() const { return name_; }
  // Seconds at pitch 1.
  float Length() const { return frequency_ > 0 ? static_cast<float>(frames_) / static_cast<float>(frequency_) : 0.f; }
  int Frequency() const { return frequency_; }
  uint16_t Format() const { return format_; }
  int Channels() const { return channels_; }
  long Frames() const { return frames_; }
  std::span<const uint8_t> Data() const { return pcm_; }
  // Unique for the life of the process; the mixer keys its copies on it, not on the address.
  uint64_t Id() const { return id_; }

 private:
  std::string name_;
  int frequency_ = 0;
  uint16_t format_ = 0;
  int channels_ = 0;
  long frames_ = 0;
  std::vector<uint8_t> pcm_;
  uint64_t id_ = 0;
};

using AudioClipPtr = std::shared_ptr<AudioClip>;

class AudioClips {
 public:
  // "Coin" -> assets/sounds/Coin.wav, loaded once and shared. A missing or unreadable file
  // logs one line (once per name) and yields null, which every source plays as silence.
  static AudioClipPtr Get(std::string_view name);
  // Reads one WAV file, uncached; null (and a log line) when it cannot be read.
  static AudioClipPtr LoadFile(const std::filesystem::path& file, std::string name);
  // An Ogg Vorbis file, decoded whole into the open mixer's format (null without a mixer).
  static AudioClipPtr LoadCompressed(const std::filesystem::path& file, std::string name);
  static void Clear();
};

}  // namespace engine
