#pragma once
// One animation moment of a window (open, close, hide, reveal): the listeners that play it. Each
// listener is handed the completion to call when its animation is done; a listener that never calls
// it keeps the window in that moment (the default open animation does so on purpose).

#include <functional>
#include <vector>

namespace burrow {

class WindowAnimationHook {
 public:
  using Completion = std::function<void()>;
  using Listener = std::function<void(const Completion& done)>;

  void AddListener(Listener listener) { _listeners.push_back(std::move(listener)); }
  bool HasListeners() const { return !_listeners.empty(); }
  size_t ListenerCount() const { return _listeners.size(); }

  // Plays every listener with `done`, or calls `done` at once when there is none.
  void Play(const Completion& done) const {
    if (_listeners.empty()) {
      done();
      return;
    }
    const auto listeners = _listeners;  // a listener may add another meanwhile
    for (const auto& listener : listeners) listener(done);
  }

 private:
  std::vector<Listener> _listeners;
};

}  // namespace burrow
