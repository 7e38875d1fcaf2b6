/*
 * Cross-checks the level's objects against four config tables. AddWorldLevelChecks hooks one check
 * onto each table's address; when it runs, it loads the level afresh, reads the table through
 * ReadQuietly and walks the placed objects. Gates and farms go through CheckPlacedRows, which
 * compares in both directions, while CheckFilters and CheckLocks go from object to table. A table
 * that cannot be read ends its check without a word, since comparing with no rows would blame
 * every object.
 */
#include "game/world_checks/world_level_checks.hpp"

#include <set>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "game/config/csv_serializer.hpp"
#include "game/economy/progress_level_entry.hpp"
#include "game/economy/upgrade_config_entry.hpp"
#include "game/farms/farm_building_config_entry.hpp"
#include "game/gates/gate_config_entry.hpp"
#include "game/world_checks/level_objects.hpp"

namespace burrow {
namespace {

constexpr std::string_view kGatePrefab = "World/Gate";
constexpr std::string_view kGateComponent = "GateController";
constexpr std::string_view kFarmPrefab = "World/GooFarm";
constexpr std::string_view kFarmComponent = "FarmBuildingController";
constexpr std::string_view kBuildingComponent = "UpgradeBuildingController";
constexpr std::string_view kBuildingPrefabs[] = {"World/Forge", "World/Den", "World/HarpoonWorks"};
constexpr std::string_view kLockPrefab = "Level/LevelLockController";
constexpr std::string_view kLockComponent = "LevelLockController";
// What a lock waits for when the level does not say.
constexpr long long kDefaultLevelToUnlock = 1;

// Two lists in step: lines[i] is the table line that rows[i] came from, so a warning about a row
// can point at it.
template <typename T>
struct Rows {
  std::vector<T> rows;
  std::vector<int> lines;
};

// The rows at `address` as the check resolves addresses (the address below the root, else the file
// name in the root itself); nothing when neither can be read, which the table's own entry reports.
template <typename T>
std::optional<Rows<T>> ReadQuietly(std::string_view address) {
  const auto read = [](std::string_view at) -> std::optional<Rows<T>> {
    // Problems met while reading land in this scratch report and are dropped; just its row lines
    // are kept.
    CsvReport scratch;
    scratch.logged = false;
    auto rows = CsvSerializer::Deserialize<T>(at, &scratch);
    if (!rows) return std::nullopt;
    return Rows<T>{std::move(*rows), std::move(scratch.rowLines)};
  };
  try {
    if (auto rows = read(address)) return rows;
    // For "config/gates.csv" the second try is "gates.csv". An address that is already a bare file
    // name is not tried again.
    const std::string fileName = std::filesystem::path(address).filename().string();
    if (fileName.empty() || fileName == address) return std::nullopt;
    return read(fileName);
  } catch (const ConfigError&) {
    // A ConfigError counts the same as an unreadable table, so it does not escape into the check
    // that asked.
    return std::nullopt;
  }
}

// Gates and farms share their rule: the scene id names a row, each row is placed.
struct PlacedKind {
  // The texts are pieces of a message: `what` and `consequence` join as "so the gate stays shut".
  std::string_view what;  // "gate", "farm"
  std::string_view prefab;
  std::string_view component;
  std::string_view consequence;  // what a placed object without its row does
};

template <typename T>
void CheckPlacedRows(const LevelObjects& level, const PlacedKind& kind, std::string_view address,
                     CsvReport& report) {
  const std::optional<Rows<T>> table = ReadQuietly<T>(address);
  if (!table) return;
  std::set<std::string, std::less<>> rowIds;
  for (const T& row : table->rows) rowIds.insert(row.Id());
  // Ids found in the level, gathered in the first loop and used by the second to find rows that no
  // object claims. Several objects may share an id without a report.
  std::set<std::string, std::less<>> placed;
  for (const LevelObjects::Placed& at : level.All()) {
    if (!LevelObjects::Has(*at.object, kind.prefab, kind.component)) continue;
    std::string field = "name";
    // The id comes from the object itself unless its _idComponent names another by path. `field`
    // follows that choice, so the message names the value to edit: the object's name, the
    // _idComponent reference, or the custom _id.
    const LevelObjects::Placed* holder = &at;
    if (const auto idObject = level.Text(at, kind.component, "_idComponent", report)) {
      holder = level.Find(*idObject);
      field = fmt::format("{0}._idComponent", kind.component);
      if (holder == nullptr) {
        level.Report(report, CsvSeverity::Error,
                     fmt::format("object \"{0}\", field {1}: no object \"{2}\" in the level, so the {3} {4}",
                                 at.path, field, *idObject, kind.what, kind.consequence));
        // With no holder there is no id to record, so the row this object was meant for can also
        // be warned about below as unused.
        continue;
      }
    }
    const std::string id = level.IdOf(*holder, report);
    if (LevelObjects::UsesCustomId(*holder->object)) field = "IdComponent._id";
    // Recorded before the row test; an id without a row does no harm in the set, because the
    // second loop looks up row ids only.
    placed.insert(id);
    if (rowIds.contains(id)) continue;
    level.Report(report, CsvSeverity::Error,
                 fmt::format("object \"{0}\", field {1}: {2} \"{3}\" is not a row of {4}, so the {2} {5}",
                             at.path, field, kind.what, id, address, kind.consequence));
  }
  const int idColumn = HeaderColumnOf(address, "id");
  for (size_t i = 0; i < table->rows.size(); ++i) {
    const std::string& id = table->rows[i].Id();
    // A row with an empty id is passed over, as there is no name to look for among the placed
    // objects.
    if (id.empty() || placed.contains(id)) continue;
    // Written straight into the report, because level.Report would name the level file and this
    // problem belongs to the table's own line and column. The line is 0 when none was recorded for
    // the row.
    report.problems.push_back(CsvProblem{
        CsvSeverity::Warning, std::string(address), i < table->lines.size() ? table->lines[i] : 0, idColumn,
        fmt::format("{0} \"{1}\": no object of {2} is this {0}, so the row is never used", kind.what, id,
                    level.File().string())});
  }
}

bool IsBuildingPrefab(std::string_view prefab) {
  for (std::string_view building : kBuildingPrefabs) {
    if (prefab == building) return true;
  }
  return false;
}

void CheckFilters(const LevelObjects& level, const PrefabUpgradeFilter& prefabFilter,
                  std::string_view address, CsvReport& report) {
  const std::optional<Rows<UpgradeConfigEntry>> table = ReadQuietly<UpgradeConfigEntry>(address);
  if (!table) return;
  for (const LevelObjects::Placed& at : level.All()) {
    std::string_view component;
    if (IsBuildingPrefab(at.object->prefab) || LevelObjects::Has(*at.object, "", kBuildingComponent)) {
      component = kBuildingComponent;
    } else if (LevelObjects::Has(*at.object, kFarmPrefab, kFarmComponent)) {
      component = kFarmComponent;
    } else {
      continue;
    }
    // The level's own value wins over the prefab's. One of the wrong kind is reported here and
    // then counts as unset, so the prefab's filter is checked in its place.
    std::optional<std::string> filter = level.Text(at, component, "_upgradeFilter", report);
    std::string origin = fmt::format("field {0}._upgradeFilter", component);
    // prefabFilter may be an empty std::function, and calling one throws, so it is tested before
    // use.
    if (!filter && prefabFilter && !at.object->prefab.empty()) {
      filter = prefabFilter(at.object->prefab);
      origin = fmt::format("{0}._upgradeFilter of prefab \"{1}\"", component, at.object->prefab);
    }
    // Without any filter the window lists every upgrade, which is what an empty one asks for.
    if (!filter) continue;
    bool selects = false;
    // A filter selects by prefix: "forge" would match a row whose filter is "forge_speed", but
    // "forge_speed" would not match a row with just "forge". An empty filter matches every row, so
    // it fails only when the table has none.
    for (const UpgradeConfigEntry& row : table->rows)
      selects = selects || row.UpgradeFilter().starts_with(*filter);
    if (selects) continue;
    level.Report(report, CsvSeverity::Error,
                 fmt::format("object \"{0}\", {1}: \"{2}\" selects no upgrade of {3}, so its window is empty",
                             at.path, origin, *filter, address));
  }
}

void CheckLocks(const LevelObjects& level, std::string_view address, CsvReport& report) {
  const std::optional<Rows<ProgressLevelEntry>> table = ReadQuietly<ProgressLevelEntry>(address);
  if (!table) return;
  std::set<std::string, std::less<>> levels;
  // Row ids are text, so the wanted level is turned into text to compare: 3 matches a row "3" but
  // not one written "03".
  for (const ProgressLevelEntry& row : table->rows) levels.insert(row.Id());
  for (const LevelObjects::Placed& at : level.All()) {
    if (!LevelObjects::Has(*at.object, kLockPrefab, kLockComponent)) continue;
    const std::optional<long long> wanted = level.Whole(at, kLockComponent, "_levelToUnlock", report);
    // A missing value is checked as level 1. So is one of the wrong kind, which Whole has already
    // reported, and a table without a row "1" then adds a second error for the same lock.
    const long long value = wanted.value_or(kDefaultLevelToUnlock);
    if (levels.contains(std::to_string(value))) continue;
    level.Report(
        report, CsvSeverity::Error,
        fmt::format("object \"{0}\", field {1}._levelToUnlock: level {2} is not a row of {3}, so the "
                    "lock never opens",
                    at.path, kLockComponent, value, address));
  }
}

}  // namespace

// Nothing is read at registration. Each callback holds its own copy of the path and opens the
// level when it runs, so it sees the file as it is then, and the caller's arguments need not
// outlive this call.
void AddWorldLevelChecks(ConfigCheckRegistry& registry, std::filesystem::path levelFile,
                         PrefabUpgradeFilter prefabFilter, const WorldLevelCheckAddresses& addresses) {
  // The gates' entry alone says the level cannot be read, so a broken file is one line.
  registry.Extend(addresses.gates, [levelFile](std::string_view address, CsvReport& report) {
    const LevelObjects level(levelFile);
    if (!level.Ok()) {
      level.Report(report, CsvSeverity::Error, level.Problem());
      return;
    }
    CheckPlacedRows<GateConfigEntry>(level, PlacedKind{"gate", kGatePrefab, kGateComponent, "stays shut"},
                                     address, report);
  });
  registry.Extend(addresses.farms, [levelFile](std::string_view address, CsvReport& report) {
    const LevelObjects level(levelFile);
    // Silent on purpose: the gates' callback reports an unreadable level, and the upgrades and
    // progress callbacks skip it in the same way.
    if (!level.Ok()) return;
    CheckPlacedRows<FarmBuildingConfigEntry>(
        level, PlacedKind{"farm", kFarmPrefab, kFarmComponent, "never works"}, address, report);
  });
  // The filter function is moved because no other callback needs it, while levelFile is copied
  // since the progress callback below still uses it.
  registry.Extend(addresses.upgrades, [levelFile, prefabFilter = std::move(prefabFilter)](
                                          std::string_view address, CsvReport& report) {
    const LevelObjects level(levelFile);
    if (level.Ok()) CheckFilters(level, prefabFilter, address, report);
  });
  registry.Extend(addresses.progress, [levelFile](std::string_view address, CsvReport& report) {
    const LevelObjects level(levelFile);
    if (level.Ok()) CheckLocks(level, address, report);
  });
}

}  // namespace burrow
