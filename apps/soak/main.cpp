// Plays every mini-game scene, every variant, several seeds, with random touches and tilt, and
// reports crashes, sanitizer findings (a child process that dies), runs that do not end by
// their allowed time, and how fast the simulation runs.
//   soak [--seeds N] [--level LevelNN] [--margin SECONDS] [--cap SECONDS]
// Each run happens in its own child process so that one crash does not hide the others.
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/render/camera.h"
#include "game/Attributes/LevelDeclarations.h"
#include "game/Levels/LevelRegistry.h"
#include "game/Levels/LevelScenes.h"
#include "game/GameSetup.h"
#include "game/Testing/MiniGameHarness.h"

namespace {

struct Case {
  std::string level, variant;
  uint64_t seed;
  float allowed;  // 0 = no limit declared
};

// Exit codes of a child: 0 finished, 10 still running at the cap (fine without a limit),
// 11 still running past its allowed time (a fault).
int PlayOne(const Case& c, float margin, float cap, double* fps) {
  game::HarnessOptions o;
  o.scene = c.level;
  o.variant = c.variant;
  o.seed = c.seed;
  game::MiniGameHarness h(o);
  if (!h.SceneLoaded()) return 12;
  engine::RandomSource input(c.seed * 7919 + 13);
  float limit = c.allowed > 0 ? c.allowed + margin : cap;
  auto start = std::chrono::steady_clock::now();
  long frames = 0;
  int finger = 0;
  bool down = false;
  while (!h.Outcome() && frames < static_cast<long>(limit * 60)) {
    if (frames % 9 == 0) {
      engine::Camera* cam = engine::Camera::Main();
      float halfH = cam ? cam->OrthographicSize() : 5, halfW = cam ? cam->HalfWidth() : 8.9f;
      engine::Vec3 p{input.Range(-halfW, halfW), input.Range(-halfH, halfH), 0};
      if (down) {
        h.TouchUpWorld(finger, p);
        down = false;
      } else if (!h.NearMenuButton(p)) {
        h.TouchDownWorld(++finger, p);
        down = true;
      }
    } else if (down && frames % 3 == 0) {
      h.TouchMoveWorld(finger, {input.Range(-8, 8), input.Range(-4.5f, 4.5f), 0});
    }
    if (frames % 30 == 0) h.Tilt({input.Range(-0.7f, 0.7f), input.Range(-0.7f, 0.7f), -0.7f}, {input.Range(-2, 2), input.Range(-2, 2), 0});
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
  int seeds = 3;
  float margin = 3, cap = 40;
  std::string only;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    auto next = [&]() -> const char* { return i + 1 < argc ? argv[++i] : nullptr; };
    if (a == "--seeds" && i + 1 < argc) seeds = std::max(1, std::atoi(next()));
    else if (a == "--level" && i + 1 < argc) only = next();
    else if (a == "--margin" && i + 1 < argc) margin = static_cast<float>(std::atof(next()));
    else if (a == "--cap" && i + 1 < argc) cap = static_cast<float>(std::atof(next()));
    else {
      std::fprintf(stderr, "usage: soak [--seeds N] [--level LevelNN] [--margin S] [--cap S]\n");
      return 2;
    }
  }
  engine::SetLogToStderr(false);

  std::vector<std::string> levels;
  for (const game::MiniGameEntry& m : game::MiniGames())
    if (only.empty() || m.scene == only) levels.emplace_back(m.scene);
  std::vector<Case> cases;
  for (auto& level : levels) {
    const game::LevelDeclaration* d = game::FindLevelDeclaration(level);
    if (!d) continue;
    for (auto& v : d->variants) {
      float allowed = v.attribute.TimeResult ? v.attribute.TimeResult->AllowedTime : 0;
      if (allowed > 1e6f) allowed = 0;
      for (int s = 1; s <= seeds; ++s) cases.push_back({level, v.method, static_cast<uint64_t>(s), allowed});
    }
  }
  int faults = 0;
  for (const Case& c : cases) {
    int pipefd[2];
    if (pipe(pipefd) != 0) return 1;
    pid_t pid = fork();
    if (pid == 0) {
      close(pipefd[0]);
      double fps = 0;
      int rc = PlayOne(c, margin, cap, &fps);
      if (write(pipefd[1], &fps, sizeof fps) != sizeof fps) rc = 13;
      _exit(rc);
    }
    close(pipefd[1]);
    double fps = 0;
    if (read(pipefd[0], &fps, sizeof fps) != sizeof fps) fps = 0;
    close(pipefd[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    std::string verdict;
    bool fault = false;
    if (WIFSIGNALED(status)) {
      verdict = std::string("CRASH (signal ") + std::to_string(WTERMSIG(status)) + ")";
      fault = true;
    } else {
      int rc = WEXITSTATUS(status);
      verdict = rc == 0 ? "finished" : rc == 10 ? "still running at the cap (no time limit)"
                : rc == 11 ? "NEVER ENDED within its allowed time" : rc == 12 ? "SCENE MISSING"
                           : "FAILED (exit " + std::to_string(rc) + ", sanitizer or error)";
      fault = rc != 0 && rc != 10;
    }
    faults += fault;
    std::printf("%-8s %-60s seed %llu: %s, %.0f frames/s\n", c.level.c_str(), c.variant.c_str(),
                static_cast<unsigned long long>(c.seed), verdict.c_str(), fps);
    std::fflush(stdout);
  }
  std::printf("%zu runs, %d faults\n", cases.size(), faults);
  return faults ? 1 : 0;
}
