/*
 * Registers, for three tables, a check that reads the rows again, asks the sprite lookup about
 * each filled icon cell and adds an error to the table's report where the answer is no. One
 * template serves the three row types, needing only Id and IconAddress from them. Each check holds
 * its own copy of the lookup, so whatever that refers to must still exist when the checks run.
 */
#include "game/economy/icon_config_checks.hpp"

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "engine/assets/text_assets.hpp"
#include "game/config/csv_cells.hpp"
#include "game/config/csv_serializer.hpp"
#include "game/economy/item_config_entry.hpp"
#include "game/economy/resource_entry_config.hpp"
#include "game/economy/upgrade_config_entry.hpp"

namespace burrow {
namespace {

constexpr std::string_view kIconColumn = "iconAddress";

template <CsvRow T>
ConfigCheckFunction IconCheck(SpriteLookup isSprite) {
  return [isSprite = std::move(isSprite)](std::string_view address, CsvReport& report) {
    const int column = HeaderColumnOf(address, kIconColumn);
    // With 0 for the column there is no cell to point at, so the table is left without being read.
    if (column == 0) return;
    // Read again on a quiet report of its own: the table's own check has reported what the reader
    // finds, and a table it could not read has no icons to check.
    CsvReport scratch;
    scratch.logged = false;
    std::optional<std::vector<T>> rows;
    try {
      rows = CsvSerializer::Deserialize<T>(address, &scratch);
    } catch (const ConfigError&) {
      return;
    }
    if (!rows) return;
    for (size_t i = 0; i < rows->size(); ++i) {
      const T& row = (*rows)[i];
      const std::string& icon = row.IconAddress();
      if (icon.empty() || isSprite(icon)) continue;
      const int line = i < scratch.rowLines.size() ? scratch.rowLines[i] : 0;
      report.problems.push_back(CsvProblem{
          CsvSeverity::Error, std::string(address), line, column,
          fmt::format("{0} of \"{1}\" names sprite \"{2}\", which the game has no picture for (the "
                      "default picture shows)",
                      kIconColumn, row.Id(), icon)});
    }
  };
}

}  // namespace

void AddIconConfigChecks(ConfigCheckRegistry& registry, SpriteLookup isSprite,
                         const EconomyConfigAddresses& addresses) {
  registry.Extend(addresses.resources, IconCheck<ResourceEntryConfig>(isSprite));
  registry.Extend(addresses.items, IconCheck<ItemConfigEntry>(isSprite));
  registry.Extend(addresses.upgrades, IconCheck<UpgradeConfigEntry>(std::move(isSprite)));
}

}  // namespace burrow
