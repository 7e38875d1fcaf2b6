#pragma once
// Save failures in the log without flooding it. A full disk fails every write of every key, and
// a key that changes many times a second would write thousands of lines: a key's first failure is
// logged at once, later ones at most once per REPEAT_INTERVAL with how many there were since its
// previous line, and the first write of the key that works again after that says so once.
//
// Main thread only.

#include <chrono>
#include <cstddef>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace burrow {

class SaveFailureLog {
 public:
  using Clock = std::function<std::chrono::steady_clock::time_point()>;
  static constexpr std::chrono::seconds REPEAT_INTERVAL{10};

  // Reads the time from `clock` (the steady clock when empty), so tests can move it forward.
  explicit SaveFailureLog(Clock clock = {});

  void Failed(const std::string& key, std::string_view error);
  void Saved(std::string_view key);
  // Logs the failures counted but not logged yet of keys still failing whose interval has passed,
  // so a key that stops being saved still gets its count.
  void ReportDue();

 private:
  using TimePoint = std::chrono::steady_clock::time_point;
  struct KeyState {
    bool failing = false;        // its newest write failed
    bool told = false;           // a failure line went out since the last "saved again"
    std::size_t unlogged = 0;    // failures in no line yet
    std::size_t sinceSaved = 0;  // failures since the last "saved again"
    std::optional<TimePoint> lastLine;
    std::string error;  // the newest failure's reason
  };

  bool IsDue(const KeyState& state, TimePoint now) const;
  void LogFailure(const std::string& key, KeyState& state, TimePoint now);

  Clock _clock;
  std::map<std::string, KeyState, std::less<>> _keys;  // keys that failed lately
};

}  // namespace burrow
