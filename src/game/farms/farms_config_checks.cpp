/*
 * Registers the farms table for checking and adds a cross-check against the items table. When the
 * registry runs the added check, CheckFarmRows reads both tables again, collects the item ids and
 * reports each farm whose required item is not among them. Problems met during these extra reads
 * stay in scratch reports and do not reach the caller's.
 */
#include "game/farms/farms_config_checks.hpp"

#include <filesystem>
#include <optional>
#include <set>
#include <string_view>
#include <vector>

#include <fmt/format.h>

#include "game/config/config_error.hpp"
#include "game/config/csv_serializer.hpp"
#include "game/economy/item_config_entry.hpp"
#include "game/farms/farm_building_config_entry.hpp"

namespace burrow {
namespace {

// The rows at `address` as the check resolves addresses (the address below the root, else the
// file name in the root itself); nothing when neither can be read. The table's own entry reports
// what the reader finds.
template <typename T>
std::optional<std::vector<T>> ReadQuietly(std::string_view address, CsvReport& scratch) {
  scratch.logged = false;
  try {
    if (auto rows = CsvSerializer::Deserialize<T>(address, &scratch)) return rows;
    const std::string fileName = std::filesystem::path(address).filename().string();
    // An address that is already a bare file name has just been tried, so there is no second place
    // to look; "config/farms.csv" goes on to "farms.csv".
    if (fileName.empty() || fileName == address) return std::nullopt;
    // Starts afresh so that nothing from the first attempt mixes with the row lines of the second.
    scratch = CsvReport{};
    scratch.logged = false;
    return CsvSerializer::Deserialize<T>(fileName, &scratch);
  } catch (const ConfigError&) {
    return std::nullopt;
  }
}

void CheckFarmRows(const FarmsConfigAddresses& addresses, std::string_view address, CsvReport& report) {
  CsvReport rowsReport;
  const auto rows = ReadQuietly<FarmBuildingConfigEntry>(address, rowsReport);
  CsvReport itemsReport;
  const auto items = ReadQuietly<ItemConfigEntry>(addresses.items, itemsReport);
  // Without both tables there is nothing to compare; treating unreadable items as an empty table
  // would report every farm.
  if (!rows || !items) return;
  std::set<std::string, std::less<>> ids;
  for (const ItemConfigEntry& item : *items) ids.insert(item.Id());
  for (size_t i = 0; i < rows->size(); ++i) {
    const FarmBuildingConfigEntry& row = (*rows)[i];
    if (ids.contains(row.RequiredItemId())) continue;
    const int line = i < rowsReport.rowLines.size() ? rowsReport.rowLines[i] : 0;
    report.problems.push_back(CsvProblem{
        CsvSeverity::Error, std::string(address), line, HeaderColumnOf(address, "requiredItemId"),
        fmt::format("farm \"{0}\": requiredItemId \"{1}\", which the items table does not have, so the farm "
                    "never works",
                    row.Id(), row.RequiredItemId())});
  }
}

}  // namespace

void AddFarmsConfigChecks(ConfigCheckRegistry& registry, const FarmsConfigAddresses& addresses) {
  registry.AddConfigTable<FarmBuildingConfigEntry>(addresses.farms);
  // The addresses are captured by copy because the check can run after this call, when a defaulted
  // argument no longer exists.
  registry.Extend(addresses.farms, [addresses](std::string_view address, CsvReport& report) {
    CheckFarmRows(addresses, address, report);
  });
}

}  // namespace burrow
