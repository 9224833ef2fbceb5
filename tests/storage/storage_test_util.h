/*
 * Each test owns a TempDir and passes paths made with its operator/ to ReadBytes and WriteBytes,
 * so nothing it writes outlives the test. A LogCapture records lines from its construction until
 * its destruction, so it has to exist before the code whose messages are checked.
 */
#pragma once
// Small helpers shared by the saved-file tests: a scratch folder, whole-file I/O, running a
// command, and catching log lines.
#include <sys/wait.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <mutex>
#include <string>
#include <vector>

#include "../support/run_command.h"
#include "engine/core/log.h"

namespace storage_test {

using Bytes = std::vector<std::uint8_t>;

class TempDir {
 public:
  TempDir() {
    // mkdtemp overwrites the six X characters in place with a unique suffix, so the pattern must
    // be a writable string.
    std::string pattern = (std::filesystem::temp_directory_path() / "mw-storage-XXXXXX").string();
    path_ = mkdtemp(pattern.data());
  }
  ~TempDir() {
    // With an error code, a failed removal is ignored instead of throwing out of the destructor.
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  const std::filesystem::path& path() const { return path_; }
  std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

 private:
  std::filesystem::path path_;
};

inline Bytes ReadBytes(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  return Bytes(std::istreambuf_iterator<char>(in), {});
}

inline void WriteBytes(const std::filesystem::path& p, const Bytes& b) {
  std::ofstream out(p, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(b.data()), static_cast<std::streamsize>(b.size()));
}

// Makes one shell word: it's becomes 'it'\''s', closing the quotes, adding an escaped quote and
// reopening them. An empty string gives ''.
inline std::string Quote(const std::string& s) {
  std::string out = "'";
  for (char c : s) {
    if (c == '\'')
      out += "'\\''";
    else
      out += c;
  }
  return out + "'";
}

using testsupport::RunCommand;
using testsupport::RunResult;

class LogCapture {
 public:
  LogCapture() {
    id_ = engine::AddLogSink([this](engine::LogLevel level, const std::string& line) {
      std::lock_guard lock(mutex_);
      lines_.push_back({level, line});
    });
  }
  // Removed here, before the members the sink writes to are destroyed.
  ~LogCapture() { engine::RemoveLogSink(id_); }
  bool Contains(engine::LogLevel level, const std::string& part) const {
    std::lock_guard lock(mutex_);
    for (const auto& [l, text] : lines_)
      if (l == level && text.find(part) != std::string::npos) return true;
    return false;
  }
  std::size_t Count() const {
    std::lock_guard lock(mutex_);
    return lines_.size();
  }

 private:
  int id_;
  mutable std::mutex mutex_;
  std::vector<std::pair<engine::LogLevel, std::string>> lines_;
};

}  // namespace storage_test
