#pragma once
// Where the worm is in its dive: on the surface, travelling underground, holding still for its
// underground attack, or popping back out.

#include <cstdint>
#include <string_view>

namespace burrow {

enum class WormState : int32_t {
  // The underground attack runs at a fixed spot; the worm cannot move.
  Attacking = 0,
  // Travelling underground after entering a hole.
  Underground = 1,
  // Popping back out of the ground.
  AttackCoolDown = 2,
  // Normal movement on the surface.
  AboveGround = 3,
};

constexpr std::string_view WormStateName(WormState state) {
  switch (state) {
    case WormState::Attacking:
      return "Attacking";
    case WormState::Underground:
      return "Underground";
    case WormState::AttackCoolDown:
      return "AttackCoolDown";
    case WormState::AboveGround:
      return "AboveGround";
  }
  return "?";
}

}  // namespace burrow
