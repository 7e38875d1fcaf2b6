#pragma once
// One row of the items table: a thing the player owns in counted amounts (keys, quest items,
// pick-ups), with the named values of its effect in a JSON cell.

#include <optional>
#include <string>
#include <tuple>

#include <nlohmann/json.hpp>

#include "game/config/config_table_entry.hpp"
#include "game/config/csv_column.hpp"
#include "game/economy/item_type.hpp"

namespace burrow {

class ItemConfigEntry final : public IConfigTableEntry {
 public:
  static constexpr auto Columns() {
    using R = ItemConfigEntry;
    return std::tuple{CsvColumn{"id", &R::_id},
                      CsvColumn{"type", &R::_type},
                      CsvColumn{"instantApply", &R::_instantApply},
                      CsvColumn{"name", &R::_name},
                      CsvColumn{"description", &R::_description},
                      CsvColumn{"iconAddress", &R::_iconAddress},
                      CsvColumn{"parameters", &R::_parameters}};
  }

  ItemConfigEntry() = default;
  // For tests and tools.
  ItemConfigEntry(std::string id, std::string type, bool instantApply = false, std::string parameters = {},
                  std::string iconAddress = {})
      : _id(std::move(id)),
        _type(std::move(type)),
        _instantApply(instantApply),
        _name(_id),
        _iconAddress(std::move(iconAddress)),
        _parameters(std::move(parameters)) {}

  const std::string& Id() const override { return _id; }
  // The type cell read by name, ignoring case; an empty or unknown name is Generic (the
  // configuration check reports unknown names).
  ItemType Type() const;
  const std::string& TypeName() const { return _type; }
  // One unit is used up the moment the item is picked up from loot.
  bool InstantApply() const { return _instantApply; }
  const std::string& Name() const { return _name; }
  const std::string& Description() const { return _description; }
  const std::string& IconAddress() const { return _iconAddress; }
  const std::string& ParametersText() const { return _parameters; }

  // The parameters cell as a JSON object (CSV quoting undone: outer quotes dropped, doubled quotes
  // made single). Nothing when the cell is empty or does not hold a JSON object.
  std::optional<nlohmann::ordered_json> GetParameters() const;

 private:
  std::string _id;
  std::string _type;
  bool _instantApply = false;
  std::string _name;
  std::string _description;
  std::string _iconAddress;
  std::string _parameters;
};

}  // namespace burrow
