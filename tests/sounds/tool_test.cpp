// The sfx-synth executable as the build runs it.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

#include "audio_checks.h"
#include "synth/wav.h"

namespace {

namespace fs = std::filesystem;

// Returns a path that does not exist yet: leftovers are removed and just the parent is created, so
// whoever uses the path has to create it. The process id separates tests running at the same time.
fs::path scratch(const std::string& name) {
  fs::path dir = fs::temp_directory_path() / ("sfx-synth-test-" + std::to_string(getpid())) / name;
  fs::remove_all(dir);
  fs::create_directories(dir.parent_path());
  return dir;
}

std::string slurp(const fs::path& p) {
  std::ifstream f(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

struct ToolResult {
  int code;
  std::string err;
};

// Runs the tool through the shell, discarding standard output and capturing standard error in a
// file. Arguments are pasted in unquoted, so spaces separate them.
ToolResult runTool(const std::string& args) {
  fs::path err = scratch("stderr.txt");
  std::string cmd = std::string(SFX_SYNTH_EXE) + " " + args + " >/dev/null 2>" + err.string();
  int status = std::system(cmd.c_str());
  // The value from system is a wait status, not an exit code. A process that did not exit
  // normally, for example one killed by a signal, is reported as -1.
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, slurp(err)};
}

TEST(Tool, WritesEveryClipAndAManifestThatDescribesThem) {
  // None of the last folders exist, so the tool has to create several levels itself.
  fs::path out = scratch("out") / "nested" / "sounds";
  ToolResult r = runTool("--out " + out.string());
  ASSERT_EQ(r.code, 0) << r.err;

  std::istringstream manifest(slurp(out / "sounds.txt"));
  std::string line;
  std::size_t listed = 0;
  while (std::getline(manifest, line)) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream fields(line);
    std::string file, kind;
    double seconds = 0.0;
    int channels = 0;
    ASSERT_TRUE(fields >> file >> seconds >> channels >> kind) << line;
    ++listed;

    std::string bytes = slurp(out / file);
    std::string error;
    auto wav = sfx::decodeWav(std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()), &error);
    ASSERT_TRUE(wav) << file << ": " << error;
    EXPECT_EQ(wav->channels, channels) << file;
    EXPECT_EQ(wav->sampleRate, 44100) << file;
    // Samples are interleaved, so dividing by the channel count gives frames and then by the rate
    // gives seconds. The tolerance fits a length written to the nearest millisecond.
    double actual = static_cast<double>(wav->samples.size()) / channels / 44100.0;
    EXPECT_NEAR(actual, seconds, 0.0006) << file;

    // The file on disk is exactly what the library renders: same bytes in every process.
    const sfx::Clip& clip = sfxtest::clipNamed(file.substr(0, file.size() - 4));
    EXPECT_EQ(kind, clip.kind == sfx::ClipKind::Music ? "music" : "effect") << file;
    std::vector<std::uint8_t> expected = sfx::encodeWav(clip);
    EXPECT_TRUE(bytes == std::string(expected.begin(), expected.end())) << file;
  }
  // Catches a manifest that leaves clips out, which the loop above would not notice.
  EXPECT_EQ(listed, sfxtest::allClips().size());
  for (const auto& entry : fs::directory_iterator(out))
    EXPECT_NE(entry.path().extension(), ".tmp") << "left a temporary file behind";
}

TEST(Tool, FailsWithAMessageOnBadInvocations) {
  fs::path blocker = scratch("blocker");
  // The unnamed stream closes at the end of this statement, so the file is complete before the
  // tool runs.
  std::ofstream(blocker) << "a file where a folder is wanted";
  // Exit code 2 marks a command line that cannot be understood; 1 marks a valid one whose work
  // fails, here because a folder cannot be created beneath a regular file.
  const struct {
    std::string args;
    int code;
  } cases[] = {
      {"", 2},
      {"--out", 2},
      {"--frobnicate", 2},
      {"--out " + scratch("x").string() + " --threads many", 2},
      {"--out " + (blocker / "sounds").string(), 1},
  };
  for (const auto& c : cases) {
    ToolResult r = runTool(c.args);
    EXPECT_EQ(r.code, c.code) << "'" << c.args << "'";
    EXPECT_NE(r.err.find("sfx-synth:"), std::string::npos) << "'" << c.args << "': " << r.err;
  }
}

} // namespace
