#pragma once
// Reading and writing the small files the game saves, so that a crash or power loss during a
// write never costs the player the previous file, two games saving into one folder never mix
// their writes, and a file we cannot read is kept for a human to look at rather than replaced.
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct SavedFileRead {
  enum class Status { Missing, Ok, TooLarge, Error };
  Status status = Status::Missing;
  std::vector<std::uint8_t> bytes;
  std::string error;  // Error and TooLarge
};

// Saved files are a few hundred bytes; anything far beyond is not ours.
inline constexpr std::size_t kMaxSavedFileBytes = 1 << 20;

// Never blocks: anything but a regular file (a FIFO, a directory, a device) is refused as an
// Error without being read.
SavedFileRead ReadSavedFile(const std::filesystem::path& path,
                            std::size_t maxBytes = kMaxSavedFileBytes);

// Writes a temporary file of its own beside `path` ("<name>.tmp.<pid>.<random>"), flushes it to
// disk, then renames it over `path`, so the old content stays whole until the new one is.
// Logs and returns false on failure.
bool WriteSavedFile(const std::filesystem::path& path, std::span<const std::uint8_t> bytes);

// Called after each file written whole: a platform whose files live in memory until copied to
// lasting storage (a browser's) copies them there. Null stops it.
void SetSavedFileWrittenHook(std::function<void(const std::filesystem::path&)> hook);

// A temporary of `path` left behind by a save that never finished: its process is gone, or it
// is older than any save takes. Temporaries of live processes are left alone.
inline constexpr std::chrono::hours kStaleTemporaryAge{1};
// Removes those beside `path` (and the fixed-name "<name>.tmp" of earlier versions once old),
// logging each; returns how many.
int RemoveStaleTemporaries(const std::filesystem::path& path);

// Renames a file we cannot use to "<name>.corrupt" (or "<name>.corrupt.N" when that is taken)
// and logs `problem` ("cannot be decoded (...)", "cannot be read (...)"). Returns the new path,
// or nullopt when the rename failed (also logged).
std::optional<std::filesystem::path> KeepAside(const std::filesystem::path& path,
                                               std::string_view problem);

}  // namespace engine
