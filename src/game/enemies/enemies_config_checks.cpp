/*
 * Adds checks that a single table's reader cannot make: enemy rows against the known prefabs, the
 * drop groups and their own number ranges, and item drops against the items they name. Each check
 * reads the tables it needs again without logging, and appends its findings to the caller's report
 * with the row's line and column. A table that cannot be read makes the checks that depend on it
 * stand aside, so one broken table does not produce an error for every row that refers to it.
 */
#include "game/enemies/enemies_config_checks.hpp"

#include <filesystem>
#include <optional>
#include <set>
#include <string_view>
#include <vector>

#include <fmt/format.h>

#include "game/config/csv_serializer.hpp"
#include "game/economy/item_config_entry.hpp"
#include "game/enemies/enemy_config_entry.hpp"
#include "game/loot/item_drop_config_entry.hpp"
#include "game/loot/resource_drop_config_entry.hpp"

namespace burrow {
namespace {

using IdSet = std::set<std::string, std::less<>>;

// The rows at `address` as the check resolves addresses (the address below the root, else the
// file name in the root itself), with the line of each row; nothing when neither can be read. The
// table's own entry reports what the reader finds.
template <typename T>
std::optional<std::vector<T>> ReadQuietly(std::string_view address, std::vector<int>* lines = nullptr) {
  const auto read = [lines](std::string_view at) -> std::optional<std::vector<T>> {
    CsvReport scratch;
    // Whatever this second read finds stays in the scratch report, which is discarded; otherwise
    // the same problems would be reported twice.
    scratch.logged = false;
    std::optional<std::vector<T>> rows = CsvSerializer::Deserialize<T>(at, &scratch);
    if (rows && lines != nullptr) {
      *lines = scratch.rowLines;
      // Callers index the lines by row number, so the list is made exactly as long as the rows,
      // with 0 for a row whose line is not known.
      lines->resize(rows->size(), 0);
    }
    return rows;
  };
  try {
    if (auto rows = read(address)) return rows;
    const std::string fileName = std::filesystem::path(address).filename().string();
    // An address such as "tables/enemies.csv" is tried again as "enemies.csv". One that is already
    // a bare file name would only repeat the read that has just failed.
    if (fileName.empty() || fileName == address) return std::nullopt;
    return read(fileName);
  } catch (const ConfigError&) {
    return std::nullopt;
  }
}

// The group ids of a drop table; nothing when it cannot be read (it reports itself), so its
// absence is not blamed on every enemy row.
template <typename Row>
std::optional<IdSet> GroupIds(std::string_view address) {
  const std::optional<std::vector<Row>> rows = ReadQuietly<Row>(address);
  if (!rows) return std::nullopt;
  IdSet ids;
  // Rows of one group share an id, and the set keeps it once.
  for (const Row& row : *rows) ids.insert(row.Id());
  return ids;
}

// Carries what every problem of one row has in common. It holds references and views and owns
// nothing, so it must not outlive the report, the address or the row it was made from.
struct RowProblems {
  CsvReport& report;
  std::string_view address;
  int line;
  const std::string& rowId;

  void Add(CsvSeverity severity, std::string_view column, const std::string& message) const {
    report.problems.push_back(CsvProblem{severity, std::string(address), line,
                                         HeaderColumnOf(address, column),
                                         fmt::format("row \"{0}\": {1}", rowId, message)});
  }
  void Error(std::string_view column, const std::string& message) const {
    Add(CsvSeverity::Error, column, message);
  }
};

// Ties two column names to their getters, so a new range is checked by adding one entry to the
// list below.
struct MinMaxPair {
  std::string_view min;
  std::string_view max;
  float (EnemyConfigEntry::*minValue)() const;
  float (EnemyConfigEntry::*maxValue)() const;
};

// Each pair the behaviours draw a number from (a wander radius is drawn between minWanderRadius and
// wanderRadius).
constexpr MinMaxPair kMinMaxPairs[] = {
    {"minWanderSpeed", "maxWanderSpeed", &EnemyConfigEntry::MinWanderSpeed,
     &EnemyConfigEntry::MaxWanderSpeed},
    {"minWanderRadius", "wanderRadius", &EnemyConfigEntry::MinWanderRadius, &EnemyConfigEntry::WanderRadius},
    {"minWanderTimer", "maxWanderTimer", &EnemyConfigEntry::MinWanderTimer,
     &EnemyConfigEntry::MaxWanderTimer},
    {"minChaseRadius", "maxChaseRadius", &EnemyConfigEntry::MinChaseRadius,
     &EnemyConfigEntry::MaxChaseRadius},
    {"minChaseSpeed", "maxChaseSpeed", &EnemyConfigEntry::MinChaseSpeed, &EnemyConfigEntry::MaxChaseSpeed},
    {"minLeashSpeed", "maxLeashSpeed", &EnemyConfigEntry::MinLeashSpeed, &EnemyConfigEntry::MaxLeashSpeed},
    {"minFleeSpeed", "maxFleeSpeed", &EnemyConfigEntry::MinFleeSpeed, &EnemyConfigEntry::MaxFleeSpeed},
};

// The ranged behaviour's own rule for taking part: only such a row throws shells.
bool Throws(const EnemyConfigEntry& row) {
  // These conditions repeat those of RangedBehaviour::TryAddBehaviour and have to change together
  // with them, or the check will disagree with the game about which rows throw.
  return row.RangedSpeed() > 0.0f && row.RangedDamage() > 0.0f && row.RangedThrowRadius() > 0.0f &&
         row.RangedRadius() > 0.0f && row.RangedLandDelay() > 0.0f && row.RangedAoeRadius() > 0.0f;
}

// An absent set means the drop table could not be read, while an empty one means it has no groups;
// CheckDropGroup passes over the first but reports every name against the second.
struct DropGroups {
  std::string_view resourcesAddress;
  std::string_view itemsAddress;
  std::optional<IdSet> resources;
  std::optional<IdSet> items;
};

void CheckAddresses(const RowProblems& problems, const EnemyConfigEntry& row, const PrefabLookup& isPrefab) {
  // Without a lookup no address can be judged, so both prefab columns go unchecked.
  if (!isPrefab) return;
  if (!isPrefab(row.PrefabAddress())) {
    problems.Error("prefabAddress", fmt::format("prefabAddress \"{0}\" is no prefab the game has, so the "
                                                "enemy never appears",
                                                row.PrefabAddress()));
  }
  // An empty shell address matters only for a row that throws. One that is filled in is looked up
  // below even if the row never throws.
  if (row.RangedPrefabAddress().empty()) {
    if (Throws(row)) {
      problems.Error("rangedPrefabAddress", "rangedPrefabAddress is empty, but the row throws shells");
    }
    return;
  }
  if (!isPrefab(row.RangedPrefabAddress())) {
    problems.Error("rangedPrefabAddress",
                   fmt::format("rangedPrefabAddress \"{0}\" is no prefab the game has, "
                               "so no shell flies",
                               row.RangedPrefabAddress()));
  }
}

void CheckDropGroup(const RowProblems& problems, std::string_view column, const std::string& group,
                    const std::optional<IdSet>& groups, std::string_view tableAddress) {
  // An empty name means the enemy has no such drops, and an unreadable table cannot show that a
  // name is wrong; neither is an error.
  if (group.empty() || !groups || groups->contains(group)) return;
  problems.Error(
      column, fmt::format("{0} \"{1}\" is no drop group of {2}, so the enemy drops nothing from it", column,
                          group, tableAddress));
}

void CheckNumbers(const RowProblems& problems, const EnemyConfigEntry& row) {
  // Written as a negation so that a NaN, which fails every comparison, is reported along with zero
  // and negative values.
  if (!(row.MaxHealth() > 0.0f)) {
    problems.Error("maxHealth", fmt::format("maxHealth is {0}; an enemy needs more than 0", row.MaxHealth()));
  }
  for (const MinMaxPair& pair : kMinMaxPairs) {
    const float min = (row.*pair.minValue)();
    const float max = (row.*pair.maxValue)();
    // Equal ends are a valid range. A minWanderRadius of 5 with a wanderRadius of 3 is reported
    // under minWanderRadius, the first column of its pair.
    if (min <= max) continue;
    problems.Error(pair.min, fmt::format("{0} {1} is above {2} {3}", pair.min, min, pair.max, max));
  }
  // Equal radii pass; only an end radius smaller than the start radius is an error.
  if (row.FleeEndRadius() < row.FleeStartRadius()) {
    problems.Error("fleeEndRadius", fmt::format("fleeEndRadius {0} is below fleeStartRadius {1}",
                                                row.FleeEndRadius(), row.FleeStartRadius()));
  }
}

void CheckEnemyRows(std::string_view address, CsvReport& report, const PrefabLookup& isPrefab,
                    const DropGroups& drops) {
  std::vector<int> lines;
  const std::optional<std::vector<EnemyConfigEntry>> rows = ReadQuietly<EnemyConfigEntry>(address, &lines);
  // The table's own check has already run on this report and says why the rows cannot be read.
  if (!rows) return;
  for (size_t i = 0; i < rows->size(); ++i) {
    const EnemyConfigEntry& row = (*rows)[i];
    const RowProblems problems{report, address, lines[i], row.Id()};
    // The remaining checks still run on a row with an unknown combat type, so all its problems
    // show up in one pass.
    if (!row.TryCombatType()) {
      problems.Error(
          "enemyCombatType",
          fmt::format("enemyCombatType \"{0}\" is neither Foot nor Horde, so the enemy is left out",
                      row.EnemyCombatTypeName()));
    }
    CheckAddresses(problems, row, isPrefab);
    CheckDropGroup(problems, "resourcesToDrop", row.ResourcesToDrop(), drops.resources,
                   drops.resourcesAddress);
    CheckDropGroup(problems, "itemsToDrop", row.ItemsToDrop(), drops.items, drops.itemsAddress);
    CheckNumbers(problems, row);
  }
}

// Joins the item drops to the item table to find stacks of items that apply at pick-up. It needs
// both tables and says nothing if either cannot be read. The finding is a warning, placed on the
// drop row's amount column.
void CheckInstantStacks(std::string_view address, std::string_view itemsAddress, CsvReport& report) {
  std::vector<int> lines;
  const std::optional<std::vector<ItemDropConfigEntry>> rows =
      ReadQuietly<ItemDropConfigEntry>(address, &lines);
  const std::optional<std::vector<ItemConfigEntry>> items = ReadQuietly<ItemConfigEntry>(itemsAddress);
  if (!rows || !items) return;
  IdSet instant;
  for (const ItemConfigEntry& item : *items) {
    if (item.InstantApply()) instant.insert(item.Id());
  }
  for (size_t i = 0; i < rows->size(); ++i) {
    const ItemDropConfigEntry& row = (*rows)[i];
    // A single item is fully used at pick-up, so only larger amounts count: an amount of 5 is
    // reported with 4 left waiting.
    if (row.Amount() <= 1 || !instant.contains(row.ItemId())) continue;
    report.problems.push_back(CsvProblem{
        CsvSeverity::Warning, std::string(address), lines[i], HeaderColumnOf(address, "amount"),
        fmt::format(
            "drop group \"{0}\": amount {1} of \"{2}\", which applies at pick-up: one is applied, the "
            "other {3} wait in the inventory",
            row.Id(), row.Amount(), row.ItemId(), row.Amount() - 1)});
  }
}

}  // namespace

void AddEnemiesConfigChecks(ConfigCheckRegistry& registry, PrefabLookup isPrefab,
                            const EnemiesConfigAddresses& addresses) {
  // A throwaway registry is used to obtain the standard check for a table of enemy rows. The
  // lambda below keeps that check by value, so it outlives this registry.
  ConfigCheckRegistry scratch;
  scratch.AddConfigTable<EnemyConfigEntry>("");
  registry.Add(addresses.enemies, [table = scratch.Entries().front().check, isPrefab,
                                   resourceDrops = addresses.resourceDrops, itemDrops = addresses.itemDrops](
                                      std::string_view address, CsvReport& report) {
    // Runs ahead of the row checks, so the reader's own findings come first in the report.
    table(address, report);
    // The groups are read on each run rather than at registration, so the check sees the drop
    // tables as they are at that moment.
    const DropGroups drops{resourceDrops, itemDrops, GroupIds<ResourceDropConfigEntry>(resourceDrops),
                           GroupIds<ItemDropConfigEntry>(itemDrops)};
    CheckEnemyRows(address, report, isPrefab, drops);
  });
  // Attached to the item drops' address, not the items', because the reported lines and columns
  // belong to the drop table.
  registry.Extend(addresses.itemDrops,
                  [items = addresses.items](std::string_view address, CsvReport& report) {
                    CheckInstantStacks(address, items, report);
                  });
}

}  // namespace burrow
