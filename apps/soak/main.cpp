// Plays every mini-game scene, every variant, several seeds, with random touches and tilt, and
// reports crashes, sanitizer findings (a child process that dies), runs that do not end by
// their allowed time, runs stuck past a wall-clock limit, and how fast the simulation runs.
// Every run is recorded and replayed at once: a run whose replay diverges depends on something
// besides its seed and its input, and its replay file is kept (--replays DIR). At the end a
// table gives, per mini-game and variant, the share of runs won, lost and still running.
//   soak [--seeds N | --seed N] [--level LevelNN] [--variant NAME] [--margin SECONDS]
//        [--cap SECONDS] [--run-limit SECONDS] [--replays DIR]
// Each run happens in its own child process so that one crash or hang does not hide the others;
// a fault is printed with the command line that plays that one run again.
// --stall-at-frame N makes every run stand still inside frame N, to check the watchdog;
// --diverge-at-frame N makes the recorded run draw once more from the random source in frame N
// (the replay does not), to check that a divergence is caught.
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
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
#include "game/ReplayGame.h"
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
  long divergeAtFrame = -1;  // for testing the replay check: a draw the replay does not make
  std::string replays = "soak-replays";  // where the replays of diverging runs are kept
};

// How a child ends (its exit status). A run whose replay diverged adds kDiverged.
enum Exit : int {
  kWon = 0,
  kRunningAtCap = 10,    // no time limit declared: fine
  kNeverEnded = 11,      // past its allowed time: a fault
  kSceneMissing = 12,
  kLost = 14,
  kReplayUnwritten = 15,
  kDiverged = 20,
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
  if (o.divergeAtFrame >= 0) cmd += " --diverge-at-frame " + std::to_string(o.divergeAtFrame);
  if (o.replays != Options().replays) cmd += " --replays " + Quoted(o.replays);
  return cmd;
}

std::string ReplayPath(const Case& c, const Options& o) {
  return (std::filesystem::path(o.replays) / (c.level + "-" + c.variant + "-seed" + std::to_string(c.seed) + ".mwreplay"))
      .string();
}

// Plays one run, recorded, then replays the recording and compares every frame's state hash.
int PlayOne(const Case& c, const Options& opt, double* fps) {
  float margin = opt.margin, cap = opt.cap;
  engine::Replay recording;
  int rc;
  {
    game::MiniGameHarness h(
        game::HarnessOptions::For(c.level).WithVariant(c.variant).WithSeed(c.seed).Alone().Recorded());
    if (!h.SceneLoaded()) return kSceneMissing;
    game::testkit::RandomPlayer player(h, c.seed * 7919 + 13);
    float limit = c.allowed > 0 ? c.allowed + margin : cap;
    auto start = std::chrono::steady_clock::now();
    long frames = 0;
    while (!h.Outcome() && frames < static_cast<long>(limit * 60)) {
      if (frames == opt.stallAtFrame) StandStillForEver();
      if (frames + 1 == opt.divergeAtFrame) engine::Random().NextU64();  // inside frame N
      player.Act();
      h.StepSeconds(1.0f / 60);
      ++frames;
    }
    double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    *fps = wall > 0 ? frames / wall : 0;
    rc = h.Outcome() ? (*h.Outcome() ? kWon : kLost) : c.allowed > 0 ? kNeverEnded : kRunningAtCap;
    recording = h.Recording();
  }
  std::optional<engine::ReplayDivergence> d = game::VerifyReplay(recording);
  if (!d) return rc;
  std::string path = ReplayPath(c, opt), error;
  std::error_code ec;
  std::filesystem::create_directories(opt.replays, ec);
  bool kept = engine::WriteReplayFile(path, recording, &error);
  std::printf("  replay: %s\n", d->Describe().c_str());
  if (kept) std::printf("  replay kept: %s (scene-runner --replay %s --verify)\n", path.c_str(), Quoted(path).c_str());
  else std::printf("  replay: %s\n", error.c_str());
  std::fflush(stdout);
  return kept ? kDiverged + rc : kReplayUnwritten;
}

// Won, lost and still running, per mini-game and variant; runs that crashed or hung have no
// outcome and count in none of the three. Faults include the diverged replays.
struct Tally {
  int runs = 0, won = 0, lost = 0, running = 0, faults = 0, diverged = 0;
};

std::string Share(int part, int whole) {
  if (whole == 0) return "-";
  char buf[16];
  std::snprintf(buf, sizeof buf, "%3.0f%%", 100.0 * part / whole);
  return buf;
}

void PrintTable(const std::vector<std::pair<std::string, Tally>>& rows) {
  size_t width = 20;
  for (const auto& [name, t] : rows) width = std::max(width, name.size());
  std::printf("\n%-*s %5s %5s %5s %8s %7s %9s\n", static_cast<int>(width), "mini-game variant", "runs", "won",
              "lost", "running", "faults", "diverged");
  for (const auto& [name, t] : rows)
    std::printf("%-*s %5d %5s %5s %8s %7d %9d\n", static_cast<int>(width), name.c_str(), t.runs,
                Share(t.won, t.runs).c_str(), Share(t.lost, t.runs).c_str(), Share(t.running, t.runs).c_str(), t.faults,
                t.diverged);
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
    else if (a == "--diverge-at-frame" && v) opt.divergeAtFrame = std::atol(v);
    else if (a == "--replays" && v && *v) opt.replays = v;
    else taken = false;
    if (!taken) {
      std::fprintf(stderr,
                   "usage: soak [--seeds N | --seed N] [--level LevelNN] [--variant NAME]\n"
                   "            [--margin S] [--cap S] [--run-limit S] [--replays DIR]\n");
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
  std::vector<std::pair<std::string, Tally>> table;
  for (const Case& c : cases) {
    std::string row = c.level + " " + c.variant;
    if (table.empty() || table.back().first != row) table.emplace_back(row, Tally{});
    Tally& tally = table.back().second;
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
        bool diverged = rc >= kDiverged && rc <= kDiverged + kLost;
        if (diverged) rc -= kDiverged;
        verdict = rc == kWon ? "won" : rc == kLost ? "lost" : rc == kRunningAtCap ? "still running at the cap (no time limit)"
                  : rc == kNeverEnded ? "NEVER ENDED within its allowed time" : rc == kSceneMissing ? "SCENE MISSING"
                  : rc == kReplayUnwritten ? "REPLAY DIVERGED (and its file could not be written)"
                             : "FAILED (exit " + std::to_string(rc) + ", sanitizer or error)";
        if (rc == kWon) ++tally.won;
        else if (rc == kLost) ++tally.lost;
        else if (rc == kRunningAtCap || rc == kNeverEnded) ++tally.running;
        if (diverged) {
          verdict += ", REPLAY DIVERGED";
          ++tally.diverged;
        }
        fault = diverged || (rc != kWon && rc != kLost && rc != kRunningAtCap);
        break;
      }
    }
    ++tally.runs;
    if (fault) ++tally.faults;
    faults += fault;
    std::printf("%-8s %-60s seed %llu: %s, %.0f frames/s\n", c.level.c_str(), c.variant.c_str(),
                static_cast<unsigned long long>(c.seed), verdict.c_str(), run.fps);
    if (fault) std::printf("  rerun: %s\n", RerunCommand(self, c, opt).c_str());
    std::fflush(stdout);
  }
  PrintTable(table);
  std::printf("%zu runs, %d faults\n", cases.size(), faults);
  return faults ? 1 : 0;
}
