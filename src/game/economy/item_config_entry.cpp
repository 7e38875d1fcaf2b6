/*
 * Interprets the type and parameters cells from their stored text on every call, so no parsed
 * result is kept.
 */
#include "game/economy/item_config_entry.hpp"

#include "game/config/json_cell.hpp"

namespace burrow {

ItemType ItemConfigEntry::Type() const {
  return EnumUtils::TryParseEnum<ItemType>(_type).value_or(ItemType::Generic);
}

std::optional<nlohmann::ordered_json> ItemConfigEntry::GetParameters() const {
  return JsonCell::ParseObject(_parameters);
}

}  // namespace burrow
