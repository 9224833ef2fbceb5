/*
 * Copies the top level of a data folder into memory for a replay and writes such a copy back to
 * disk. Reading filters by name, skips what it cannot read and sorts the result, so it does not
 * depend on directory order. Writing stops at the first failure.
 */
#include "engine/replay/data_folder.h"

#include <algorithm>
#include <fstream>

#include "engine/core/log.h"
#include "engine/storage/saved_file.h"

namespace engine {
namespace {
bool Kept(const std::string& name) {
  if (name.find(".tmp") != std::string::npos) return false;  // a save under way or left behind
  // The length test comes first because the subtraction is unsigned and would wrap for a name
  // shorter than the tail.
  auto ends = [&](const std::string& tail) {
    return name.size() >= tail.size() && name.compare(name.size() - tail.size(), tail.size(), tail) == 0;
  };
  return !ends(kReplayExtension);
}
}  // namespace

std::vector<ReplayFile> ReadDataFolder(const std::filesystem::path& folder) {
  std::vector<ReplayFile> files;
  std::error_code ec;
  // Errors go to ec instead of being thrown; a missing folder gives an empty list.
  for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    std::string name = it->path().filename().string();
    if (!Kept(name) || !it->is_regular_file(ec)) continue;
    SavedFileRead read = ReadSavedFile(it->path());
    if (read.status != SavedFileRead::Status::Ok) {
      LogWarning("replay: leaves out " + it->path().string() + " (" +
                 (read.error.empty() ? std::string("unreadable") : read.error) + ")");
      continue;
    }
    files.push_back({name, std::move(read.bytes)});
  }
  // Directory order is the file system's; the replay's is by name.
  std::sort(files.begin(), files.end(), [](const ReplayFile& a, const ReplayFile& b) { return a.name < b.name; });
  return files;
}

// Files written before a failure stay in the folder. A folder that could not be created shows up
// as the first file failing to open.
bool WriteDataFolder(const std::filesystem::path& folder, const std::vector<ReplayFile>& files, std::string* error) {
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  for (const ReplayFile& f : files) {
    std::ofstream out(folder / f.name, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(f.bytes.data()), static_cast<std::streamsize>(f.bytes.size()));
    // Closing flushes the buffer, so a write that fails only then is still caught by the test
    // below.
    out.close();
    if (!out) {
      if (error) *error = "cannot write " + (folder / f.name).string();
      return false;
    }
  }
  return true;
}

}  // namespace engine
