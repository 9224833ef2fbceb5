#pragma once
// The running routines of the engine. Game code uses engine/routine/routine.h.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/object.h"
#include "engine/replay/state_hash.h"
#include "engine/routine/routine.h"
#include "engine/tween/tween_system.h"

namespace engine {

struct RoutineTask {
  uint64_t id = 0;
  Ref<Behaviour> owner;
  Routine::Handle top;        // owns the outermost coroutine frame (and through it the nested ones)
  Routine::Handle innermost;  // the coroutine that awaits right now
  RoutineWait wait;
  long suspendedFrame = 0;    // frame of the last suspension; waits are checked in later frames
  bool waiting = false;
  bool finished = false;
  bool stopped = false;
  bool running = false;
};

class RoutineManager : public FrameStage {
 public:
  RoutineManager() = default;
  ~RoutineManager() override;
  RoutineManager(const RoutineManager&) = delete;
  RoutineManager& operator=(const RoutineManager&) = delete;

  // Created on first use with the tween system; null when no engine runs.
  static RoutineManager* Get();
  static RoutineManager* Existing();

  RoutineHandle Start(Behaviour* owner, Routine routine);
  void Stop(uint64_t id);
  void StopAll(const Behaviour* owner);
  bool IsRunning(uint64_t id) const;
  int RunningCount(const Behaviour* owner) const;
  // The routine whose code runs right now, if any.
  RoutineTask* Current() const { return current_; }
  // Every routine's wait and flags, for replays.
  void HashState(StateWriter w) const;

  void Update() override;
  void ObjectDestroyed(SceneObject& object) override;

 private:
  void Resume(RoutineTask& task);
  void End(RoutineTask& task);
  bool Ready(RoutineTask& task, long frame);
  void Compact();

  std::vector<std::unique_ptr<RoutineTask>> tasks_;
  RoutineTask* current_ = nullptr;
  int depth_ = 0;
  uint64_t nextId_ = 1;
  bool tearingDown_ = false;
};

}  // namespace engine
