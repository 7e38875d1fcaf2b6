#pragma once
// The game's currencies, whose names are resource ids: the vault display shows "Scrap" and "Goo",
// and what unloading at the vault does with each resource.

#include <array>

#include "game/config/enum_utils.hpp"

namespace burrow {

enum class ResourceType { Scrap = 0, Goo = 1 };
constexpr auto EnumNames(ResourceType) {
  return std::array{EnumName{"Scrap", ResourceType::Scrap}, EnumName{"Goo", ResourceType::Goo}};
}

// What LoadUnloadCargo does with a resource the hero carries.
enum class ResourceLoadingType {
  Default = 0,  // nothing
  Unload = 1,   // taken off the hero; at the vault, added to the vault
  Refill = 2,   // the hero's amount is topped up to the maximum
};
constexpr auto EnumNames(ResourceLoadingType) {
  return std::array{EnumName{"Default", ResourceLoadingType::Default},
                    EnumName{"Unload", ResourceLoadingType::Unload},
                    EnumName{"Refill", ResourceLoadingType::Refill}};
}

}  // namespace burrow
