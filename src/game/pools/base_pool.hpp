#pragma once
// Idle instances waiting to be reused, served first in, first out. Instances are not owned: they are
// scene objects that live until the level ends.

#include <cassert>
#include <cstddef>
#include <vector>

namespace burrow {

template <typename T>
class BasePool {
 public:
  virtual ~BasePool() = default;

  bool IsEmpty() const { return _count == 0; }
  int Count() const { return static_cast<int>(_count); }

  // The longest-idle instance, prepared for use. Requires a non-empty pool.
  T& Get() {
    assert(_count > 0);
    T* instance = _ring[_first];
    _first = (_first + 1) % _ring.size();
    --_count;
    GetPrepare(*instance);
    return *instance;
  }
  void Put(T& instance) {
    PutPrepare(instance);
    if (_count == _ring.size()) Grow();
    _ring[(_first + _count) % _ring.size()] = &instance;
    ++_count;
  }
  // Forgets every idle instance (they are not destroyed).
  void Clear() {
    _first = 0;
    _count = 0;
  }

 protected:
  virtual void GetPrepare(T&) {}
  virtual void PutPrepare(T&) {}

 private:
  // Room for twice as many, oldest first again.
  void Grow() {
    std::vector<T*> larger(_ring.empty() ? 8 : _ring.size() * 2, nullptr);
    for (size_t i = 0; i < _count; ++i) larger[i] = _ring[(_first + i) % _ring.size()];
    _ring.swap(larger);
    _first = 0;
  }

  // A ring of idle instances: a pool cycled for a whole level (shells, markers, loot) reaches its
  // working size once and then allocates nothing, where a deque takes new blocks as it runs on.
  std::vector<T*> _ring;
  size_t _first = 0;
  size_t _count = 0;
};

}  // namespace burrow
