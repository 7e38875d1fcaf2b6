/*
 * Puts one entry for the spawner table into the registry: the standard table check runs first, and
 * its errors end the run there. Otherwise both tables are read again with their own problems
 * discarded, and each spawner row is held against the enemy ids and the limits on its numbers.
 * What is found goes into the caller's report as errors that carry the row's line and column.
 */
#include "game/spawners/spawners_config_checks.hpp"

#include <filesystem>
#include <optional>
#include <set>
#include <string_view>
#include <vector>

#include <fmt/format.h>

#include "game/config/csv_serializer.hpp"
#include "game/enemies/enemy_config_entry.hpp"
#include "game/spawners/enemy_spawner_config_entry.hpp"

namespace burrow {
namespace {

// Rows read on a report of their own: the table's own check has reported what the reader finds.
template <typename T>
std::optional<std::vector<T>> ReadQuietly(std::string_view address, std::vector<int>* lines = nullptr) {
  CsvReport scratch;
  std::optional<std::vector<T>> rows;
  try {
    rows = CsvSerializer::Deserialize<T>(address, &scratch);
  } catch (const ConfigError&) {
    // A config error thrown by the reader becomes nullopt, which CheckSpawnerRows takes as no
    // table to work with.
    return std::nullopt;
  }
  if (rows && lines != nullptr) {
    *lines = scratch.rowLines;
    // Pads with 0 or trims, so that lines[i] exists for each row even when the reader noted fewer
    // line numbers; CheckSpawnerRows indexes both lists with the same i.
    lines->resize(rows->size(), 0);
  }
  return rows;
}

// Ties one row to its place in the report, so a check passes just a column and a message. It holds
// references and a view, so it must not outlive the row or the report.
struct RowProblems {
  CsvReport& report;
  std::string_view address;
  int line;
  const EnemySpawnerConfigEntry& row;

  void Error(std::string_view column, const std::string& message) const {
    report.problems.push_back(CsvProblem{CsvSeverity::Error, std::string(address), line,
                                         HeaderColumnOf(address, column),
                                         fmt::format("row \"{0}\": {1}", row.Id(), message)});
  }
};

void CheckSpawnerRows(std::string_view address, std::string_view enemiesAddress, CsvReport& report) {
  std::vector<int> lines;
  const std::optional<std::vector<EnemySpawnerConfigEntry>> rows =
      ReadQuietly<EnemySpawnerConfigEntry>(address, &lines);
  if (!rows) return;
  // Without an enemy table there is nothing to hold the ids against (that table reports itself).
  std::optional<std::set<std::string, std::less<>>> enemyIds;
  if (const auto enemies = ReadQuietly<EnemyConfigEntry>(enemiesAddress)) {
    // Set only once the enemy table was read: without it the id check is skipped, while a table
    // read with no rows leaves an empty set and each spawner's id is reported.
    enemyIds.emplace();
    for (const EnemyConfigEntry& enemy : *enemies) enemyIds->insert(enemy.Id());
  }
  for (size_t i = 0; i < rows->size(); ++i) {
    const EnemySpawnerConfigEntry& row = (*rows)[i];
    const RowProblems problems{report, address, lines[i], row};
    if (enemyIds && !enemyIds->contains(row.EnemyId())) {
      problems.Error("enemyId",
                     fmt::format("enemyId \"{0}\" is not a row of {1}, so the spawner spawns nothing",
                                 row.EnemyId(), enemiesAddress));
    }
    if (row.TotalEnemiesToSpawn() <= 0) {
      problems.Error(
          "totalEnemiesToSpawn",
          fmt::format("totalEnemiesToSpawn is {0}; a spawner needs at least 1", row.TotalEnemiesToSpawn()));
    }
    if (row.RespawnGroupSize() <= 0) {
      problems.Error("respawnGroupSize", fmt::format("respawnGroupSize is {0}; the game spawns groups of 1",
                                                     row.RespawnGroupSize()));
    }
    // Either bound at 0 or below makes kills permanent: then the pair is not a range.
    if (!row.KillsArePermanent() && row.MinRespawnTime() > row.MaxRespawnTime()) {
      // Equal bounds pass: 10 and 10 is accepted, 30 and 10 is reported.
      problems.Error("minRespawnTime", fmt::format("minRespawnTime {0} is above maxRespawnTime {1}",
                                                   row.MinRespawnTime(), row.MaxRespawnTime()));
    }
  }
}

}  // namespace

void AddSpawnersConfigChecks(ConfigCheckRegistry& registry, const SpawnersConfigAddresses& addresses) {
  // Serves only to build the standard table check, which is copied into the lambda below because
  // this registry ends with the call. The addresses are copied too, since the default argument is
  // a temporary.
  ConfigCheckRegistry scratch;
  scratch.AddConfigTable<EnemySpawnerConfigEntry>(addresses.spawners);
  registry.Add(addresses.spawners,
               [table = scratch.Entries().front().check, spawners = addresses.spawners,
                enemies = addresses.enemies](std::string_view resolved, CsvReport& report) {
                 table(resolved, report);
                 if (report.HasErrors()) return;
                 // A check of the config folder itself finds tables by file name: the enemy table too.
                 const std::string enemiesResolved =
                     resolved == spawners ? enemies : std::filesystem::path(enemies).filename().string();
                 // With the default addresses, "config/spawners.csv" is paired with
                 // "config/enemies.csv"; any other resolved name is paired with plain
                 // "enemies.csv".
                 CheckSpawnerRows(resolved, enemiesResolved, report);
               });
}

}  // namespace burrow
