/*
 * Keeps one process-wide map from file names to content hashes and folds it into a single digest
 * at each change, so asking for the digest only reads a stored number.
 */
#include "engine/replay/saved_digest.h"

#include <map>
#include <string>

#include "engine/replay/state_hash.h"

namespace engine {
namespace {

struct Digests {
  std::map<std::string, uint64_t> files;  // by file name; ordered, so the digest is too
  uint64_t digest = 0;
  void Recompute() {
    // Starts over from the whole map each time, so the order in which files were saved leaves no
    // trace.
    uint64_t h = 0x5A17EDull;
    StateWriter w(&h);
    for (const auto& [name, content] : files) w.Str(name).U64(content);
    digest = h;
  }
};

Digests& D() {
  static Digests d;
  return d;
}

}  // namespace

void NoteSavedFileWritten(const std::filesystem::path& path, std::span<const std::uint8_t> bytes) {
  uint64_t h = 0xC0FFEEull;
  StateWriter w(&h);
  w.Str(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
  D().files[path.filename().string()] = h;
  D().Recompute();
}

void NoteSavedFileGone(const std::filesystem::path& path) {
  // The entry stays, with 0, so a removed file is told from one never noted.
  D().files[path.filename().string()] = 0;
  D().Recompute();
}

uint64_t SavedFilesDigest() { return D().digest; }

void ResetSavedFilesDigest() {
  D().files.clear();
  D().digest = 0;
}

}  // namespace engine
