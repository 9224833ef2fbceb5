/*
 * Rebuilds a recorded run in a headless app and drives it frame by frame. The constructor restores
 * the recorded surroundings before the app exists; Step then feeds in one frame's input and
 * advances the engine by its recorded time. next_ counts the frames played, which lets Check find
 * the hash stored for that moment, and PlayAndVerify alternates the two until a mismatch, the
 * limit or the end.
 */
#include "engine/replay/replay_player.h"

#include <unistd.h>

#include "engine/core/locale.h"
#include "engine/core/log.h"
#include "engine/replay/data_folder.h"

namespace engine {
namespace {

// The process id and a serial keep apart the folders of different processes and of players within
// one process; whatever an earlier process with the same id left there is removed first.
std::filesystem::path FreshFolder() {
  static int serial = 0;
  auto dir = std::filesystem::temp_directory_path() /
             ("miniworlds-replay-" + std::to_string(static_cast<long>(getpid())) + "-" + std::to_string(++serial));
  std::error_code ec;
  std::filesystem::remove_all(dir, ec);
  std::filesystem::create_directories(dir, ec);
  return dir;
}

// The combined hash alone decides. The 16-bit parts only name what drifted, so all of them can
// match by chance and leave the list empty, which Describe words separately.
std::optional<ReplayDivergence> Compare(const StoredHash& stored, const StateDigest& now, long frame) {
  StoredHash mine = StoredHash::Of(now);
  if (mine.combined == stored.combined) return std::nullopt;
  ReplayDivergence d;
  d.frame = frame;
  for (int i = 0; i < kStatePartCount; ++i)
    if (mine.parts[static_cast<size_t>(i)] != stored.parts[static_cast<size_t>(i)]) d.parts.push_back(StatePartName(i));
  return d;
}

}  // namespace

std::string ReplayDivergence::Describe() const {
  std::string where = frame == 0 ? "at the start (before frame 1)" : "at frame " + std::to_string(frame);
  std::string what;
  for (const std::string& p : parts) what += (what.empty() ? "" : ", ") + p;
  if (what.empty()) what = "a part whose short check matched by chance";
  return "the replay diverges " + where + ": " + what + " differ" + (parts.size() == 1 ? "s" : "");
}

ReplayPlayer::ReplayPlayer(Replay replay, const Setup& setup) : replay_(std::move(replay)) {
  folder_ = FreshFolder();
  std::string error;
  if (!WriteDataFolder(folder_, replay_.dataFiles, &error)) LogError("replay: " + error);
  OverridePreferredLocales(ParseLocalesCode(replay_.languages));
  AppOptions o;
  o.scene = replay_.firstScene;
  o.width = replay_.width;
  o.height = replay_.height;
  o.seed = replay_.seed;
  o.dataDir = folder_;
  o.initialSensors = replay_.sensors;
  app_ = std::make_unique<HeadlessApp>(o, [&](Engine& e) {
    Own own = [&](std::unique_ptr<Subsystem> s) {
      e.AddSubsystem(s.get());
      owned_.push_back(std::move(s));
    };
    if (setup) setup(e, replay_, own);
  });
}

// The app goes first because its engine was given plain pointers to the services in owned_, and
// the folder last, once the app using it is gone.
ReplayPlayer::~ReplayPlayer() {
  app_.reset();
  owned_.clear();
  std::error_code ec;
  std::filesystem::remove_all(folder_, ec);
}

void ReplayPlayer::Apply(const InputEvent& e) {
  Engine& en = app_->engine();
  InputState& in = en.input();
  Vec2 p{e.x, e.y};
  switch (e.kind) {
    case InputEvent::Kind::FingerDown: in.FingerDown(e.id, p); break;
    case InputEvent::Kind::FingerMove: in.FingerMove(e.id, p); break;
    case InputEvent::Kind::FingerUp: in.FingerUp(e.id, p); break;
    case InputEvent::Kind::CancelTouches: in.CancelAllTouches(); break;
    case InputEvent::Kind::MouseMove: in.MouseMove(p); break;
    case InputEvent::Kind::MouseButton: in.MouseButton(static_cast<int>(e.id), e.value != 0); break;
    case InputEvent::Kind::Key: in.KeyEvent(static_cast<Key>(e.id), e.value != 0); break;
    case InputEvent::Kind::ReleaseKeys: in.ReleaseAllKeys(); break;
    case InputEvent::Kind::Focus: en.SetFocus(e.value != 0); break;
    case InputEvent::Kind::Pause: en.SetPaused(e.value != 0); break;
    case InputEvent::Kind::Resize: app_->Resize(static_cast<int>(e.id), e.value); break;
  }
}

bool ReplayPlayer::Step() {
  if (next_ >= FrameCount()) return false;
  const ReplayFrame& f = replay_.frames[static_cast<size_t>(next_)];
  // Input goes in before the step so that this frame sees it. With firstEvent 5 and eventCount 2,
  // events 5 and 6 are applied.
  for (uint32_t i = 0; i < f.eventCount; ++i) Apply(replay_.events[f.firstEvent + i]);
  if (f.reading >= 0) app_->Sensors().Mutable() = replay_.readings[static_cast<size_t>(f.reading)];
  app_->StepWith(f.realSeconds);
  ++next_;
  return true;
}

std::optional<ReplayDivergence> ReplayPlayer::Check() {
  if (next_ == 0) {
    if (!replay_.startHash) return std::nullopt;
    return Compare(*replay_.startHash, ComputeStateHash(app_->engine()), 0);
  }
  // next_ already counts the frame just played, so its entry is one back, while the reported
  // number stays 1-based.
  const ReplayFrame& f = replay_.frames[static_cast<size_t>(next_ - 1)];
  if (f.hash < 0) return std::nullopt;
  return Compare(replay_.hashes[static_cast<size_t>(f.hash)], ComputeStateHash(app_->engine()), next_);
}

std::optional<ReplayDivergence> ReplayPlayer::PlayAndVerify(long until) {
  if (next_ == 0)
    if (auto d = Check()) return d;
  // The limit is tested before Step, so until = 100 plays and checks frame 100 but not frame 101;
  // a negative value means no limit.
  while ((until < 0 || next_ < until) && Step())
    if (auto d = Check()) return d;
  return std::nullopt;
}

}  // namespace engine
