#pragma once
// One row of the resources table: a currency, whether the hero carries it home (cargo) or it goes
// straight to the vault, its start amount and its default limit.

#include <cstdint>
#include <string>
#include <tuple>

#include "game/config/config_table_entry.hpp"
#include "game/config/csv_column.hpp"
#include "game/economy/resource_type.hpp"

namespace burrow {

class ResourceEntryConfig final : public IConfigTableEntry {
 public:
  static constexpr auto Columns() {
    using R = ResourceEntryConfig;
    return std::tuple{CsvColumn{"id", &R::_id},
                      CsvColumn{"name", &R::_name},
                      CsvColumn{"startAmount", &R::_startAmount},
                      CsvColumn{"maxAmount", &R::_maxAmount},
                      CsvColumn{"loadingType", &R::_loadingType},
                      CsvColumn{"iconAddress", &R::_iconAddress},
                      CsvColumn{"prefabAddress", &R::_prefabAddress},
                      CsvColumn{"isCargo", &R::_isCargo},
                      CsvColumn{"cargoConversionRate", &R::_cargoConversionRate},
                      CsvColumn{"sortOrder", &R::_sortOrder},
                      CsvColumn{"showInInventory", &R::_showInInventory}};
  }

  ResourceEntryConfig() = default;
  // For tests and tools.
  ResourceEntryConfig(std::string id, bool isCargo, int32_t startAmount, int32_t maxAmount,
                      std::string loadingType = "Default", std::string iconAddress = {})
      : _id(std::move(id)),
        _name(_id),
        _startAmount(startAmount),
        _maxAmount(maxAmount),
        _loadingType(std::move(loadingType)),
        _iconAddress(std::move(iconAddress)),
        _isCargo(isCargo) {}

  const std::string& Id() const override { return _id; }
  const std::string& Name() const { return _name; }
  // Granted when no save exists (only above 0).
  int32_t StartAmount() const { return _startAmount; }
  // Default limit in both inventories; -1 = unlimited.
  int32_t MaxAmount() const { return _maxAmount; }
  // The loadingType cell read by name, ignoring case; an empty or unknown name is Default (the
  // configuration check reports unknown names).
  ResourceLoadingType LoadingType() const;
  const std::string& LoadingTypeName() const { return _loadingType; }
  const std::string& IconAddress() const { return _iconAddress; }
  // The pick-up object dropped with the hero's cargo when the hero dies.
  const std::string& PrefabAddress() const { return _prefabAddress; }
  bool IsCargo() const { return _isCargo; }
  int32_t CargoConversionRate() const { return _cargoConversionRate; }
  int32_t SortOrder() const { return _sortOrder; }
  bool ShowInInventory() const { return _showInInventory; }

 private:
  std::string _id;
  std::string _name;
  int32_t _startAmount = 0;
  int32_t _maxAmount = 0;
  std::string _loadingType;
  std::string _iconAddress;
  std::string _prefabAddress;
  bool _isCargo = false;
  int32_t _cargoConversionRate = 0;
  int32_t _sortOrder = 0;
  bool _showInInventory = false;
};

}  // namespace burrow
