#pragma once
// One debug log for the whole game. Lines go to stderr (and to any sink a test installs),
// prefixed with the real time since start-up so a run can be read like a timeline.
#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class LogLevel { Info, Warning, Error };

void Log(std::string_view line, LogLevel level = LogLevel::Info);
inline void LogWarning(std::string_view line) { Log(line, LogLevel::Warning); }
inline void LogError(std::string_view line) { Log(line, LogLevel::Error); }
// An event a runner or a test follows ("scene loaded: Menu", "finished with success").
// Logged like any line, and handed to the event listeners.
void LogEvent(std::string_view line);
int AddEventListener(std::function<void(const std::string&)> listener);
void RemoveEventListener(int id);

// A sink sees every line after stderr does; tests use it to assert on diagnostics.
using LogSink = std::function<void(LogLevel, const std::string&)>;
int AddLogSink(LogSink sink);
void RemoveLogSink(int id);
// Silences stderr (sinks still receive lines); used by tools whose stdout/stderr is their output.
void SetLogToStderr(bool enabled);

}  // namespace engine
