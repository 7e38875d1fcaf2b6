/*
 * Checks the quest tables against each other and against the enemy, item, resource, spawner and
 * drop tables, adding what it finds to the report of the table being checked.
 * AddQuestsConfigChecks registers the callbacks; each one reads its own rows again, together with
 * the tables they refer to, and walks them row by row. A referenced table that cannot be read is
 * left as nullopt, and the checks that need it are skipped, so one unreadable file does not
 * produce a false problem for each row that refers to it.
 */
#include "game/quests/quests_config_checks.hpp"

#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string_view>
#include <vector>

#include <fmt/format.h>

#include "game/config/config_error.hpp"
#include "game/config/csv_serializer.hpp"
#include "game/economy/item_config_entry.hpp"
#include "game/economy/resource_entry_config.hpp"
#include "game/enemies/enemy_config_entry.hpp"
#include "game/loot/item_drop_config_entry.hpp"
#include "game/loot/resource_drop_config_entry.hpp"
#include "game/quests/quest_config_entry.hpp"
#include "game/quests/quest_requirement_config_entry.hpp"
#include "game/spawners/enemy_spawner_config_entry.hpp"

namespace burrow {
namespace {

using IdSet = std::set<std::string, std::less<>>;

// The rows at `address` as the check resolves addresses (the address below the root, else the file
// name in the root itself); nothing when neither can be read. The table's own entry reports what
// the reader finds.
template <typename T>
std::optional<std::vector<T>> ReadQuietly(std::string_view address, CsvReport& scratch) {
  // The scratch report only collects row lines for the caller; its problems are not passed on, as
  // the table's own entry already reports them.
  scratch.logged = false;
  try {
    if (auto rows = CsvSerializer::Deserialize<T>(address, &scratch)) return rows;
    const std::string fileName = std::filesystem::path(address).filename().string();
    // "config/quests.csv" is tried again as "quests.csv". An address with no directory part would
    // only repeat the first read, so it stops here.
    if (fileName.empty() || fileName == address) return std::nullopt;
    // Starts from an empty report, so that nothing recorded by the first attempt mixes with the
    // row lines of the second.
    scratch = CsvReport{};
    scratch.logged = false;
    return CsvSerializer::Deserialize<T>(fileName, &scratch);
  } catch (const ConfigError&) {
    // A table that throws counts as unreadable, the same as one that gives no rows.
    return std::nullopt;
  }
}

// Gathers one column of a table as a set, so duplicates collapse. Nullopt means the table could
// not be read, while an empty set means it was read and has no rows; callers skip their check for
// the first and report missing ids for the second.
template <typename T, typename Key>
std::optional<IdSet> ValuesOf(std::string_view address, Key key) {
  CsvReport scratch;
  auto rows = ReadQuietly<T>(address, scratch);
  if (!rows) return std::nullopt;
  IdSet values;
  for (const T& row : *rows) values.insert(std::string(key(row)));
  return values;
}

template <typename T>
std::optional<IdSet> IdsOf(std::string_view address) {
  return ValuesOf<T>(address, [](const T& row) -> const std::string& { return row.Id(); });
}

void Problem(CsvReport& report, CsvSeverity severity, std::string_view address, int line,
             std::string_view column, std::string message) {
  report.problems.push_back(
      CsvProblem{severity, std::string(address), line, HeaderColumnOf(address, column), std::move(message)});
}

// The reader's row lines run parallel to the rows; 0 stands for a row with no recorded line.
int LineOf(const CsvReport& rowsReport, size_t index) {
  return index < rowsReport.rowLines.size() ? rowsReport.rowLines[index] : 0;
}

// The tables a quest row is checked against. Each is nullopt when unreadable, and every use has to
// test for that first.
struct Tables {
  std::optional<std::vector<QuestRequirementConfigEntry>> requirements;
  std::optional<IdSet> enemies, items, resources, spawnedEnemies, droppedResources, droppedItems;
};

// One scratch report is enough, since only the contents of these tables matter here and not their
// line numbers.
Tables ReadTables(const QuestsConfigAddresses& addresses) {
  Tables tables;
  CsvReport scratch;
  tables.requirements = ReadQuietly<QuestRequirementConfigEntry>(addresses.requirements, scratch);
  tables.enemies = IdsOf<EnemyConfigEntry>(addresses.enemies);
  tables.items = IdsOf<ItemConfigEntry>(addresses.items);
  tables.resources = IdsOf<ResourceEntryConfig>(addresses.resources);
  tables.spawnedEnemies = ValuesOf<EnemySpawnerConfigEntry>(
      addresses.spawners,
      [](const EnemySpawnerConfigEntry& row) -> const std::string& { return row.EnemyId(); });
  tables.droppedResources = ValuesOf<ResourceDropConfigEntry>(
      addresses.resourceDrops,
      [](const ResourceDropConfigEntry& row) -> const std::string& { return row.ResourceType(); });
  tables.droppedItems = ValuesOf<ItemDropConfigEntry>(
      addresses.itemDrops, [](const ItemDropConfigEntry& row) -> const std::string& { return row.ItemId(); });
  return tables;
}

// The requirement column a quest type reads, the table that column names, and what supplies it.
struct Kind {
  std::string_view column;
  std::string_view tableName;
  // These point into the Tables passed to KindOf, which must outlive the Kind. The optional behind
  // each pointer may itself be empty.
  const std::optional<IdSet>* known;
  const std::optional<IdSet>* supplied;
  std::string_view supplier;
};

Kind KindOf(QuestType type, const Tables& tables) {
  switch (type) {
    case QuestType::Elimination:
      return {"requiredEnemyType", "enemies", &tables.enemies, &tables.spawnedEnemies,
              "no spawner spawns it"};
    case QuestType::ResourceCollection:
      return {"requiredResourceType", "resources", &tables.resources, &tables.droppedResources,
              "no resource drop gives it"};
    // Item quests leave the switch for the return below, which also gives the function a result
    // for a value outside the enum.
    case QuestType::ItemCollection:
      break;
  }
  return {"requiredItemType", "items", &tables.items, &tables.droppedItems,
          "no item drop or quest reward gives it"};
}

// The column has to be one of the names KindOf gives; a name other than the enemy or resource
// column reads the item column.
const std::string& ColumnValue(const QuestRequirementConfigEntry& row, std::string_view column) {
  if (column == "requiredEnemyType") return row.RequiredEnemyType();
  if (column == "requiredResourceType") return row.RequiredResourceType();
  return row.RequiredItemType();
}

// Tests one quest's requirement in three steps: the column its type reads is filled, the id there
// exists, and something supplies that id. The first two stop at a failure, because the later tests
// would only repeat the same mistake in other words. For example, an Elimination quest whose row
// fills only requiredItemType gets the first error and nothing more.
void CheckRequirementOfQuest(const QuestConfigEntry& quest, QuestType type,
                             const QuestRequirementConfigEntry& row, const Tables& tables,
                             const IdSet& rewards, std::string_view address, int line, CsvReport& report) {
  const Kind kind = KindOf(type, tables);
  const std::string& entity = ColumnValue(row, kind.column);
  if (entity.empty()) {
    Problem(
        report, CsvSeverity::Error, address, line, "parameters",
        fmt::format(
            "quest \"{0}\": requirement \"{1}\" has no {2}, which a {3} quest counts; it never progresses",
            quest.Id(), row.Id(), kind.column, quest.QuestTypeName()));
    return;
  }
  // The first test is for whether the table was read at all; the second looks for the id in it.
  if (*kind.known && !(*kind.known)->contains(entity)) {
    Problem(report, CsvSeverity::Error, address, line, "parameters",
            fmt::format(
                "quest \"{0}\": requirement \"{1}\" counts {2} \"{3}\", which the {4} table does not have",
                quest.Id(), row.Id(), kind.column, entity, kind.tableName));
    return;
  }
  // A quest reward can supply an item but not a kill or a resource, so rewards count for item
  // quests alone.
  const bool rewarded = type == QuestType::ItemCollection && rewards.contains(entity);
  // Only a warning, unlike the errors above: the id is known, but none of the sources looked at
  // here supplies it.
  if (*kind.supplied && !(*kind.supplied)->contains(entity) && !rewarded) {
    Problem(report, CsvSeverity::Warning, address, line, "parameters",
            fmt::format("quest \"{0}\" counts \"{1}\", but {2}: it cannot be completed", quest.Id(), entity,
                        kind.supplier));
  }
}

// Walks each quest's prerequisites; a walk that comes back to a quest already on it is a cycle.
bool InCycle(const std::map<std::string, std::string, std::less<>>& prerequisites, const std::string& start) {
  std::string current = start;
  // The step limit ends walks that enter a loop not containing the start. With A waiting on B, B
  // on A and C on A, the walk from A returns to A on its second step and gives true. The walk from
  // C circles between A and B until the limit and gives false, so the error lands on A and B, the
  // members of the loop. A loop through the start has at most as many quests as the map has
  // entries, so the limit cannot cut it short.
  for (size_t steps = 0; steps <= prerequisites.size(); ++steps) {
    const auto next = prerequisites.find(current);
    // The chain ends at a quest without a prerequisite or at an id that is not in the table.
    if (next == prerequisites.end() || next->second.empty()) return false;
    if (next->second == start) return true;
    current = next->second;
  }
  return false;
}

// Checks that the positive mission ids are unique and run from 1 without a gap. Zero and negative
// ids are left out of both tests.
void CheckMissionIds(const std::vector<QuestConfigEntry>& rows, const CsvReport& rowsReport,
                     std::string_view address, CsvReport& report) {
  std::map<int32_t, std::string> seen;
  for (size_t i = 0; i < rows.size(); ++i) {
    const int32_t mission = rows[i].PomrikMissionId();
    if (mission <= 0) continue;
    // The first quest with an id keeps it and later ones are reported against it. They are not
    // added again, so a duplicate does not disturb the gap test below.
    if (const auto found = seen.find(mission); found != seen.end()) {
      Problem(report, CsvSeverity::Error, address, LineOf(rowsReport, i), "pomrikMissionId",
              fmt::format("quest \"{0}\": pomrikMissionId {1} is quest \"{2}\"'s already", rows[i].Id(),
                          mission, found->second));
      continue;
    }
    seen.emplace(mission, rows[i].Id());
  }
  int32_t expected = 1;
  // The map iterates in ascending order, so comparing with a counter finds the first gap. Ids 1, 2
  // and 4 stop at 4 with 3 expected, and the message names 3 as skipped.
  for (const auto& [mission, quest] : seen) {
    if (mission != expected) {
      Problem(report, CsvSeverity::Error, address, 0, "pomrikMissionId",
              fmt::format(
                  "pomrikMissionIds skip {0}: quest \"{1}\" has {2}; missions must run 1..N without a gap",
                  expected, quest, mission));
      // After one gap every higher id would mismatch too, so only the first is reported.
      return;
    }
    ++expected;
  }
}

// Checks each quest row on its own and against the other tables, then the mission ids of the whole
// table. The checks within a row are mostly independent, so one row can yield several problems.
void CheckQuestRows(const QuestsConfigAddresses& addresses, std::string_view address, CsvReport& report) {
  CsvReport rowsReport;
  const auto rows = ReadQuietly<QuestConfigEntry>(address, rowsReport);
  if (!rows) return;
  const Tables tables = ReadTables(addresses);
  IdSet quests, rewards;
  std::map<std::string, std::string, std::less<>> prerequisites;
  // Ids, rewards and prerequisites are gathered from all rows before any row is checked, because a
  // row may refer to a quest further down the table.
  for (const QuestConfigEntry& row : *rows) {
    quests.insert(row.Id());
    if (!row.RewardItemId().empty()) rewards.insert(row.RewardItemId());
    // With a repeated quest id, emplace keeps the first row's prerequisite.
    prerequisites.emplace(row.Id(), row.QuestIdPrerequisite());
  }
  for (size_t i = 0; i < rows->size(); ++i) {
    const QuestConfigEntry& row = (*rows)[i];
    const int line = LineOf(rowsReport, i);
    const std::optional<QuestType> type = row.TryQuestType();
    if (!type) {
      Problem(report, CsvSeverity::Error, address, line, "questType",
              fmt::format("quest \"{0}\": questType \"{1}\" is none of Elimination, ResourceCollection, "
                          "ItemCollection; it never progresses",
                          row.Id(), row.QuestTypeName()));
    }
    // Stays null both when the requirements table is unreadable and when the row is missing; only
    // the second is reported. If several rows share the id, the last one is used.
    const QuestRequirementConfigEntry* requirement = nullptr;
    if (tables.requirements) {
      for (const QuestRequirementConfigEntry& candidate : *tables.requirements) {
        if (candidate.Id() == row.RequirementsId()) requirement = &candidate;
      }
      if (requirement == nullptr) {
        Problem(
            report, CsvSeverity::Error, address, line, "parameters",
            fmt::format("quest \"{0}\": parameters \"{1}\", which the quest requirements table does not have",
                        row.Id(), row.RequirementsId()));
      }
    }
    // Needs both a valid type, which decides the column to read, and a row to read it from. When
    // either is missing, the problem has been dealt with above.
    if (type && requirement != nullptr)
      CheckRequirementOfQuest(row, *type, *requirement, tables, rewards, address, line, report);
    // The cycle test runs only when this test finds nothing: an unknown prerequisite ends the walk
    // at once and could not lead back.
    if (!row.QuestIdPrerequisite().empty() && !quests.contains(row.QuestIdPrerequisite())) {
      Problem(
          report, CsvSeverity::Error, address, line, "questIdPrerequisite",
          fmt::format("quest \"{0}\": questIdPrerequisite \"{1}\", which the quest table does not have; the "
                      "quest is never available",
                      row.Id(), row.QuestIdPrerequisite()));
    } else if (InCycle(prerequisites, row.Id())) {
      Problem(report, CsvSeverity::Error, address, line, "questIdPrerequisite",
              fmt::format("quest \"{0}\": its prerequisites lead back to it; none of them is ever available",
                          row.Id()));
    }
    if (!row.RewardItemId().empty() && tables.items && !tables.items->contains(row.RewardItemId())) {
      Problem(report, CsvSeverity::Error, address, line, "rewardItemId",
              fmt::format("quest \"{0}\": rewardItemId \"{1}\", which the items table does not have",
                          row.Id(), row.RewardItemId()));
    }
    if (row.QuestGiverId().empty()) {
      Problem(report, CsvSeverity::Error, address, line, "questGiverId",
              fmt::format("quest \"{0}\": questGiverId is empty; no quest giver offers it", row.Id()));
    }
    if (row.TargetAmount() < 1) {
      Problem(report, CsvSeverity::Warning, address, line, "targetAmount",
              fmt::format("quest \"{0}\": targetAmount {1} completes the quest as soon as it starts",
                          row.Id(), row.TargetAmount()));
    }
  }
  CheckMissionIds(*rows, rowsReport, address, report);
}

// Checks that each requirement row fills exactly one of its three columns.
void CheckRequirementRows(std::string_view address, CsvReport& report) {
  CsvReport rowsReport;
  const auto rows = ReadQuietly<QuestRequirementConfigEntry>(address, rowsReport);
  if (!rows) return;
  for (size_t i = 0; i < rows->size(); ++i) {
    const QuestRequirementConfigEntry& row = (*rows)[i];
    // A row with both an enemy and an item counts 2 and is reported at its id, as no single column
    // is at fault. A row with none counts 0 and is reported at the first column that could be
    // filled.
    const int filled = int{row.IsEnemy()} + int{row.IsResource()} + int{row.IsItem()};
    if (filled == 1) continue;
    Problem(report, CsvSeverity::Error, address, LineOf(rowsReport, i),
            filled == 0 ? "requiredEnemyType" : "id",
            fmt::format(
                "requirement \"{0}\": {1} of requiredEnemyType, requiredItemType, requiredResourceType are "
                "filled; exactly one must be",
                row.Id(), filled));
  }
}

// Here the address is the spawner table's, so problems land in that table's report, and the quest
// ids come from the configured quest address.
void CheckSpawnerQuests(const QuestsConfigAddresses& addresses, std::string_view address, CsvReport& report) {
  CsvReport rowsReport;
  const auto rows = ReadQuietly<EnemySpawnerConfigEntry>(address, rowsReport);
  const auto quests = IdsOf<QuestConfigEntry>(addresses.quests);
  if (!rows || !quests) return;
  for (size_t i = 0; i < rows->size(); ++i) {
    const EnemySpawnerConfigEntry& row = (*rows)[i];
    // An empty activeQuestId is allowed: the spawner then names no quest.
    if (row.ActiveQuestId().empty() || quests->contains(row.ActiveQuestId())) continue;
    Problem(report, CsvSeverity::Error, address, LineOf(rowsReport, i), "activeQuestId",
            fmt::format("spawner \"{0}\": activeQuestId \"{1}\", which the quest table does not have",
                        row.Id(), row.ActiveQuestId()));
  }
}

}  // namespace

void AddQuestsConfigChecks(ConfigCheckRegistry& registry, const QuestsConfigAddresses& addresses) {
  registry.AddConfigTable<QuestConfigEntry>(addresses.quests);
  // The callbacks keep their own copy of the addresses, since the argument may be a temporary that
  // is gone by the time a check runs.
  registry.Extend(addresses.quests, [addresses](std::string_view address, CsvReport& report) {
    CheckQuestRows(addresses, address, report);
  });
  registry.AddConfigTable<QuestRequirementConfigEntry>(addresses.requirements);
  registry.Extend(addresses.requirements,
                  [](std::string_view address, CsvReport& report) { CheckRequirementRows(address, report); });
  // The spawner table is only extended here and not added, unlike the two quest tables.
  registry.Extend(addresses.spawners, [addresses](std::string_view address, CsvReport& report) {
    CheckSpawnerQuests(addresses, address, report);
  });
}

}  // namespace burrow
