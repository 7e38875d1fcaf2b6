#pragma once
// A weak reference to a UI node. It tests false once the node has really been destroyed (at the
// canvas's end-of-frame flush after `Destroy()`), even when the slot is reused by a newer node:
// an index plus a generation, index 0 meaning none. Main thread only.

#include <cstdint>

namespace burrow {

class UiNode;

class UiRef {
 public:
  UiRef() = default;

  // The node, or nullptr when it is gone (or this never referred to one).
  UiNode* Get() const;
  explicit operator bool() const { return Get() != nullptr; }
  bool operator==(const UiRef&) const = default;

 private:
  friend class UiNode;
  UiRef(uint32_t index, uint32_t generation) : _index(index), _generation(generation) {}

  // Slot bookkeeping for UiNode's constructor and destructor.
  static UiRef Register(UiNode* node);
  static void Unregister(UiRef ref);

  uint32_t _index = 0;
  uint32_t _generation = 0;
};

}  // namespace burrow
