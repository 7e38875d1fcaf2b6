#pragma once
// A queue served by priority: the highest priority first, first come first served among equals.

#include <cstdint>

namespace burrow {

template <typename T>
class IPriorityQueue {
 public:
  virtual ~IPriorityQueue() = default;
  virtual void Enqueue(T item, int32_t priority) = 0;
  // Both require a non-empty queue; check Count() first.
  virtual const T& Peek() const = 0;
  virtual T Dequeue() = 0;
  virtual int Count() const = 0;
  virtual void Clear() = 0;
};

}  // namespace burrow
