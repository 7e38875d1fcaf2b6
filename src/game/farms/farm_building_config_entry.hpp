#pragma once
// One row of the farms table: what a farm building produces, what switches it on, and which stats
// give its rate and its capacity (so that upgrades raise them).

#include <string>
#include <tuple>

#include "game/config/config_table_entry.hpp"
#include "game/config/csv_column.hpp"

namespace burrow {

class FarmBuildingConfigEntry final : public IConfigTableEntry {
 public:
  static constexpr auto Columns() {
    using R = FarmBuildingConfigEntry;
    return std::tuple{CsvColumn{"id", &R::_id}, CsvColumn{"requiredItemId", &R::_requiredItemId},
                      CsvColumn{"resourceType", &R::_resourceType},
                      CsvColumn{"generationRateStat", &R::_generationRateStat},
                      CsvColumn{"maxCapacityStat", &R::_maxCapacityStat}};
  }

  FarmBuildingConfigEntry() = default;
  // For tests and tools.
  FarmBuildingConfigEntry(std::string id, std::string requiredItemId, std::string resourceType,
                          std::string generationRateStat, std::string maxCapacityStat)
      : _id(std::move(id)),
        _requiredItemId(std::move(requiredItemId)),
        _resourceType(std::move(resourceType)),
        _generationRateStat(std::move(generationRateStat)),
        _maxCapacityStat(std::move(maxCapacityStat)) {}

  // The farm's scene id.
  const std::string& Id() const override { return _id; }
  // The item that switches the farm on.
  const std::string& RequiredItemId() const { return _requiredItemId; }
  // The resource produced.
  const std::string& ResourceType() const { return _resourceType; }
  // The stat giving units per second.
  const std::string& GenerationRateStat() const { return _generationRateStat; }
  // The stat giving the capacity (cut to a whole number).
  const std::string& MaxCapacityStat() const { return _maxCapacityStat; }

 private:
  std::string _id;
  std::string _requiredItemId;
  std::string _resourceType;
  std::string _generationRateStat;
  std::string _maxCapacityStat;
};

}  // namespace burrow
