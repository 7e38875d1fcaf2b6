/*
 * Registers one check per drop table. Each check first runs the ordinary check for its row type,
 * then reads the table again to judge the values in its rows. That second read reports into a
 * throwaway report, so only the row problems found here are added to the caller's. The item check
 * also collects the ids of the items table on each run and looks every row's item up in them.
 */
#include "game/loot/loot_config_checks.hpp"

#include <filesystem>
#include <optional>
#include <set>
#include <vector>

#include <fmt/format.h>

#include "game/config/csv_serializer.hpp"
#include "game/economy/item_config_entry.hpp"
#include "game/loot/item_drop_config_entry.hpp"
#include "game/loot/resource_drop_config_entry.hpp"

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
    // A second read is worth trying only when the address has a folder part: "config/items.csv"
    // goes on to "items.csv", while plain "items.csv" has already been tried.
    if (fileName.empty() || fileName == address) return std::nullopt;
    // The failed first read may have left entries behind. A fresh report keeps the line numbers in
    // step with the rows of the second read, and its log setting has to be switched off again.
    scratch = CsvReport{};
    scratch.logged = false;
    return CsvSerializer::Deserialize<T>(fileName, &scratch);
  } catch (const ConfigError&) {
    return std::nullopt;
  }
}

// An items table that cannot be read gives an empty set, so every item drop row is then reported
// as naming an unknown item.
std::set<std::string, std::less<>> ItemIds(std::string_view address) {
  std::set<std::string, std::less<>> ids;
  CsvReport scratch;
  if (auto rows = ReadQuietly<ItemConfigEntry>(address, scratch)) {
    for (const ItemConfigEntry& row : *rows) ids.insert(row.Id());
  }
  return ids;
}

void Problem(CsvReport& report, CsvSeverity severity, std::string_view address, int line,
             std::string_view column, std::string message) {
  report.problems.push_back(
      CsvProblem{severity, std::string(address), line, HeaderColumnOf(address, column), std::move(message)});
}

// What both drop tables share.
template <typename Row>
void CheckDropRow(CsvReport& report, std::string_view address, int line, const Row& row,
                  const PrefabLookup& isPrefab) {
  if (row.Amount() <= 0) {
    Problem(report, CsvSeverity::Error, address, line, "amount",
            fmt::format("drop group \"{0}\": amount {1} is not above 0, so the stack drops nothing", row.Id(),
                        row.Amount()));
  }
  // An empty lookup skips this test; calling an empty std::function would throw.
  if (isPrefab && !isPrefab(row.LootPrefab())) {
    Problem(
        report, CsvSeverity::Error, address, line, "lootPrefab",
        fmt::format("drop group \"{0}\": lootPrefab \"{1}\" is no prefab the game has, so the stack is lost",
                    row.Id(), row.LootPrefab()));
  }
  // A minimum of 0 or less sets no time limit, so its maximum does not matter. With minimum 10 and
  // maximum 4, LootController::Setup raises the maximum to 10 and the loot lies exactly 10 s, as
  // the message says.
  if (row.MinTimeToCollect() > 0.0f && row.MinTimeToCollect() > row.MaxTimeToCollect()) {
    Problem(report, CsvSeverity::Warning, address, line, "maxTimeToCollect",
            fmt::format("drop group \"{0}\": maxTimeToCollect {1} is below minTimeToCollect {2}, so the loot "
                        "lies {2} s",
                        row.Id(), row.MaxTimeToCollect(), row.MinTimeToCollect()));
  }
}

// Each row of the drop table at `address` (already read by the table's own check), with `extra`
// for what only one table has.
template <typename Row, typename Extra>
void CheckDropRows(std::string_view address, CsvReport& report, const PrefabLookup& isPrefab, Extra extra) {
  CsvReport rowsReport;
  const std::optional<std::vector<Row>> rows = ReadQuietly<Row>(address, rowsReport);
  // Silent, because the caller has already run the table's own check on the same address.
  if (!rows) return;
  for (size_t i = 0; i < rows->size(); ++i) {
    const int line = i < rowsReport.rowLines.size() ? rowsReport.rowLines[i] : 0;
    CheckDropRow(report, address, line, (*rows)[i], isPrefab);
    extra(line, (*rows)[i]);
  }
}

// Gets the standard check for a row type by registering it in a temporary registry and taking the
// function out. It is returned by value, so it outlives that registry.
template <typename Row>
ConfigCheckFunction TableCheck() {
  ConfigCheckRegistry scratch;
  scratch.AddMultiConfigTable<Row>("");
  return scratch.Entries().front().check;
}

}  // namespace

// The callbacks keep their own copies of the lookup and the items address, so `addresses` may be a
// temporary, as the default argument is. Whatever the lookup itself refers to must still exist
// when the checks run.
void AddLootConfigChecks(ConfigCheckRegistry& registry, PrefabLookup isPrefab,
                         const LootConfigAddresses& addresses) {
  registry.Add(addresses.resourceDrops, [table = TableCheck<ResourceDropConfigEntry>(), isPrefab](
                                            std::string_view address, CsvReport& report) {
    table(address, report);
    CheckDropRows<ResourceDropConfigEntry>(address, report, isPrefab,
                                           [](int, const ResourceDropConfigEntry&) {});
  });
  registry.Add(addresses.itemDrops, [table = TableCheck<ItemDropConfigEntry>(), isPrefab,
                                     items = addresses.items](std::string_view address, CsvReport& report) {
    table(address, report);
    const auto ids = ItemIds(items);
    CheckDropRows<ItemDropConfigEntry>(
        address, report, isPrefab, [&](int line, const ItemDropConfigEntry& row) {
          if (ids.contains(row.ItemId())) return;
          Problem(report, CsvSeverity::Error, address, line, "itemId",
                  fmt::format("drop group \"{0}\": itemId \"{1}\", which the items table does not have",
                              row.Id(), row.ItemId()));
        });
  });
}

}  // namespace burrow
