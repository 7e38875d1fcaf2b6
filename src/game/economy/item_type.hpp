#pragma once
// What kind of thing an item is; only resource items have an effect the game applies.

#include <array>

#include "game/config/enum_utils.hpp"

namespace burrow {

enum class ItemType { Generic = 0, PowerUp = 1, Weapon = 2, Armor = 3, Health = 4, Resource = 5, Key = 6 };
constexpr auto EnumNames(ItemType) {
  return std::array{EnumName{"Generic", ItemType::Generic}, EnumName{"PowerUp", ItemType::PowerUp},
                    EnumName{"Weapon", ItemType::Weapon},   EnumName{"Armor", ItemType::Armor},
                    EnumName{"Health", ItemType::Health},   EnumName{"Resource", ItemType::Resource},
                    EnumName{"Key", ItemType::Key}};
}

}  // namespace burrow
