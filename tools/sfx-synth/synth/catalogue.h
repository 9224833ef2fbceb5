// Every clip the game ships, how to render one, and writing them all to a folder.
#pragma once

#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "synth/clip.h"

namespace sfx {

struct ClipEntry {
  std::string_view name;
  ClipKind kind;
};

// In the order the manifest lists them.
std::span<const ClipEntry> clipList();

// Renders a finished clip: cleaned up and normalised. Throws std::invalid_argument
// for a name that is not in clipList().
Clip renderClip(std::string_view name);

// Renders every clip, using up to `threads` threads (0 = one per core).
std::vector<Clip> renderAll(unsigned threads = 0);

// One line per clip: file name, duration in seconds, channels, kind.
std::string manifest(std::span<const Clip> clips);

// Writes <name>.wav for every clip plus sounds.txt into `dir` (created if needed).
// Throws std::runtime_error when a file cannot be written.
void writeAll(const std::filesystem::path& dir, std::span<const Clip> clips);

} // namespace sfx
