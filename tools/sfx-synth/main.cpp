// sfx-synth: renders every sound effect and music loop of the game into a folder.
#include <chrono>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <string>
#include <string_view>

#include "synth/catalogue.h"

namespace {

// The caller picks the stream: stdout when help was asked for, stderr after a mistake, so errors
// stay out of piped output.
void usage(std::FILE* to) {
  std::fputs("usage: sfx-synth --out DIR [--threads N]\n"
             "Writes every clip as 16-bit 44.1 kHz WAV plus a sounds.txt manifest into DIR.\n",
             to);
}

} // namespace

// Exits with 0 on success or help, 2 for a bad command line, and 1 when creating the folder,
// rendering or writing fails.
int main(int argc, char** argv) {
  std::string out;
  unsigned threads = 0;
  for (int i = 1; i < argc; ++i) {
    std::string_view arg = argv[i];
    // An option given as the last argument has no value, so it fails the i + 1 test and is
    // reported as unexpected.
    if ((arg == "--out" || arg == "--threads") && i + 1 < argc) {
      std::string value = argv[++i];
      if (arg == "--out") {
        out = value;
      } else {
        try {
          // std::stoul throws for text such as abc and for numbers out of range. A 0 means the
          // same as leaving the option out: one thread per core.
          threads = static_cast<unsigned>(std::stoul(value));
        } catch (const std::exception&) {
          std::fprintf(stderr, "sfx-synth: --threads needs a number, got '%s'\n", value.c_str());
          return 2;
        }
      }
    } else if (arg == "--help" || arg == "-h") {
      usage(stdout);
      return 0;
    } else {
      std::fprintf(stderr, "sfx-synth: unexpected argument '%s'\n", argv[i]);
      usage(stderr);
      return 2;
    }
  }
  if (out.empty()) {
    std::fputs("sfx-synth: --out DIR is required\n", stderr);
    usage(stderr);
    return 2;
  }
  std::error_code ec;
  std::filesystem::create_directories(out, ec);
  if (ec) {
    // Checked before rendering so a bad path fails at once.
    std::fprintf(stderr, "sfx-synth: cannot create %s: %s\n", out.c_str(), ec.message().c_str());
    return 1;
  }
  try {
    // A steady clock ignores changes to the system time. The span covers both rendering and
    // writing.
    auto start = std::chrono::steady_clock::now();
    auto clips = sfx::renderAll(threads);
    sfx::writeAll(out, clips);
    double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    std::printf("sfx-synth: wrote %zu clips to %s in %.0f ms\n", clips.size(), out.c_str(), ms);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "sfx-synth: %s\n", e.what());
    return 1;
  }
  return 0;
}
