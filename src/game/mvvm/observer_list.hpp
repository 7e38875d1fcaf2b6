#pragma once
// The subscriptions of one observable and the notification walk every observable shares:
// - a callback is subscribed at most once; subscription order is kept;
// - a notification calls the callbacks subscribed when it started, in subscription order, each only
//   if it is still subscribed when its turn comes (one removed by an earlier callback is skipped,
//   one added during the notification is first called by the next one);
// - callbacks may subscribe, unsubscribe and notify again (nested notifications run to completion);
// - an exception from a callback propagates and the remaining callbacks are not called.
// The walk reads the live list in place (removals during a walk leave a marker that is swept when
// the outermost walk ends), so a notification never allocates.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "game/mvvm/callback.hpp"

namespace burrow {

template <typename... Args>
class ObserverList {
 public:
  using CallbackType = Callback<void(Args...)>;

  ObserverList() = default;
  ObserverList(const ObserverList&) = delete;
  ObserverList& operator=(const ObserverList&) = delete;

  // Adds the callback unless it is subscribed already or empty; returns whether it was added.
  bool Add(const CallbackType& callback) {
    if (!callback || Contains(callback)) return false;
    _entries.push_back(Entry{callback, 0});
    ++_count;
    return true;
  }

  // Removes the callback if subscribed; returns whether it was.
  bool Remove(const CallbackType& callback) {
    const size_t index = FindSubscribed(callback);
    if (index == NOT_FOUND) return false;
    Unsubscribe(index);
    return true;
  }

  void Clear() {
    for (size_t i = 0; i < _entries.size(); ++i) {
      if (_entries[i].removedAt == 0) Unsubscribe(i);
    }
  }

  bool Contains(const CallbackType& callback) const { return FindSubscribed(callback) != NOT_FOUND; }
  size_t Count() const { return _count; }

  void Notify(Args... args) {
    const uint64_t startedAt = ++_clock;
    const size_t end = _entries.size();
    ++_walks;
    const WalkGuard guard{*this};
    for (size_t i = 0; i < end; ++i) {
      const Entry& entry = _entries[i];
      if (entry.removedAt != 0) {
        // Removed before this walk began: not one of this walk's callbacks.
        if (entry.removedAt < startedAt) continue;
        // Removed during this walk: called only if it was subscribed again meanwhile (then it sits
        // past `end` and this is its one turn).
        if (FindSubscribed(entry.callback) == NOT_FOUND) continue;
      }
      // A copy: the callback may subscribe others and so move the entries.
      const CallbackType callback = entry.callback;
      callback(args...);
    }
  }

 private:
  static constexpr size_t NOT_FOUND = static_cast<size_t>(-1);

  struct Entry {
    CallbackType callback;
    uint64_t removedAt;  // 0 while subscribed; else the clock when it was removed (during a walk)
  };

  struct WalkGuard {
    ObserverList& list;
    ~WalkGuard() {
      if (--list._walks == 0 && list._entries.size() != list._count) list.Sweep();
    }
  };

  size_t FindSubscribed(const CallbackType& callback) const {
    for (size_t i = 0; i < _entries.size(); ++i) {
      if (_entries[i].removedAt == 0 && _entries[i].callback == callback) return i;
    }
    return NOT_FOUND;
  }

  void Unsubscribe(size_t index) {
    --_count;
    if (_walks == 0) {
      _entries.erase(_entries.begin() + static_cast<std::ptrdiff_t>(index));
      return;
    }
    _entries[index].removedAt = ++_clock;
  }

  void Sweep() {
    std::erase_if(_entries, [](const Entry& entry) { return entry.removedAt != 0; });
  }

  std::vector<Entry> _entries;
  size_t _count = 0;
  int _walks = 0;       // notifications in progress (nested ones included)
  uint64_t _clock = 0;  // orders walk starts and removals
};

}  // namespace burrow
