#pragma once
// The app's persistent data folder (where the saved files live). The desktop backend points it
// at SDL's pref path, the headless backend at --data-dir or a fresh temporary folder.
#include <filesystem>

namespace engine {

std::filesystem::path PersistentDataPath();
void SetPersistentDataPath(const std::filesystem::path& folder);

}  // namespace engine
