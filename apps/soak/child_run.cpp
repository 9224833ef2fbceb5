/*
 * Forks a child to run the body and gets its frame rate back through a pipe as the raw bytes of a
 * double. The parent waits first for those bytes, then for the exit. Both waits share one
 * deadline, set before the fork.
 */
#include "child_run.h"

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <thread>

namespace soak {
namespace {

using Clock = std::chrono::steady_clock;

// Clamped at 0 because poll takes a negative timeout as no limit; 0.9 ms left also gives 0.
int MillisecondsLeft(Clock::time_point deadline) {
  auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
  return left.count() > 0 ? static_cast<int>(left.count()) : 0;
}

}  // namespace

ChildRun RunInChild(const std::function<int(double& fps)>& body, double limitSeconds) {
  ChildRun run;
  int pipefd[2];
  if (pipe(pipefd) != 0) return run;
  auto start = Clock::now();
  auto deadline = start + std::chrono::duration_cast<Clock::duration>(
                              std::chrono::duration<double>(limitSeconds));
  pid_t pid = fork();
  if (pid < 0) {
    close(pipefd[0]);
    close(pipefd[1]);
    return run;
  }
  if (pid == 0) {
    close(pipefd[0]);
    double fps = 0;
    int rc = body(fps);
    if (write(pipefd[1], &fps, sizeof fps) != sizeof fps) rc = 13;
    // _exit skips the exit handlers and stdio buffers copied from the parent, so body must flush
    // its own output.
    _exit(rc);
  }
  // With this end still open here, read would never see end of file after a crash.
  close(pipefd[1]);

  // The child reports its frame rate just before it exits; a crash closes the pipe instead.
  double fps = 0;
  std::size_t got = 0;
  bool hung = false;
  while (got < sizeof fps) {
    pollfd p{pipefd[0], POLLIN, 0};
    int ready = poll(&p, 1, MillisecondsLeft(deadline));
    if (ready < 0 && errno == EINTR) continue;
    if (ready == 0) {
      hung = true;
      break;
    }
    ssize_t n = read(pipefd[0], reinterpret_cast<char*>(&fps) + got, sizeof fps - got);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    got += static_cast<std::size_t>(n);
  }
  close(pipefd[0]);
  if (got == sizeof fps) run.fps = fps;

  int status = 0;
  auto reap = [&] {
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
  };
  // End of file does not prove the child has exited, so this polls without blocking to keep the
  // deadline.
  while (!hung) {
    pid_t done = waitpid(pid, &status, WNOHANG);
    if (done == pid || (done < 0 && errno != EINTR)) break;
    if (MillisecondsLeft(deadline) == 0) {
      hung = true;
    } else {
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
  }
  if (hung) {
    kill(pid, SIGKILL);
    reap();
  }
  run.seconds = std::chrono::duration<double>(Clock::now() - start).count();
  // Tested first, since the status after the kill would normally read as Signalled.
  if (hung) {
    run.end = ChildRun::End::Hung;
  } else if (WIFSIGNALED(status)) {
    run.end = ChildRun::End::Signalled;
    run.code = WTERMSIG(status);
  } else {
    run.end = ChildRun::End::Exited;
    run.code = WEXITSTATUS(status);
  }
  return run;
}

}  // namespace soak
