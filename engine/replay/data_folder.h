#pragma once
// The data folder's files as a replay keeps them: the regular files at its top (the saved
// progress and settings), not the replays written there nor the temporaries of a save.
#include <filesystem>
#include <string>
#include <vector>

#include "engine/replay/replay_file.h"

namespace engine {

std::vector<ReplayFile> ReadDataFolder(const std::filesystem::path& folder);
// Writes `files` into `folder` (which should be empty); false and `error` on failure.
bool WriteDataFolder(const std::filesystem::path& folder, const std::vector<ReplayFile>& files, std::string* error);
// Replays written into a data folder end with this.
inline constexpr const char* kReplayExtension = ".mwreplay";

}  // namespace engine
