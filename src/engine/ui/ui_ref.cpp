#include "engine/ui/ui_ref.hpp"

#include <cassert>
#include <vector>

namespace burrow {
namespace {

struct Slot {
  UiNode* node = nullptr;
  uint32_t generation = 1;
};

// One table for every canvas: a reference stays safe to test even after its canvas is gone.
struct Registry {
  std::vector<Slot> slots = std::vector<Slot>(1);  // slot 0 is "none"
  std::vector<uint32_t> freeSlots;
};

Registry& GetRegistry() {
  static Registry registry;
  return registry;
}

}  // namespace

UiNode* UiRef::Get() const {
  const auto& slots = GetRegistry().slots;
  if (_index == 0 || _index >= slots.size()) return nullptr;
  const Slot& slot = slots[_index];
  return slot.generation == _generation ? slot.node : nullptr;
}

UiRef UiRef::Register(UiNode* node) {
  auto& registry = GetRegistry();
  uint32_t index = 0;
  if (!registry.freeSlots.empty()) {
    index = registry.freeSlots.back();
    registry.freeSlots.pop_back();
  } else {
    index = static_cast<uint32_t>(registry.slots.size());
    registry.slots.emplace_back();
  }
  Slot& slot = registry.slots[index];
  slot.node = node;
  return UiRef(index, slot.generation);
}

void UiRef::Unregister(UiRef ref) {
  auto& registry = GetRegistry();
  assert(ref._index != 0 && ref._index < registry.slots.size());
  Slot& slot = registry.slots[ref._index];
  assert(slot.generation == ref._generation);
  slot.node = nullptr;
  // Generation 0 would never match a live reference's; skip it when the counter wraps.
  if (++slot.generation == 0) slot.generation = 1;
  registry.freeSlots.push_back(ref._index);
}

}  // namespace burrow
