/*
 * Keeps two registries, one of sinks and one of event listeners, and walks each in id order, which
 * is the order of registration. A line goes to stderr first and then to the sinks; an event takes
 * that whole path before its listeners get the bare text. Both registries are function-local
 * statics, built on first use, so code running during static initialisation can already log.
 */
#include "engine/core/log.h"

#include <chrono>
#include <cstdio>
#include <map>

namespace engine {
namespace {
struct LogState {
  std::map<int, LogSink> sinks;
  int nextId = 1;
  bool toStderr = true;
  // Set when State() first runs, so timestamps count from the first use of the log.
  std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now();
};
LogState& State() {
  static LogState state;
  return state;
}
const char* Prefix(LogLevel level) {
  switch (level) {
    case LogLevel::Warning: return "warning: ";
    case LogLevel::Error: return "error: ";
    default: return "";
  }
}
}  // namespace

void Log(std::string_view line, LogLevel level) {
  auto& s = State();
  std::string text(line);
  if (s.toStderr) {
    double t = std::chrono::duration<double>(std::chrono::steady_clock::now() - s.start).count();
    std::fprintf(stderr, "[%9.3f] %s%s\n", t, Prefix(level), text.c_str());
  }
  // Copy so a sink may remove itself while being called.
  auto sinks = s.sinks;
  // A sink removed by an earlier sink during this loop still gets this line.
  for (auto& [id, sink] : sinks) sink(level, text);
}

int AddLogSink(LogSink sink) {
  auto& s = State();
  int id = s.nextId++;
  s.sinks[id] = std::move(sink);
  return id;
}

void RemoveLogSink(int id) { State().sinks.erase(id); }

namespace {
std::map<int, std::function<void(const std::string&)>>& Listeners() {
  static std::map<int, std::function<void(const std::string&)>> listeners;
  return listeners;
}
int g_nextListener = 1;
}  // namespace

void LogEvent(std::string_view line) {
  Log(line);
  auto listeners = Listeners();
  for (auto& [id, l] : listeners) l(std::string(line));
}

int AddEventListener(std::function<void(const std::string&)> listener) {
  int id = g_nextListener++;
  Listeners()[id] = std::move(listener);
  return id;
}

void RemoveEventListener(int id) { Listeners().erase(id); }
void SetLogToStderr(bool enabled) { State().toStderr = enabled; }

}  // namespace engine
