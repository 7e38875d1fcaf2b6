#pragma once
// How the player gets about: riding the worm (the worm is the actor in control) or walking (the hero
// is).

#include <cstdint>
#include <string_view>

namespace burrow {

enum class NavigationType : int32_t {
  Mounted = 0,
  Dismounted = 1,
};

// "Mounted" or "Dismounted".
constexpr std::string_view NavigationTypeName(NavigationType type) {
  return type == NavigationType::Mounted ? "Mounted" : "Dismounted";
}

}  // namespace burrow
