/*
 * Keeps a log sink registered for the object's lifetime and stores each line that contains the
 * needle, whatever its level, for a test to count or search.
 */
#pragma once
// Collects the log lines that contain a needle, for tests that check diagnostics.
#include <string>
#include <vector>

#include "engine/core/log.h"

namespace testsupport {

class LogWatch {
 public:
  explicit LogWatch(std::string needle = "") : needle_(std::move(needle)) {
    id_ = engine::AddLogSink([this](engine::LogLevel, const std::string& line) {
      if (line.find(needle_) != std::string::npos) lines.push_back(line);
    });
  }
  ~LogWatch() { engine::RemoveLogSink(id_); }
  // The sink points at this object and the destructor removes it by id, so a copy would collect
  // nothing and remove the original's sink.
  LogWatch(const LogWatch&) = delete;
  LogWatch& operator=(const LogWatch&) = delete;

  bool Contains(const std::string& text) const {
    for (const auto& l : lines)
      if (l.find(text) != std::string::npos) return true;
    return false;
  }
  std::vector<std::string> lines;

 private:
  std::string needle_;
  int id_ = 0;
};

}  // namespace testsupport
