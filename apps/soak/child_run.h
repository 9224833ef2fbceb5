#pragma once
// Runs one soak case in a child process under a wall-clock limit, so that a crash, a sanitizer
// abort or a run stuck inside one frame ends that run alone and is reported as such.
#include <functional>

namespace soak {

struct ChildRun {
  enum class End { Exited, Signalled, Hung, NotStarted };
  End end = End::NotStarted;
  int code = 0;       // exit status (Exited) or signal (Signalled)
  double fps = 0;     // what the child reported, 0 when it reported nothing
  double seconds = 0; // wall-clock time the run took (the limit for a hang)
};

// `body` runs in the child; its return value becomes the exit status and it may set the frame
// rate to report. A child still running after `limitSeconds` is killed and reported as Hung.
ChildRun RunInChild(const std::function<int(double& fps)>& body, double limitSeconds);

}  // namespace soak
