#pragma once
// Idle instances waiting to be reused, served first in, first out. Instances are not owned: they are
// scene objects that live until the level ends.

#include <cassert>
#include <deque>

namespace burrow {

template <typename T>
class BasePool {
 public:
  virtual ~BasePool() = default;

  bool IsEmpty() const { return _instances.empty(); }
  int Count() const { return static_cast<int>(_instances.size()); }

  // The longest-idle instance, prepared for use. Requires a non-empty pool.
  T& Get() {
    assert(!_instances.empty());
    T* instance = _instances.front();
    _instances.pop_front();
    GetPrepare(*instance);
    return *instance;
  }
  void Put(T& instance) {
    PutPrepare(instance);
    _instances.push_back(&instance);
  }
  // Forgets every idle instance (they are not destroyed).
  void Clear() { _instances.clear(); }

 protected:
  virtual void GetPrepare(T&) {}
  virtual void PutPrepare(T&) {}

 private:
  std::deque<T*> _instances;
};

}  // namespace burrow
