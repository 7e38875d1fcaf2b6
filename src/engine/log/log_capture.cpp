/*
 * Stores what is logged during its lifetime by attaching itself as a sink on construction and
 * detaching on destruction; the queries scan the stored entries in arrival order.
 */
#include "engine/log/log_capture.hpp"

#include <algorithm>

namespace burrow {

LogCapture::LogCapture() {
  Debug::AttachSink(this);
}
LogCapture::~LogCapture() {
  Debug::DetachSink(this);
}

void LogCapture::Receive(LogLevel level, std::string_view message) {
  // The text is copied because the view may point at a temporary, as with Debug::LogF.
  _entries.push_back({level, std::string(message)});
}

std::vector<std::string> LogCapture::Messages(LogLevel level) const {
  std::vector<std::string> out;
  for (const auto& e : _entries) {
    if (e.level == level) out.push_back(e.message);
  }
  return out;
}

// An empty text matches as soon as one entry of this level exists.
bool LogCapture::Contains(LogLevel level, std::string_view text) const {
  return std::any_of(_entries.begin(), _entries.end(), [&](const LogEntry& e) {
    return e.level == level && e.message.find(text) != std::string::npos;
  });
}

size_t LogCapture::Count(LogLevel level) const {
  return static_cast<size_t>(
      std::count_if(_entries.begin(), _entries.end(), [&](const LogEntry& e) { return e.level == level; }));
}

}  // namespace burrow
