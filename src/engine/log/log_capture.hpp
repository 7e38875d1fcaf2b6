#pragma once
// Collects log messages while alive; tests use it to check what was logged.

#include <string>
#include <string_view>
#include <vector>

#include "engine/log/debug.hpp"

namespace burrow {

struct LogEntry {
  LogLevel level;
  std::string message;
};

class LogCapture final : public LogSink {
 public:
  LogCapture();
  ~LogCapture() override;
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  void Receive(LogLevel level, std::string_view message) override;

  const std::vector<LogEntry>& Entries() const { return _entries; }
  // Messages of exactly this level, in order.
  std::vector<std::string> Messages(LogLevel level) const;
  // Whether some message of this level contains the text.
  bool Contains(LogLevel level, std::string_view text) const;
  size_t Count(LogLevel level) const;
  void Clear() { _entries.clear(); }

 private:
  std::vector<LogEntry> _entries;
};

}  // namespace burrow
