#pragma once
// Whom an enemy fights: the hero on foot, or the worm he rides. It also decides which ground the
// enemy walks on.

#include <array>
#include <cstdint>

#include "game/config/enum_utils.hpp"

namespace burrow {

enum class EnemyCombatType : int32_t {
  // Targets the hero only while he walks; keeps to the platforms.
  Foot = 0,
  // Targets only while the hero rides the worm; keeps to the sand, and its shells lead the worm.
  Horde = 1,
};

constexpr auto EnumNames(EnemyCombatType) {
  return std::array{EnumName{"Foot", EnemyCombatType::Foot}, EnumName{"Horde", EnemyCombatType::Horde}};
}

}  // namespace burrow
