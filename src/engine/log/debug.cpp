/*
 * Sends each message two ways: to stderr through one spdlog logger, and to the attached sinks. The
 * level methods funnel into Write, which reads the shared LogState. The console level and switch
 * affect printing alone, so sinks receive the message with its markup intact. Sinks are held as
 * bare pointers, so an owner must detach one before destroying it.
 */
#include "engine/log/debug.hpp"

#include <algorithm>
#include <cstdio>

#include <unistd.h>
#include <vector>

#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include "engine/log/rich_text.hpp"

namespace burrow {
namespace {

struct LogState {
  std::vector<LogSink*> sinks;
  LogLevel consoleLevel = LogLevel::Info;
  bool consoleEnabled = true;
  std::shared_ptr<spdlog::logger> logger;
  bool ansi = false;
};

// The logger is made on the first call and then reused, since spdlog refuses a second one
// registered under the same name.
LogState& State() {
  static LogState state;
  if (!state.logger) {
    state.logger = spdlog::stderr_color_st("burrow");
    state.logger->set_pattern("[%L] %v");
    // spdlog's default level would drop Debug messages; letting all through leaves consoleLevel as
    // the one filter.
    state.logger->set_level(spdlog::level::trace);
    state.ansi = isatty(fileno(stderr)) != 0;
  }
  return state;
}

spdlog::level::level_enum ToSpd(LogLevel level) {
  switch (level) {
    case LogLevel::Debug:
      return spdlog::level::debug;
    case LogLevel::Info:
      return spdlog::level::info;
    case LogLevel::Warning:
      return spdlog::level::warn;
    case LogLevel::Error:
      return spdlog::level::err;
  }
  return spdlog::level::info;
}

}  // namespace

void Debug::Write(LogLevel level, std::string_view message) {
  LogState& state = State();
  if (state.consoleEnabled && level >= state.consoleLevel) {
    // Passing the text as an argument to "{}" keeps braces inside a message from being parsed as a
    // format.
    state.logger->log(ToSpd(level), "{}", RichTextForConsole(message, state.ansi));
  }
  // Copy: a sink may detach itself (or another) while receiving.
  const std::vector<LogSink*> sinks = state.sinks;
  for (LogSink* sink : sinks) {
    sink->Receive(level, message);
  }
}

void Debug::Log(std::string_view message) {
  Write(LogLevel::Info, message);
}
void Debug::LogDebug(std::string_view message) {
  Write(LogLevel::Debug, message);
}
void Debug::LogWarning(std::string_view message) {
  Write(LogLevel::Warning, message);
}
void Debug::LogError(std::string_view message) {
  Write(LogLevel::Error, message);
}

// A sink attached twice is stored once, so it hears each message once.
void Debug::AttachSink(LogSink* sink) {
  auto& sinks = State().sinks;
  if (std::find(sinks.begin(), sinks.end(), sink) == sinks.end()) sinks.push_back(sink);
}

void Debug::DetachSink(LogSink* sink) {
  auto& sinks = State().sinks;
  sinks.erase(std::remove(sinks.begin(), sinks.end(), sink), sinks.end());
}

void Debug::SetConsoleLevel(LogLevel level) {
  State().consoleLevel = level;
}
void Debug::SetConsoleEnabled(bool enabled) {
  State().consoleEnabled = enabled;
}

}  // namespace burrow
