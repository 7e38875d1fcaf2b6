/*
 * Registers a two-stage check of the heroes table. The general table check runs first, and only if
 * the report then holds no errors are the rows read a second time for the heroes' own rules. An
 * empty stat cell in the rider's or the worm's row gives a warning, since the game can run with
 * that number at 0, while a problem returned by HeroesSystem::FindRows gives an error. Both stages
 * write into the same report.
 */
#include "game/heroes/heroes_config_checks.hpp"

#include <optional>
#include <string_view>
#include <vector>

#include <fmt/format.h>

#include "engine/assets/text_assets.hpp"
#include "game/config/csv_cells.hpp"
#include "game/config/csv_serializer.hpp"
#include "game/heroes/hero_config_entry.hpp"
#include "game/heroes/heroes_system.hpp"

namespace burrow {
namespace {

struct ReadStat {
  std::string_view column;
  const std::string& (HeroConfigEntry::*statName)() const;
  std::string_view what;  // the number that would read 0
};

// The stats each actor's controllers read; the others are computed but not read.
constexpr ReadStat RIDER_STATS[] = {
    {"MaxHealthStat", &HeroConfigEntry::MaxHealthStat, "the hero's maximum health"},
    {"MoveSpeedStat", &HeroConfigEntry::MoveSpeedStat, "the hero's walking speed"},
    {"CargoCapacityStat", &HeroConfigEntry::CargoCapacityStat, "the cargo capacity"},
    {"AttackDamageStat", &HeroConfigEntry::AttackDamageStat, "the hero's blade damage"},
    {"AttackRangeStat", &HeroConfigEntry::AttackRangeStat, "the hero's attack range"},
    {"AttackSpeedStat", &HeroConfigEntry::AttackSpeedStat, "the hero's attack speed"},
    {"MagnetRadiusStat", &HeroConfigEntry::MagnetRadiusStat, "the loot magnet radius"},
    {"MagnetSpeedStat", &HeroConfigEntry::MagnetSpeedStat, "the loot magnet speed"},
    {"DeathLootTimeoutStat", &HeroConfigEntry::DeathLootTimeoutStat,
     "the lifetime of the drop left at death"},
};
constexpr ReadStat WORM_STATS[] = {
    {"MoveSpeedStat", &HeroConfigEntry::MoveSpeedStat, "the worm's speed"},
    {"SpecialSpeedStat", &HeroConfigEntry::SpecialSpeedStat, "the worm's speed underground"},
    {"AttackDamageStat", &HeroConfigEntry::AttackDamageStat, "the worm's ram damage"},
    {"SpecialRangeStat", &HeroConfigEntry::SpecialRangeStat, "the underground attack's radius"},
    {"SpecialDamageStat", &HeroConfigEntry::SpecialDamageStat, "the underground attack's damage"},
};

// The array's length is deduced, so the rider's nine stats and the worm's five go through the same
// code.
template <size_t N>
void WarnEmptyStats(CsvReport& report, std::string_view address, const HeroConfigEntry& row, int line,
                    const ReadStat (&stats)[N]) {
  for (const ReadStat& stat : stats) {
    // A cell holding only blanks counts as empty too.
    if (!CsvCells::Trim((row.*stat.statName)()).empty()) continue;
    report.problems.push_back(CsvProblem{
        CsvSeverity::Warning, std::string(address), line, HeaderColumnOf(address, stat.column),
        fmt::format("row \"{0}\": column {1} is empty, so {2} is 0", row.Id(), stat.column, stat.what)});
  }
}

void CheckHeroRows(std::string_view address, CsvReport& report) {
  // Read again on a report of its own: the table's own check has reported what the reader finds.
  CsvReport scratch;
  std::optional<std::vector<HeroConfigEntry>> rows;
  try {
    rows = CsvSerializer::Deserialize<HeroConfigEntry>(address, &scratch);
  } catch (const ConfigError&) {
    // A table that cannot be read adds nothing here, because the first stage has already reported
    // it.
    return;
  }
  if (!rows) return;
  std::vector<int> lines = scratch.rowLines;
  // A row without a recorded line gets 0, which keeps lines[i] in range: three rows with two known
  // lines end as those two and a 0.
  lines.resize(rows->size(), 0);
  for (size_t i = 0; i < rows->size(); ++i) {
    const HeroConfigEntry& row = (*rows)[i];
    if (row.Id() == HeroConfigEntry::RIDER_ID) WarnEmptyStats(report, address, row, lines[i], RIDER_STATS);
    if (row.Id() == HeroConfigEntry::WORM_ID) WarnEmptyStats(report, address, row, lines[i], WORM_STATS);
  }
  try {
    // This moves the rows away, so it has to come after the loop that reads them.
    const ConfigTable<HeroConfigEntry> table(std::move(*rows));
    if (const std::optional<std::string> problem = HeroesSystem::FindRows(table, address)) {
      report.problems.push_back(CsvProblem{CsvSeverity::Error, std::string(address), 0, 0, *problem});
    }
  } catch (const ConfigError&) {
    // A duplicate id: reported by the table's own check.
  }
}

}  // namespace

void AddHeroesConfigChecks(ConfigCheckRegistry& registry, const std::string& address) {
  // The scratch registry serves only to build the general check; the lambda below keeps its own
  // copy, which outlives this function.
  ConfigCheckRegistry scratch;
  scratch.AddConfigTable<HeroConfigEntry>(address);
  registry.Add(address,
               [table = scratch.Entries().front().check](std::string_view resolved, CsvReport& report) {
                 table(resolved, report);
                 // Warnings from the first stage do not stop the second one.
                 if (!report.HasErrors()) CheckHeroRows(resolved, report);
               });
}

}  // namespace burrow
