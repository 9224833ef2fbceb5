#pragma once
// Shared by the two saved-file helpers: one whole read or write of a file per call.
#include <filesystem>
#include <optional>
#include <span>
#include <string>

#include "engine/core/log.h"
#include "engine/storage/saved_file.h"

namespace game::detail {

// The decoded file; the defaults when it is missing; and when it cannot be read (not a regular
// file, permission denied, an I/O error), is too large or cannot be decoded, the defaults too,
// with the file moved aside so the next save does not destroy the player's progress.
template <class T, class Decode>
T LoadSavedFile(const std::filesystem::path& path, Decode decode) {
  engine::RemoveStaleTemporaries(path);
  auto read = engine::ReadSavedFile(path);
  using Status = engine::SavedFileRead::Status;
  if (read.status == Status::Missing) return T{};
  if (read.status == Status::Error) {
    engine::KeepAside(path, "cannot be read (" + read.error + ")");
    return T{};
  }
  std::string error = read.error;
  if (read.status == Status::Ok) {
    if (std::optional<T> value = decode(std::span<const std::uint8_t>(read.bytes), &error))
      return std::move(*value);
  }
  engine::KeepAside(path, "cannot be decoded (" + error + ")");
  return T{};
}

}  // namespace game::detail
