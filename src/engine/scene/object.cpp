#include "engine/scene/object.hpp"

#include <cassert>
#include <vector>

namespace burrow {
namespace {

// Slots never shrink: a handle's index stays valid to look at forever, only the generation moves.
struct Slot {
  Object* object = nullptr;
  uint32_t generation = 1;
};

struct Registry {
  std::vector<Slot> slots{Slot{}};  // slot 0 is never used, so index 0 is also "none"
  std::vector<uint32_t> freeList;
};

Registry& GetRegistry() {
  static Registry registry;
  return registry;
}

}  // namespace

Object::Object() {
  auto& registry = GetRegistry();
  uint32_t index;
  if (!registry.freeList.empty()) {
    index = registry.freeList.back();
    registry.freeList.pop_back();
  } else {
    index = static_cast<uint32_t>(registry.slots.size());
    registry.slots.push_back(Slot{});
  }
  Slot& slot = registry.slots[index];
  slot.object = this;
  _id = ObjectId{index, slot.generation};
}

Object::~Object() {
  auto& registry = GetRegistry();
  Slot& slot = registry.slots[_id.index];
  assert(slot.object == this);
  slot.object = nullptr;
  slot.generation = slot.generation == UINT32_MAX ? 1 : slot.generation + 1;
  registry.freeList.push_back(_id.index);
}

Object* Object::Find(ObjectId id) {
  if (id.IsNone()) return nullptr;
  const auto& registry = GetRegistry();
  if (id.index >= registry.slots.size()) return nullptr;
  const Slot& slot = registry.slots[id.index];
  return slot.generation == id.generation ? slot.object : nullptr;
}

}  // namespace burrow
