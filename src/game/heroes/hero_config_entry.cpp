/*
 * Looks a column up by name in the table's own column list and moves the stat name into it,
 * refusing Id and Type, which hold no stat.
 */
#include "game/heroes/hero_config_entry.hpp"

#include <tuple>

namespace burrow {

bool HeroConfigEntry::SetStat(std::string_view column, std::string statName) {
  bool found = false;
  std::apply(
      [&](const auto&... columns) {
        const auto fill = [&](const auto& entry) {
          if (found || entry.name != column || entry.name == "Id" || entry.name == "Type") return;
          this->*entry.member = std::move(statName);
          found = true;
        };
        (fill(columns), ...);
      },
      Columns());
  return found;
}

}  // namespace burrow
