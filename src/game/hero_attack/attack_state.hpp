#pragma once
// How close the nearest enemy the hero fights on foot is, as his attack sees it.

#include <array>
#include <cstdint>

#include "game/config/enum_utils.hpp"

namespace burrow {

enum class AttackState : int32_t {
  // No enemy near: the weapon is put away.
  Neutral = 0,
  // An enemy within awareness range: the weapon is out.
  Aware = 1,
  // Within lock-on range: the hero turns to it and the range ring shows.
  LockOn = 2,
  // Within attack range: the attack animation loops.
  Attacking = 3,
};

constexpr auto EnumNames(AttackState) {
  return std::array{EnumName{"Neutral", AttackState::Neutral}, EnumName{"Aware", AttackState::Aware},
                    EnumName{"LockOn", AttackState::LockOn}, EnumName{"Attacking", AttackState::Attacking}};
}

}  // namespace burrow
