/*
 * Makes rows in code and fills their numbers by column name; the combat type is kept as its name
 * even then, so such a row goes through the same parse as a loaded one.
 */
#include "game/enemies/enemy_config_entry.hpp"

#include <type_traits>

#include "game/config/enum_utils.hpp"

namespace burrow {

EnemyConfigEntry::EnemyConfigEntry(std::string id, std::string prefabAddress, EnemyCombatType combatType)
    : _id(std::move(id)),
      _prefabAddress(std::move(prefabAddress)),
      _enemyCombatType(EnumUtils::ToName(combatType)) {}

std::optional<EnemyCombatType> EnemyConfigEntry::TryCombatType() const {
  // The outer optional tells whether the cell was parsed and the inner one what it named, so a bad
  // name is parsed only once too.
  if (!_parsedCombatType) _parsedCombatType = EnumUtils::TryParseEnum<EnemyCombatType>(_enemyCombatType);
  return *_parsedCombatType;
}

bool EnemyConfigEntry::SetNumber(std::string_view column, float value) {
  bool found = false;
  std::apply(
      [&](const auto&... columns) {
        const auto fill = [&](const auto& entry) {
          using Member = std::remove_reference_t<decltype(this->*entry.member)>;
          if (found || entry.name != column) return;
          if constexpr (std::is_same_v<Member, float>) {
            this->*entry.member = value;
            found = true;
          } else if constexpr (std::is_same_v<Member, int32_t>) {
            // The cast drops the fraction: 2.9 is stored as 2.
            this->*entry.member = static_cast<int32_t>(value);
            found = true;
          }
        };
        (fill(columns), ...);
      },
      Columns());
  return found;
}

}  // namespace burrow
