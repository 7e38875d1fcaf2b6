#pragma once
// What a quest counts: kills of one enemy, units of one resource collected into the cargo, or units
// of one item collected by the player.

#include <array>

#include "game/config/enum_utils.hpp"

namespace burrow {

enum class QuestType { Elimination = 0, ResourceCollection = 1, ItemCollection = 2 };
constexpr auto EnumNames(QuestType) {
  return std::array{EnumName{"Elimination", QuestType::Elimination},
                    EnumName{"ResourceCollection", QuestType::ResourceCollection},
                    EnumName{"ItemCollection", QuestType::ItemCollection}};
}

}  // namespace burrow
