// Shared helpers of the audio tests: made-up clips and a log catcher.
#pragma once

#include <cmath>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/log.h"

namespace audiotest {

// A quiet sine of `seconds`, mono 44100 Hz.
inline engine::AudioClipPtr Tone(const std::string& name, double seconds) {
  std::vector<int16_t> s(static_cast<size_t>(seconds * 44100));
  for (size_t i = 0; i < s.size(); ++i) s[i] = static_cast<int16_t>(8000 * std::sin(static_cast<double>(i) * 0.06));
  return engine::AudioClip::FromPcm16(name, 44100, 1, s);
}

// Collects warnings and errors while it lives.
class LogCatcher {
 public:
  LogCatcher() {
    id_ = engine::AddLogSink([this](engine::LogLevel level, const std::string& line) {
      if (level != engine::LogLevel::Info) lines.push_back(line);
    });
  }
  ~LogCatcher() { engine::RemoveLogSink(id_); }
  int Count(const std::string& part) const {
    int n = 0;
    for (auto& l : lines) n += l.find(part) != std::string::npos;
    return n;
  }
  std::vector<std::string> lines;

 private:
  int id_ = 0;
};

}  // namespace audiotest
