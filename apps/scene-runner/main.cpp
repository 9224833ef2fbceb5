// Runs one scene headless for a number of frames and reports what happened:
//   scene-runner --scene NAME [--frames N] [--seed S] [--size WxH] [--screenshot FILE.png]
//                [--lang CODE] [--data-dir DIR]
// Events (scene loads, mini-game results) are printed one per line on standard output.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "engine/audio/audio_system.h"
#include "engine/core/locale.h"
#include "engine/core/log.h"
#include "engine/platform/app.h"
#include "game/GameSetup.h"

namespace {

// A null message prints the usage alone, as --help wants.
int Usage(const char* message) {
  if (message) std::fprintf(stderr, "scene-runner: %s\n", message);
  std::fprintf(stderr,
               "usage: scene-runner --scene NAME [--frames N] [--seed S] [--size WxH] [--screenshot FILE.png]\n"
               "                    [--lang CODE] [--data-dir DIR] [--list]\n");
  return 2;
}

// Writes out only when the whole text is a number: "12x" stops at the x, and an empty text leaves
// end at s. strtoll clamps a number too large for it instead of failing, which the upper bound on
// --frames catches.
bool ParseInt(const char* s, long long* out) {
  char* end = nullptr;
  long long v = std::strtoll(s, &end, 10);
  if (!end || *end || end == s) return false;
  *out = v;
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  engine::AppOptions options;
  long long frames = 60;
  std::string screenshot, lang;
  bool list = false;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    // Takes the following argument and moves i past it, so the loop does not read the value as an
    // option; null means the option came last.
    auto next = [&]() -> const char* { return i + 1 < argc ? argv[++i] : nullptr; };
    if (a == "--scene") {
      const char* v = next();
      if (!v) return Usage("--scene needs a name");
      options.scene = v;
    } else if (a == "--frames") {
      const char* v = next();
      // The upper bound also keeps the later cast to int, at Step, in range.
      if (!v || !ParseInt(v, &frames) || frames < 0 || frames > 10'000'000) return Usage("--frames needs a count");
    } else if (a == "--seed") {
      long long s = 0;
      const char* v = next();
      if (!v || !ParseInt(v, &s)) return Usage("--seed needs a number");
      options.seed = static_cast<uint64_t>(s);
    } else if (a == "--size") {
      const char* v = next();
      int w = 0, h = 0;
      // sscanf must fill both numbers, so "1280" alone is refused.
      if (!v || std::sscanf(v, "%dx%d", &w, &h) != 2 || w < 16 || h < 16 || w > 8192 || h > 8192)
        return Usage("--size needs WxH, for example 1280x720");
      options.width = w;
      options.height = h;
    } else if (a == "--screenshot") {
      const char* v = next();
      if (!v) return Usage("--screenshot needs a file");
      screenshot = v;
    } else if (a == "--lang") {
      const char* v = next();
      if (!v) return Usage("--lang needs a code such as fr or zh");
      lang = v;
    } else if (a == "--data-dir") {
      const char* v = next();
      if (!v) return Usage("--data-dir needs a folder");
      options.dataDir = v;
    } else if (a == "--list") {
      list = true;
    } else if (a == "--help" || a == "-h") {
      // The comma operator drops Usage's 2, so asking for help exits with 0.
      return Usage(nullptr), 0;
    } else {
      return Usage(("unknown option " + a).c_str());
    }
  }
  if (options.scene.empty() && !list) return Usage("--scene is required");
  if (!lang.empty()) engine::OverridePreferredLocale(lang);

  // Added before the app is built, so that events raised during its construction are printed too.
  // The flush gets each line out at once, even through a pipe or just before a crash.
  engine::AddEventListener([](const std::string& line) {
    std::printf("%s\n", line.c_str());
    std::fflush(stdout);
  });
  // A copy of the name asked for, since the callback below may replace options.scene.
  std::string requested = options.scene;
  bool known = true;
  engine::HeadlessApp app(options, [&](engine::Engine& e) {
    // Sounds are mixed as in the game, on the silent driver: a headless run is never heard.
    app.Own(std::make_unique<engine::AudioSystem>(engine::AudioSystem::Output::Silent));
    game::SetUpGame(e);
    if (list) {
      for (int i = 0; i < e.SceneCount(); ++i) std::printf("%s\n", e.SceneName(i).c_str());
      // --list may come without --scene, so the first scene stands in for the name.
      options.scene = e.SceneName(0);
    } else if (!e.HasScene(requested)) {
      // Only noted here, since the callback cannot return from main; the test after construction
      // turns it into exit code 3.
      known = false;
    }
  });
  if (list) return 0;
  if (!known) {
    std::fprintf(stderr, "scene-runner: unknown scene '%s' (use --list to see them)\n", requested.c_str());
    return 3;
  }
  app.Step(static_cast<int>(frames));
  // Taken after the last step, so the picture shows the scene as all the frames left it.
  if (!screenshot.empty()) {
    if (!app.Screenshot(screenshot)) {
      std::fprintf(stderr, "scene-runner: could not write %s\n", screenshot.c_str());
      return 4;
    }
    std::printf("screenshot: %s\n", screenshot.c_str());
  }
  std::printf("frames: %lld\n", frames);
  return 0;
}
