#pragma once
// The game's version, shown by --version. Raised with every release.
namespace game {
inline constexpr const char* kVersion = "0.9.0";
}
