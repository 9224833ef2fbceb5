#pragma once
// Runs a shell command line for tests of our programs; its standard output is captured
// (append " 2>&1" to capture errors too).
#include <sys/wait.h>

#include <cstdio>
#include <string>

namespace testsupport {

struct RunResult {
  int exitCode = -1;  // -1 when it did not exit normally
  std::string out;
};

inline RunResult RunCommand(const std::string& command) {
  RunResult r;
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return r;
  char buf[4096];
  size_t n;
  while ((n = fread(buf, 1, sizeof buf, pipe)) > 0) r.out.append(buf, n);
  int status = pclose(pipe);
  r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return r;
}

}  // namespace testsupport
