#pragma once
// A multicast callback taking the window view: handlers run in the order added, and a handler may
// remove itself (or another) while the callbacks run; removed handlers are skipped.

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace burrow {

class IWindowView;

class WindowCallbacks {
 public:
  using Handler = std::function<void(IWindowView&)>;
  using Id = uint32_t;

  Id Add(Handler handler) {
    const Id id = ++_lastId;
    _handlers.push_back({id, std::move(handler)});
    return id;
  }
  bool Remove(Id id) {
    for (auto it = _handlers.begin(); it != _handlers.end(); ++it) {
      if (it->first == id) {
        _handlers.erase(it);
        return true;
      }
    }
    return false;
  }
  size_t Count() const { return _handlers.size(); }

  void Invoke(IWindowView& view) {
    const auto snapshot = _handlers;
    for (const auto& [id, handler] : snapshot) {
      if (Contains(id) && handler) handler(view);
    }
  }

 private:
  bool Contains(Id id) const {
    for (const auto& entry : _handlers) {
      if (entry.first == id) return true;
    }
    return false;
  }

  std::vector<std::pair<Id, Handler>> _handlers;
  Id _lastId = 0;
};

}  // namespace burrow
