/*
 * Registers two config checks that look for holes which can never open. One looks up each hole's
 * player level in the progress table; the other compares its upgrade level with the highest
 * "UndergroundLevel" stat the upgrade table can give. Both collect the holes from the level files
 * each time they run with readable tables, and report every failing hole as an error with its
 * level file and object path. Tables and levels that cannot be read are passed over without a
 * report from here.
 */
#include "game/underground_attack/underground_attack_level_checks.hpp"

#include <algorithm>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string_view>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/level/level_file.hpp"
#include "game/config/config_table.hpp"
#include "game/config/csv_serializer.hpp"
#include "game/economy/attribute_cache_model.hpp"
#include "game/economy/progress_level_entry.hpp"
#include "game/economy/stat_config_entry.hpp"
#include "game/economy/upgrade_config_entry.hpp"
#include "game/underground_attack/underground_attack_hole_model.hpp"

namespace burrow {
namespace {

constexpr std::string_view kHoleComponent = "UndergroundAttackHoleController";
constexpr std::string_view kHolePrefab = "World/AttackHole";

// One hole as a level places it: its path in the level and its two requirements (as the prefab's
// defaults when the level leaves them unset).
struct HolePlace {
  std::string object;
  int64_t playerLevel = 1;
  int64_t upgradeLevel = 1;
};

// Tries the address as given, then its bare file name: "tables/stats.csv", then "stats.csv". Parse
// problems go to an unlogged scratch report and a ConfigError becomes nullopt, so a broken table
// adds nothing to the caller's report.
template <typename T>
std::optional<std::vector<T>> ReadRows(std::string_view address) {
  const auto read = [](std::string_view at) -> std::optional<std::vector<T>> {
    CsvReport scratch;
    scratch.logged = false;
    return CsvSerializer::Deserialize<T>(at, &scratch);
  };
  try {
    if (auto rows = read(address)) return rows;
    const std::string fileName = std::filesystem::path(address).filename().string();
    // With no folder part the second read would repeat the first.
    if (fileName.empty() || fileName == address) return std::nullopt;
    return read(fileName);
  } catch (const ConfigError&) {
    return std::nullopt;
  }
}

// A table beside `resolved` (the folder a designer checks holds all of them).
std::string Sibling(std::string_view resolved, std::string_view address) {
  // Keeps the folder of the checked table and takes just the file name from the address:
  // "work/upgrades.csv" with "tables/stats.csv" gives "work/stats.csv".
  const std::filesystem::path next =
      std::filesystem::path(resolved).parent_path() / std::filesystem::path(address).filename();
  return next.string();
}

std::optional<std::string> ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Either sign is enough, so a placed prefab counts even when the level lists no components for it.
bool IsHole(const LevelObject& object) {
  return object.prefab == kHolePrefab ||
         (object.components.is_object() && object.components.contains(kHoleComponent));
}

// Anything but a JSON integer gives the fallback: 3 is read as 3, while 3.0, "3" or a missing
// field is treated as unset.
int64_t IntField(const nlohmann::json& components, std::string_view field, int64_t fallback) {
  const auto owner = components.find(kHoleComponent);
  if (owner == components.end() || !owner->is_object()) return fallback;
  const auto value = owner->find(field);
  if (value == owner->end() || !value->is_number_integer()) return fallback;
  return value->get<int64_t>();
}

// Walks the tree parent first and builds paths such as "Cave/Left/Hole". Children of a hole are
// searched too, so nested holes are found.
void CollectHoles(const LevelObject& object, const std::string& parentPath, std::vector<HolePlace>& out) {
  const std::string path = parentPath.empty() ? object.name : parentPath + "/" + object.name;
  if (IsHole(object)) {
    // Components that are not an object are replaced by an empty one, which leaves both
    // requirements at 1. The const reference keeps that temporary alive until the fields are read.
    const nlohmann::json& components =
        object.components.is_object() ? object.components : nlohmann::json::object();
    out.push_back(HolePlace{path, IntField(components, "_requiredPlayerLevel", 1),
                            IntField(components, "_requiredUpgradeLevel", 1)});
  }
  for (const LevelObject& child : object.children) CollectHoles(child, path, out);
}

// Each level's holes (a level that cannot be read is the spawner check's to report).
std::vector<std::pair<std::string, std::vector<HolePlace>>> LevelHoles(
    const std::vector<std::filesystem::path>& files) {
  std::vector<std::pair<std::string, std::vector<HolePlace>>> levels;
  for (const std::filesystem::path& file : files) {
    const std::optional<std::string> text = ReadFile(file);
    if (!text) continue;
    std::vector<std::string> problems;
    const std::optional<LevelFile> level = LevelFileReader::Parse(file.filename().string(), *text, problems);
    if (!level) continue;
    std::vector<HolePlace> holes;
    for (const LevelObject& object : level->objects) CollectHoles(object, "", holes);
    if (!holes.empty()) levels.emplace_back(file.string(), std::move(holes));
  }
  return levels;
}

void Report(CsvReport& report, const std::string& file, const std::string& message) {
  report.problems.push_back(CsvProblem{CsvSeverity::Error, file, 0, 0, message});
}

// The "UndergroundLevel" stat with every upgrade at the top of its ladder.
std::optional<float> TopUndergroundLevel(const std::vector<UpgradeConfigEntry>& upgrades,
                                         std::vector<StatConfigEntry> stats) {
  // Holds the highest row of each upgrade id, whatever the row order: levels 1, 3, 2 leave the row
  // of level 3. The pointers refer into `upgrades`, which must stay unchanged while they are used.
  std::map<std::string, const UpgradeConfigEntry*, std::less<>> top;
  for (const UpgradeConfigEntry& row : upgrades) {
    auto [at, inserted] = top.emplace(row.UpgradeId(), &row);
    if (!inserted && row.Level() > at->second->Level()) at->second = &row;
  }
  AttributeMap attributes;
  for (const auto& [id, row] : top) {
    // The top row's value stands for its whole ladder; lower rows are not added. Different
    // upgrades of the same type do add up, so tops of 2 and 3 give 5.
    if (!row->Type().empty()) attributes[row->Type()] += row->Value();
  }
  const ConfigTable<StatConfigEntry> table(std::move(stats));
  AttributeCacheModel cache(table);
  cache.UpdateCache(&attributes);
  // Asks for the stat with the same call as the hole model's CheckUnlock, so the check and the
  // game share one calculation.
  const float level =
      cache.CalculateStat(UndergroundAttackHoleModel::UNDERGROUND_ATTACK_UNLOCK_ATTRIBUTE, 0.0f);
  cache.Destroy();
  return level;
}

}  // namespace

void AddUndergroundAttackLevelChecks(ConfigCheckRegistry& registry,
                                     std::vector<std::filesystem::path> levelFiles,
                                     const UndergroundAttackCheckAddresses& addresses) {
  // The file list is copied here because the second check below moves it away; swapping the two
  // captures would leave this check without levels.
  registry.Extend(addresses.progress, [files = levelFiles](std::string_view resolved, CsvReport& report) {
    const auto rows = ReadRows<ProgressLevelEntry>(resolved);
    if (!rows) return;
    std::set<std::string, std::less<>> levels;
    for (const ProgressLevelEntry& row : *rows) levels.insert(row.Id());
    for (const auto& [file, holes] : LevelHoles(files)) {
      for (const HolePlace& hole : holes) {
        // Ids are compared as text and must match exactly: level 7 needs a row with id "7", and
        // "07" would not count. A gap in the table is therefore reported just like a level past
        // its end.
        if (levels.contains(std::to_string(hole.playerLevel))) continue;
        Report(
            report, file,
            fmt::format("object \"{0}\", field {1}._requiredPlayerLevel: {2} is not a level of {3}, so the "
                        "hole never opens",
                        hole.object, kHoleComponent, hole.playerLevel, resolved));
      }
    }
  });
  // The stats address is copied into the check, since `addresses` is a reference that may no
  // longer be valid when the check runs.
  registry.Extend(addresses.upgrades, [files = std::move(levelFiles), statsAddress = addresses.stats](
                                          std::string_view resolved, CsvReport& report) {
    const auto upgrades = ReadRows<UpgradeConfigEntry>(resolved);
    // Stats beside the checked upgrades come first, so that a folder under edit is judged by its
    // own tables; the configured address is the fallback.
    auto stats = ReadRows<StatConfigEntry>(Sibling(resolved, statsAddress));
    if (!stats) stats = ReadRows<StatConfigEntry>(statsAddress);
    if (!upgrades || !stats) return;
    const std::optional<float> top = TopUndergroundLevel(*upgrades, std::move(*stats));
    if (!top) return;
    for (const auto& [file, holes] : LevelHoles(files)) {
      for (const HolePlace& hole : holes) {
        // Equality passes, as in the model: with a top of 3 a hole asking for 3 is fine and one
        // asking for 4 is reported.
        if (static_cast<float>(hole.upgradeLevel) <= *top) continue;
        Report(
            report, file,
            fmt::format("object \"{0}\", field {1}._requiredUpgradeLevel: {2} is above {3}, the "
                        "\"UndergroundLevel\" stat with every upgrade of {4} at its top level, so the hole "
                        "never opens",
                        hole.object, kHoleComponent, hole.upgradeLevel, *top, resolved));
      }
    }
  });
}

}  // namespace burrow
