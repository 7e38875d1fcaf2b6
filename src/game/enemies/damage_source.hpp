#pragma once
// Which of the player's weapons dealt an enemy's last hit (quests and effects tell kills apart by it).

#include <array>
#include <cstdint>

#include "game/config/enum_utils.hpp"

namespace burrow {

enum class DamageSource : int32_t {
  None = 0,
  Hero = 1,
  Harpoon = 2,
  UndergroundAttack = 3,
  WormRam = 4,
};

constexpr auto EnumNames(DamageSource) {
  return std::array{EnumName{"None", DamageSource::None}, EnumName{"Hero", DamageSource::Hero},
                    EnumName{"Harpoon", DamageSource::Harpoon},
                    EnumName{"UndergroundAttack", DamageSource::UndergroundAttack},
                    EnumName{"WormRam", DamageSource::WormRam}};
}

}  // namespace burrow
