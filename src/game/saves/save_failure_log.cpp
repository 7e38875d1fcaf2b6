/*
 * Keeps one state per failing key and decides when its failures become a log line. Failed counts
 * and logs when due, Saved clears the failing mark and answers an earlier line, and ReportDue
 * picks up counts the interval held back, so it has to be called from time to time.
 */
#include "game/saves/save_failure_log.hpp"

#include <utility>

#include "engine/log/debug.hpp"

namespace burrow {

SaveFailureLog::SaveFailureLog(Clock clock) : _clock(std::move(clock)) {
  if (!_clock) _clock = [] { return std::chrono::steady_clock::now(); };
}

bool SaveFailureLog::IsDue(const KeyState& state, TimePoint now) const {
  // A key with no line yet is due at once.
  return !state.lastLine || now - *state.lastLine >= REPEAT_INTERVAL;
}

void SaveFailureLog::LogFailure(const std::string& key, KeyState& state, TimePoint now) {
  if (state.unlogged <= 1) {
    Debug::LogErrorF(
        "SaveSystem: could not save {0}: {1}. The game goes on and saves it again at its next change.", key,
        state.error);
  } else {
    Debug::LogErrorF(
        "SaveSystem: could not save {0}: {1} ({2} failures since the last message). The game goes on and "
        "saves it again at its next change.",
        key, state.error, state.unlogged);
  }
  state.unlogged = 0;
  state.told = true;
  state.lastLine = now;
}

void SaveFailureLog::Failed(const std::string& key, std::string_view error) {
  auto found = _keys.find(key);
  if (found == _keys.end()) found = _keys.emplace(key, KeyState{}).first;
  KeyState& state = found->second;
  state.failing = true;
  state.error.assign(error);
  ++state.unlogged;
  ++state.sinceSaved;
  // With failures at 0, 3 and 12 seconds, the first is logged, the second only counted, and the
  // third logged as 2 failures.
  if (const TimePoint now = _clock(); IsDue(state, now)) LogFailure(key, state, now);
}

void SaveFailureLog::Saved(std::string_view key) {
  if (_keys.empty()) return;
  const auto found = _keys.find(key);
  if (found == _keys.end() || !found->second.failing) return;
  KeyState& state = found->second;
  state.failing = false;
  // Failures that were never logged and have healed are kept for the key's next failure line;
  // "saved again" only answers a failure line.
  if (!state.told) return;
  Debug::LogF("SaveSystem: {0} is saved again after {1} failed {2}.", key, state.sinceSaved,
              state.sinceSaved == 1 ? "write" : "writes");
  // The time of the last line is kept, so a key that soon fails again still waits out the
  // interval.
  state.told = false;
  state.unlogged = 0;
  state.sinceSaved = 0;
}

void SaveFailureLog::ReportDue() {
  if (_keys.empty()) return;
  const TimePoint now = _clock();
  for (auto it = _keys.begin(); it != _keys.end();) {
    KeyState& state = it->second;
    if (state.failing && state.unlogged > 0 && IsDue(state, now)) LogFailure(it->first, state, now);
    // A key that works again and whose interval is over has nothing left to hold back.
    if (!state.failing && state.unlogged == 0 && IsDue(state, now)) {
      // Erasing returns the next iterator; the old one is invalid from here on.
      it = _keys.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace burrow
