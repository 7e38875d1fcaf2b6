/*
 * Adds a cross-table check to the gates table: each row's required item and level must exist in
 * the items and progress tables. The check reads all three tables itself through ReadQuietly and
 * appends what it finds to the report it is given. A table that cannot be read only switches off
 * the comparisons that need it, so one missing file does not produce an error for every gate.
 */
#include "game/gates/gates_config_checks.hpp"

#include <charconv>
#include <filesystem>
#include <optional>
#include <set>
#include <string_view>
#include <vector>

#include <fmt/format.h>

#include "game/config/config_error.hpp"
#include "game/config/csv_serializer.hpp"
#include "game/economy/item_config_entry.hpp"
#include "game/economy/progress_level_entry.hpp"
#include "game/gates/gate_config_entry.hpp"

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
    // An address such as "configs/gates.csv" is retried as "gates.csv"; a bare file name has
    // already been tried and ends here.
    if (fileName.empty() || fileName == address) return std::nullopt;
    // Starts from a fresh report so that nothing from the failed attempt mixes with the second;
    // the new object needs its logged flag cleared again.
    scratch = CsvReport{};
    scratch.logged = false;
    return CsvSerializer::Deserialize<T>(fileName, &scratch);
  } catch (const ConfigError&) {
    return std::nullopt;
  }
}

template <typename T>
std::optional<std::set<std::string, std::less<>>> IdsOf(std::string_view address) {
  CsvReport scratch;
  auto rows = ReadQuietly<T>(address, scratch);
  // Nothing means unreadable, which skips the comparison; an empty set means a readable table
  // without rows, against which every reference fails.
  if (!rows) return std::nullopt;
  std::set<std::string, std::less<>> ids;
  for (const T& row : *rows) ids.insert(row.Id());
  return ids;
}

void Problem(CsvReport& report, std::string_view address, int line, std::string_view column,
             std::string message) {
  report.problems.push_back(CsvProblem{CsvSeverity::Error, std::string(address), line,
                                       HeaderColumnOf(address, column), std::move(message)});
}

void CheckGateRows(const GatesConfigAddresses& addresses, std::string_view address, CsvReport& report) {
  CsvReport rowsReport;
  const std::optional<std::vector<GateConfigEntry>> rows = ReadQuietly<GateConfigEntry>(address, rowsReport);
  if (!rows) return;
  const auto items = IdsOf<ItemConfigEntry>(addresses.items);
  const auto levels = IdsOf<ProgressLevelEntry>(addresses.progress);
  for (size_t i = 0; i < rows->size(); ++i) {
    const GateConfigEntry& row = (*rows)[i];
    // Row i came from line rowLines[i] of the file; 0 stands in when the reader recorded no line
    // for it.
    const int line = i < rowsReport.rowLines.size() ? rowsReport.rowLines[i] : 0;
    // An empty item id means that no item is required, so it is not looked up.
    if (items && !row.RequiredItemId().empty() && !items->contains(row.RequiredItemId())) {
      Problem(report, address, line, "requiredItemId",
              fmt::format("gate \"{0}\": requiredItemId \"{1}\", which the items table does not have",
                          row.Id(), row.RequiredItemId()));
    }
    // Level ids are compared as text: level 7 is looked up as "7", so a progress row written "07"
    // would not match.
    if (levels && !levels->contains(std::to_string(row.RequiredLevel()))) {
      Problem(report, address, line, "requiredLevel",
              fmt::format("gate \"{0}\": requiredLevel {1}, which the progress table does not have, so the "
                          "gate never opens",
                          row.Id(), row.RequiredLevel()));
    }
  }
}

}  // namespace

void AddGatesConfigChecks(ConfigCheckRegistry& registry, const GatesConfigAddresses& addresses) {
  registry.AddConfigTable<GateConfigEntry>(addresses.gates);
  // The addresses are captured by value because the registered check can run after this function
  // has returned.
  registry.Extend(addresses.gates, [addresses](std::string_view address, CsvReport& report) {
    CheckGateRows(addresses, address, report);
  });
}

}  // namespace burrow
