#pragma once
// What the saved files hold, as a hash, for the state hash of replays: every save and every
// file kept aside updates it, so hashing the saved progress costs nothing per frame. Two runs
// that start from the same files and save the same bytes have the same digest.
#include <cstdint>
#include <filesystem>
#include <span>

namespace engine {

void NoteSavedFileWritten(const std::filesystem::path& path, std::span<const std::uint8_t> bytes);
void NoteSavedFileGone(const std::filesystem::path& path);
uint64_t SavedFilesDigest();
// A new app starts from the files on disk; only what it writes from then on counts.
void ResetSavedFilesDigest();

}  // namespace engine
