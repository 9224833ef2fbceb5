/*
 * Plays a recorded run back through the real game and compares its state with the hashes stored in
 * the recording. ReplaySetup supplies the set-up that both entry points hand to a ReplayPlayer:
 * VerifyReplay returns the divergence itself, while RunReplayCommand reports on the console and
 * turns the outcome into an exit status. Both build the player inside a block that holds a
 * LaunchEnd guard, so the forced variant has ended before the first frame is stepped.
 */
#include "game/ReplayGame.h"

#include <algorithm>
#include <chrono>
#include <cstdio>

#include "engine/audio/audio_system.h"
#include "engine/core/log.h"
#include "engine/platform/scene_options.h"
#include "game/GameLaunch.h"
#include "game/GameSetup.h"
#include "game/Levels/BaseLevelController.h"

namespace game {

engine::ReplayPlayer::Setup ReplaySetup() {
  return [](engine::Engine& e, const engine::Replay& replay, const engine::ReplayPlayer::Own& own) {
    own(std::make_unique<engine::AudioSystem>(engine::AudioSystem::Output::Silent));
    SetUpGame(e);
    if (!e.HasScene(replay.firstScene)) return;  // refused by the caller
    ApplyLaunch(e, replay.launch, replay.firstScene);
  };
}

namespace {
// A forced variant is for the first scene only.
struct LaunchEnd {
  // Done in a destructor so that it also happens when the player's constructor throws.
  ~LaunchEnd() { BaseLevelController::ForceVariant(""); }
};
}  // namespace

std::optional<engine::ReplayDivergence> VerifyReplay(const engine::Replay& replay, long until) {
  std::optional<engine::ReplayPlayer> player;
  {
    LaunchEnd end;
    player.emplace(replay, ReplaySetup());
  }
  return player->PlayAndVerify(until);
}

int RunReplayCommand(const engine::CommandLine& cl) {
  const std::string& file = cl.replay;
  engine::ReplayDecode decoded = engine::ReadReplayFile(file);
  if (!decoded.replay) {
    std::fprintf(stderr, "scene-runner: cannot play %s: %s\n", file.c_str(), decoded.error.c_str());
    return 2;
  }
  const engine::Replay& replay = *decoded.replay;
  {
    std::vector<std::string> scenes = engine::RegisteredSceneNames(SetUpGame);
    if (std::find(scenes.begin(), scenes.end(), replay.firstScene) == scenes.end()) {
      std::fprintf(stderr, "scene-runner: cannot play %s: its first scene '%s' is not in this build\n", file.c_str(),
                   replay.firstScene.c_str());
      return 2;
    }
  }
  std::printf("replay: %s, %zu frames, first scene %s, seed %llu, recorded by %s\n", file.c_str(),
              replay.frames.size(), replay.firstScene.c_str(), static_cast<unsigned long long>(replay.seed),
              replay.build.empty() ? "an unnamed program" : replay.build.c_str());
  // For an empty range minmax_element returns end iterators, which the print below would
  // dereference.
  if (!replay.frames.empty()) {
    auto [shortest, longest] = std::minmax_element(replay.frames.begin(), replay.frames.end(),
                                                   [](const auto& a, const auto& b) { return a.realSeconds < b.realSeconds; });
    std::printf("frame times: %.1f to %.1f ms, %zu input events, %zu sensor changes, %zu hashes every %u frames\n",
                shortest->realSeconds * 1000, longest->realSeconds * 1000, replay.events.size(), replay.readings.size(),
                replay.hashes.size(), replay.hashInterval);
  }
  std::optional<engine::ReplayPlayer> player;
  {
    LaunchEnd end;
    player.emplace(replay, ReplaySetup());
  }
  auto shoot = [&](long frame) -> bool {
    for (const auto& [at, png] : cl.screenshotsAt) {
      if (at != frame) continue;
      if (!player->App().Screenshot(png)) {
        std::fprintf(stderr, "scene-runner: could not write %s\n", png.c_str());
        return false;
      }
      std::printf("screenshot: %s (frame %ld)\n", png.c_str(), frame);
    }
    return true;
  };
  long hashes = 0;
  auto check = [&]() -> bool {
    if (!cl.verify) return true;
    auto d = player->Check();
    const engine::Replay& r = player->replay();
    long f = player->Frame();
    // Frame 0 is the state before any step and has its own optional hash. After step f the hash is
    // in frames[f - 1], so frame 5 reads frames[4], and a negative value means none is stored.
    // Frames without a hash are left out of the count.
    if (f == 0 ? r.startHash.has_value() : r.frames[static_cast<size_t>(f - 1)].hash >= 0) ++hashes;
    if (!d) return true;
    std::printf("DIVERGED: %s (scene %s)\n", d->Describe().c_str(), player->App().engine().ActiveSceneName().c_str());
    return false;
  };
  auto started = std::chrono::steady_clock::now();
  // Frame 0 is pictured and checked before any step, so --until 0 still does both. Here and in the
  // loop the picture comes first, so a frame that fails its check has already been written.
  if (!shoot(0)) return 4;
  if (!check()) return 1;
  long until = cl.until >= 0 ? static_cast<long>(cl.until) : player->FrameCount();
  // Step can also end the run before `until`, which is why the summary prints the frame reached
  // beside the total.
  while (player->Frame() < until && player->Step()) {
    if (!shoot(player->Frame())) return 4;
    if (!check()) return 1;
  }
  double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  std::printf("frames: %ld of %ld played (%.0f frames/s)\n", player->Frame(), player->FrameCount(),
              seconds > 0 ? static_cast<double>(player->Frame()) / seconds : 0.0);
  if (cl.verify) std::printf("verified: %ld state hashes match\n", hashes);
  return 0;
}

}  // namespace game
