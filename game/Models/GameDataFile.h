#pragma once
// Shared by the two saved-file helpers: one whole read or write of a file per call.
#include <filesystem>
#include <optional>
#include <span>
#include <string>

#include "engine/core/log.h"
#include "engine/storage/saved_file.h"

namespace game::detail {

// The decoded file; the defaults when it is missing; and when it cannot be read or decoded,
// the defaults too, with the bad file moved aside so the next save does not destroy it.
template <class T, class Decode>
T LoadSavedFile(const std::filesystem::path& path, Decode decode) {
  auto read = engine::ReadSavedFile(path);
  using Status = engine::SavedFileRead::Status;
  if (read.status == Status::Missing) return T{};
  if (read.status == Status::Error) {
    engine::LogError("could not read " + path.string() + ": " + read.error + "; using defaults");
    return T{};
  }
  std::string error = read.error;
  if (read.status == Status::Ok) {
    if (std::optional<T> value = decode(std::span<const std::uint8_t>(read.bytes), &error))
      return std::move(*value);
  }
  engine::KeepAside(path, error);
  return T{};
}

}  // namespace game::detail
