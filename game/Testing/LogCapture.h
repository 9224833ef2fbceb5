/*
 * Registers a log sink on construction and removes it on destruction, keeping the text and level
 * of each matching line in between for the counting methods to search.
 */
#pragma once
// Collects the engine's log lines while it lives (those containing `needle`, or all), for
// tests and tools that check diagnostics.
#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/log.h"

namespace game::testkit {

class LogCapture {
 public:
  explicit LogCapture(std::string needle = "") : needle_(std::move(needle)) {
    id_ = engine::AddLogSink([this](engine::LogLevel level, const std::string& line) {
      if (line.find(needle_) == std::string::npos) return;
      lines.push_back(line);
      levels.push_back(level);
    });
  }
  ~LogCapture() { engine::RemoveLogSink(id_); }
  // The sink holds this object's address, and a copy would share id_, so two destructors would
  // remove the same sink.
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  bool Contains(const std::string& text) const { return Count(text) > 0; }
  bool Has(const std::string& text) const { return Contains(text); }
  // Counts lines, not occurrences: a line with the text in it twice adds one.
  int Count(const std::string& text) const {
    return static_cast<int>(
        std::count_if(lines.begin(), lines.end(), [&](const std::string& l) { return l.find(text) != std::string::npos; }));
  }
  int Errors() const { return static_cast<int>(std::count(levels.begin(), levels.end(), engine::LogLevel::Error)); }
  void Clear() {
    lines.clear();
    levels.clear();
  }

  // Entry i of both vectors describes the same log line, so they grow and clear together.
  std::vector<std::string> lines;
  std::vector<engine::LogLevel> levels;

 private:
  std::string needle_;
  int id_ = 0;
};

}  // namespace game::testkit
