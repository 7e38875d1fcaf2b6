#pragma once
// One row of the upgrades table: one level of one upgrade. The rows of an upgrade, in table
// order, are its ladder: the first is the starting level (its cost is never paid), each next row
// is bought with its cost from the vault and sets its attribute to its value.

#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

#include "game/config/config_table_entry.hpp"
#include "game/config/csv_column.hpp"
#include "game/economy/inventory_entry.hpp"

namespace burrow {

class UpgradeConfigEntry final : public IIndexedConfigTableEntry {
 public:
  static constexpr auto Columns() {
    using R = UpgradeConfigEntry;
    return std::tuple{CsvColumn{"id", &R::_id},
                      CsvColumn{"upgradeId", &R::_upgradeId},
                      CsvColumn{"upgradeFilter", &R::_upgradeFilter},
                      CsvColumn{"level", &R::_level},
                      CsvColumn{"type", &R::_type},
                      CsvColumn{"name", &R::_name},
                      CsvColumn{"description", &R::_description},
                      CsvColumn{"sortOrder", &R::_sortOrder},
                      CsvColumn{"cost", &R::_cost},
                      CsvColumn{"costResourceType", &R::_costResourceType},
                      CsvColumn{"iconAddress", &R::_iconAddress},
                      CsvColumn{"value", &R::_value}};
  }

  UpgradeConfigEntry() = default;
  // For tests and tools.
  UpgradeConfigEntry(std::string id, std::string upgradeId, std::string upgradeFilter, int32_t level,
                     std::string type, float value, int32_t cost = 0, std::string costResourceType = "Scrap",
                     int32_t sortOrder = 0, std::string description = {})
      : _id(std::move(id)),
        _upgradeId(std::move(upgradeId)),
        _upgradeFilter(std::move(upgradeFilter)),
        _level(level),
        _type(std::move(type)),
        _name(_upgradeId),
        _description(std::move(description)),
        _sortOrder(sortOrder),
        _cost(cost),
        _costResourceType(std::move(costResourceType)),
        _value(value) {}

  const std::string& Id() const override { return _id; }
  // The upgrade this row is a level of.
  const std::string& Index() const override { return _upgradeId; }
  const std::string& UpgradeId() const { return _upgradeId; }
  // Group key: buildings and windows show upgrades whose filter starts with theirs.
  const std::string& UpgradeFilter() const { return _upgradeFilter; }
  // The level number shown to the player.
  int32_t Level() const { return _level; }
  // The attribute this level sets.
  const std::string& Type() const { return _type; }
  const std::string& Name() const { return _name; }
  const std::string& DescriptionText() const { return _description; }
  // The description with every "{0}" replaced by the value.
  std::string Description() const;
  int32_t SortOrder() const { return _sortOrder; }
  int32_t Cost() const { return _cost; }
  const std::string& CostResourceType() const { return _costResourceType; }
  const std::string& IconAddress() const { return _iconAddress; }
  float Value() const { return _value; }
  // What reaching this level costs: one entry (costResourceType, cost).
  std::vector<InventoryEntry> Price() const { return {InventoryEntry(_costResourceType, _cost)}; }

 private:
  std::string _id;
  std::string _upgradeId;
  std::string _upgradeFilter;
  int32_t _level = 0;
  std::string _type;
  std::string _name;
  std::string _description;
  int32_t _sortOrder = 0;
  int32_t _cost = 0;
  std::string _costResourceType;
  std::string _iconAddress;
  float _value = 0.0f;
};

}  // namespace burrow
