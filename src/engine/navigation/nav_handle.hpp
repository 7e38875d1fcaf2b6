#pragma once
// Generational handles to agents and obstacles of a NavWorld: a slot index plus the slot's
// generation when the handle was made. A handle whose object was destroyed stops matching (the slot's
// generation moved on), so stale handles are harmless. Generation 0 means "no object".

#include <cstdint>

namespace burrow {

template <typename Tag>
struct NavHandle {
  std::uint32_t index = 0;
  std::uint32_t generation = 0;

  explicit operator bool() const { return generation != 0; }
  bool operator==(const NavHandle&) const = default;
};

using NavAgentHandle = NavHandle<struct NavAgentTag>;
using NavObstacleHandle = NavHandle<struct NavObstacleTag>;

}  // namespace burrow
