#pragma once
// The game's log: Debug::Log / LogWarning / LogError, worded exactly as the game documents them.
// Messages go to spdlog and to every attached LogSink (tests attach a LogCapture).

#include <string>
#include <string_view>

#include <fmt/format.h>

namespace burrow {

enum class LogLevel { Debug = 0, Info = 1, Warning = 2, Error = 3 };

// Receives every message; sinks are attached and detached by their owner, main thread only.
class LogSink {
 public:
  virtual ~LogSink() = default;
  virtual void Receive(LogLevel level, std::string_view message) = 0;
};

class Debug {
 public:
  static void Log(std::string_view message);
  static void LogDebug(std::string_view message);
  static void LogWarning(std::string_view message);
  static void LogError(std::string_view message);
  static void Write(LogLevel level, std::string_view message);

  // fmt-style helpers: Debug::LogErrorF("System of type {0} doesn't exists!", name).
  template <typename... Args>
  static void LogF(fmt::format_string<Args...> f, Args&&... args) {
    Log(fmt::format(f, std::forward<Args>(args)...));
  }
  template <typename... Args>
  static void LogWarningF(fmt::format_string<Args...> f, Args&&... args) {
    LogWarning(fmt::format(f, std::forward<Args>(args)...));
  }
  template <typename... Args>
  static void LogErrorF(fmt::format_string<Args...> f, Args&&... args) {
    LogError(fmt::format(f, std::forward<Args>(args)...));
  }

  static void AttachSink(LogSink* sink);
  static void DetachSink(LogSink* sink);

  // Messages below this level are not printed to the console (sinks still get them).
  static void SetConsoleLevel(LogLevel level);
  // Silences the console entirely (sinks still get everything); headless benchmarks use it.
  static void SetConsoleEnabled(bool enabled);
};

}  // namespace burrow
