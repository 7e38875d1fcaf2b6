#pragma once
// The camera's queue of places to show: a list kept in descending priority, arrivals of the same
// priority in order. Enumeration checks the queue did not change under it.

#include <cassert>
#include <cstdint>
#include <iterator>
#include <list>
#include <utility>

#include "game/time/i_priority_queue.hpp"
#include "game/time/invalid_operation_error.hpp"

namespace burrow {

template <typename T>
class LinkedListPriorityQueue final : public IPriorityQueue<T> {
  using Node = std::pair<T, int32_t>;
  using List = std::list<Node>;

 public:
  void Enqueue(T item, int32_t priority) override {
    auto at = _linkedList.begin();
    while (at != _linkedList.end() && at->second >= priority) ++at;
    _linkedList.insert(at, Node{std::move(item), priority});
    ++_version;
  }
  const T& Peek() const override {
    assert(!_linkedList.empty());
    return _linkedList.front().first;
  }
  T Dequeue() override {
    assert(!_linkedList.empty());
    T item = std::move(_linkedList.front().first);
    _linkedList.pop_front();
    ++_version;
    return item;
  }
  int Count() const override { return static_cast<int>(_linkedList.size()); }
  void Clear() override {
    _linkedList.clear();
    ++_version;
  }

  // Walks the items head to tail: MoveNext() steps (false past the end), Current() reads. A change of
  // the queue after the enumeration started makes MoveNext() and Reset() throw; Current() before the
  // first step or after the last throws.
  class Enumerator {
   public:
    explicit Enumerator(const LinkedListPriorityQueue& queue)
        : _queue(&queue), _next(queue._linkedList.begin()), _version(queue._version) {}

    bool MoveNext() {
      CheckVersion();
      if (_next == _queue->_linkedList.end()) {
        _index = _queue->Count() + 1;
        return false;
      }
      _current = &_next->first;
      ++_next;
      ++_index;
      return true;
    }
    const T& Current() const {
      if (_index == 0 || _index == _queue->Count() + 1 || _current == nullptr) {
        throw InvalidOperationError("Enumeration has either not started or has already finished.");
      }
      return *_current;
    }
    void Reset() {
      CheckVersion();
      _next = _queue->_linkedList.begin();
      _current = nullptr;
      _index = 0;
    }

   private:
    void CheckVersion() const {
      if (_version != _queue->_version) {
        throw InvalidOperationError("Collection was modified; enumeration operation may not execute.");
      }
    }
    const LinkedListPriorityQueue* _queue;
    typename List::const_iterator _next;
    int64_t _version;
    const T* _current = nullptr;
    int _index = 0;
  };

  Enumerator GetEnumerator() const { return Enumerator(*this); }

  // Range-for over the items, with the same modification check.
  class Iterator {
   public:
    using iterator_category = std::input_iterator_tag;
    using value_type = T;
    using difference_type = std::ptrdiff_t;
    using pointer = const T*;
    using reference = const T&;
    Iterator(const LinkedListPriorityQueue* queue, bool atEnd) : _enumerator(*queue) {
      _atEnd = atEnd || !_enumerator.MoveNext();
    }
    const T& operator*() const { return _enumerator.Current(); }
    Iterator& operator++() {
      _atEnd = !_enumerator.MoveNext();
      return *this;
    }
    bool operator==(const Iterator& other) const { return _atEnd == other._atEnd; }
    bool operator!=(const Iterator& other) const { return _atEnd != other._atEnd; }

   private:
    Enumerator _enumerator;
    bool _atEnd = true;
  };
  Iterator begin() const { return Iterator(this, false); }
  Iterator end() const { return Iterator(this, true); }

 private:
  List _linkedList;
  int64_t _version = 0;
};

}  // namespace burrow
