// Plays every mini-game scene, every variant, several seeds, with random touches and tilt, and
// reports crashes, sanitizer findings (a child process that dies), runs that do not end by
// their allowed time, runs stuck past a wall-clock limit, and how fast the simulation runs.
//   soak [--seeds N | --seed N] [--level LevelNN] [--variant NAME] [--margin SECONDS]
//        [--cap SECONDS] [--run-limit SECONDS]
// Each run happens in its own child process so that one crash or hang does not hide the others;
// a fault is printed with the command line that plays that one run again.
// --stall-at-frame N makes every run stand still inside frame N, to check the watchdog.
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "child_run.h"

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/render/camera.h"
#include "game/Attributes/LevelDeclarations.h"
#include "game/Levels/LevelRegistry.h"
#include "game/Levels/LevelScenes.h"
#include "game/GameSetup.h"
#include "game/Testing/MiniGameHarness.h"
#include "game/Testing/RandomPlayer.h"

namespace {

struct Case {
  std::string level, variant;
  uint64_t seed;
  float allowed;  // 0 = no limit declared
};

struct Options {
  int seeds = 3;
  long seed = 0;  // one seed only, when set
  std::string level, variant;
  float margin = 3, cap = 40;
  double runLimit = 300;
  long stallAtFrame = -1;  // for testing the watchdog: a frame that never ends
};

// Stands for a frame stuck in an endless loop.
[[noreturn]] void StandStillForEver() {
  std::atomic<unsigned long> spin{0};
  for (;;) spin.fetch_add(1, std::memory_order_relaxed);
}

std::string Quoted(const std::string& s) {
  if (!s.empty() && s.find_first_not_of("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ"
                                        "0123456789_-./=:,+") == std::string::npos)
    return s;
  std::string out = "'";
  for (char ch : s) out += ch == '\'' ? std::string("'\\''") : std::string(1, ch);
  return out + "'";
}

std::string Number(double v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%g", v);
  return buf;
}

std::string RerunCommand(const std::string& self, const Case& c, const Options& o) {
  std::string cmd = Quoted(self) + " --level " + Quoted(c.level) + " --variant " +
                    Quoted(c.variant) + " --seed " + std::to_string(c.seed) + " --margin " +
                    Number(o.margin) + " --cap " + Number(o.cap) + " --run-limit " +
                    Number(o.runLimit);
  if (o.stallAtFrame >= 0) cmd += " --stall-at-frame " + std::to_string(o.stallAtFrame);
  return cmd;
}

// Exit codes of a child: 0 finished, 10 still running at the cap (fine without a limit),
// 11 still running past its allowed time (a fault).
int PlayOne(const Case& c, const Options& opt, double* fps) {
  float margin = opt.margin, cap = opt.cap;
  game::MiniGameHarness h(game::HarnessOptions::For(c.level).WithVariant(c.variant).WithSeed(c.seed).Alone());
  if (!h.SceneLoaded()) return 12;
  game::testkit::RandomPlayer player(h, c.seed * 7919 + 13);
  float limit = c.allowed > 0 ? c.allowed + margin : cap;
  auto start = std::chrono::steady_clock::now();
  long frames = 0;
  while (!h.Outcome() && frames < static_cast<long>(limit * 60)) {
    if (frames == opt.stallAtFrame) StandStillForEver();
    player.Act();
    h.StepSeconds(1.0f / 60);
    ++frames;
  }
  double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  *fps = wall > 0 ? frames / wall : 0;
  if (h.Outcome()) return 0;
  return c.allowed > 0 ? 11 : 10;
}

}  // namespace

int main(int argc, char** argv) {
  Options opt;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    const char* v = i + 1 < argc ? argv[i + 1] : nullptr;
    bool taken = v != nullptr;
    if (a == "--seeds" && v) opt.seeds = std::max(1, std::atoi(v));
    else if (a == "--seed" && v) opt.seed = std::max(1L, std::atol(v));
    else if (a == "--level" && v) opt.level = v;
    else if (a == "--variant" && v) opt.variant = v;
    else if (a == "--margin" && v) opt.margin = static_cast<float>(std::atof(v));
    else if (a == "--cap" && v) opt.cap = static_cast<float>(std::atof(v));
    else if (a == "--run-limit" && v && std::atof(v) > 0) opt.runLimit = std::atof(v);
    else if (a == "--stall-at-frame" && v) opt.stallAtFrame = std::atol(v);
    else taken = false;
    if (!taken) {
      std::fprintf(stderr,
                   "usage: soak [--seeds N | --seed N] [--level LevelNN] [--variant NAME]\n"
                   "            [--margin S] [--cap S] [--run-limit S]\n");
      return 2;
    }
    ++i;
  }
  engine::SetLogToStderr(false);
  std::error_code ec;
  std::string self = std::filesystem::canonical("/proc/self/exe", ec).string();
  if (ec) self = argv[0];

  std::vector<Case> cases;
  for (const game::MiniGameEntry& m : game::MiniGames()) {
    if (!opt.level.empty() && m.scene != opt.level) continue;
    const game::LevelDeclaration* d = game::FindLevelDeclaration(m.scene);
    if (!d) continue;
    for (auto& v : d->variants) {
      if (!opt.variant.empty() && v.method != opt.variant) continue;
      float allowed = v.attribute.TimeResult ? v.attribute.TimeResult->AllowedTime : 0;
      if (allowed > 1e6f) allowed = 0;
      for (int s = 1; s <= opt.seeds; ++s) {
        auto seed = static_cast<uint64_t>(opt.seed ? opt.seed : s);
        cases.push_back({std::string(m.scene), v.method, seed, allowed});
        if (opt.seed) break;
      }
    }
  }
  if (cases.empty()) {
    std::fprintf(stderr, "soak: no mini-game matches the level and variant asked for\n");
    return 2;
  }
  int faults = 0;
  for (const Case& c : cases) {
    soak::ChildRun run = soak::RunInChild(
        [&](double& fps) { return PlayOne(c, opt, &fps); }, opt.runLimit);
    std::string verdict;
    bool fault = true;
    switch (run.end) {
      case soak::ChildRun::End::NotStarted: verdict = "NOT STARTED (no child process)"; break;
      case soak::ChildRun::End::Hung:
        verdict = "HANG (still running after " + Number(opt.runLimit) +
                  " s of wall-clock time, killed)";
        break;
      case soak::ChildRun::End::Signalled:
        verdict = "CRASH (signal " + std::to_string(run.code) + ")";
        break;
      case soak::ChildRun::End::Exited: {
        int rc = run.code;
        verdict = rc == 0 ? "finished" : rc == 10 ? "still running at the cap (no time limit)"
                  : rc == 11 ? "NEVER ENDED within its allowed time" : rc == 12 ? "SCENE MISSING"
                             : "FAILED (exit " + std::to_string(rc) + ", sanitizer or error)";
        fault = rc != 0 && rc != 10;
        break;
      }
    }
    faults += fault;
    std::printf("%-8s %-60s seed %llu: %s, %.0f frames/s\n", c.level.c_str(), c.variant.c_str(),
                static_cast<unsigned long long>(c.seed), verdict.c_str(), run.fps);
    if (fault) std::printf("  rerun: %s\n", RerunCommand(self, c, opt).c_str());
    std::fflush(stdout);
  }
  std::printf("%zu runs, %d faults\n", cases.size(), faults);
  return faults ? 1 : 0;
}
