#pragma once
// Where the rasterised art and the synthesised sounds live at run time: build/assets next to
// build/bin, found from the executable's own folder.
#include <filesystem>
#include <string_view>

namespace engine {

std::filesystem::path AssetRoot();
void SetAssetRoot(const std::filesystem::path& root);
// AssetRoot() / relative.
std::filesystem::path AssetPath(std::string_view relative);

}  // namespace engine
