/*
 * Checks that launchers in level files name existing rows of the harpoons table.
 * AddHarpoonsConfigChecks registers the table and adds an extension that, when run, collects the
 * row ids once and passes them to CheckLevel for each file. CheckLevel parses the level, and a
 * LevelLauncherCheck walks its object tree, adding an error to the shared report for each launcher
 * whose id is not in the set.
 */
#include "game/harpoons/harpoons_config_checks.hpp"

#include <fstream>
#include <optional>
#include <set>
#include <sstream>
#include <string_view>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/level/level_file.hpp"
#include "game/config/csv_serializer.hpp"
#include "game/harpoons/harpoon_config_entry.hpp"

namespace burrow {
namespace {

constexpr std::string_view kLauncherComponent = "HarpoonController";

using RowIds = std::set<std::string, std::less<>>;

// Reads the table again just for its ids, into an unlogged scratch report so its problems are not
// told twice. Nullopt means the table could not be used; an empty set means it has no rows, and
// then every launcher found is an error.
std::optional<RowIds> HarpoonRows(std::string_view address) {
  CsvReport scratch;
  scratch.logged = false;
  try {
    const auto rows = CsvSerializer::Deserialize<HarpoonConfigEntry>(address, &scratch);
    if (!rows) return std::nullopt;
    RowIds ids;
    for (const HarpoonConfigEntry& row : *rows) ids.insert(row.Id());
    return ids;
  } catch (const ConfigError&) {
    return std::nullopt;  // the table's own check says why
  }
}

// An empty file gives an empty text; nullopt is kept for one that cannot be opened.
std::optional<std::string> ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Walks one level. It holds references to the report, the rows and the launchers, so it must not
// outlive the CheckLevel call that makes it.
class LevelLauncherCheck {
 public:
  LevelLauncherCheck(CsvReport& report, std::string file, const RowIds& rows,
                     const std::vector<PrefabHarpoonLauncher>& prefabLaunchers, std::string_view address)
      : _report(report),
        _file(std::move(file)),
        _rows(rows),
        _prefabLaunchers(prefabLaunchers),
        _address(address) {}

  void Visit(const LevelObject& object, const std::string& parentPath) {
    // A child "Gun" of "Camp" is reported as Camp/Gun.
    const std::string path = parentPath.empty() ? object.name : parentPath + "/" + object.name;
    for (const PrefabHarpoonLauncher& launcher : _prefabLaunchers) {
      // No stop at the first match: a prefab listed with two launchers gets both checked.
      if (launcher.prefab != object.prefab) continue;
      Check(fmt::format("object \"{0}\" (prefab {1}), launcher {2}, field {3}._modelId", path, object.prefab,
                        launcher.object, kLauncherComponent),
            launcher.modelId);
    }
    CheckOwnLauncher(object, path);
    for (const LevelObject& child : object.children) Visit(child, path);
  }

 private:
  // A missing _modelId is treated as an empty one, while a number or other type is reported by its
  // JSON type name.
  void CheckOwnLauncher(const LevelObject& object, const std::string& path) {
    if (!object.components.is_object()) return;
    const auto owner = object.components.find(kLauncherComponent);
    if (owner == object.components.end() || !owner->is_object()) return;
    const std::string where = fmt::format("object \"{0}\", field {1}._modelId", path, kLauncherComponent);
    const auto value = owner->find("_modelId");
    if (value == owner->end()) {
      Check(where, "");
    } else if (value->is_string()) {
      Check(where, value->get<std::string>());
    } else {
      Error(fmt::format("{0}: expected a text, found {1}", where, value->type_name()));
    }
  }

  void Check(const std::string& where, const std::string& modelId) {
    if (_rows.contains(modelId)) return;
    if (modelId.empty()) {
      Error(fmt::format("{0}: empty, so the launcher names no row of {1} and has no hooks", where, _address));
      return;
    }
    Error(fmt::format("{0}: \"{1}\" is not a row of {2}, so the launcher has no hooks", where, modelId,
                      _address));
  }

  void Error(std::string message) {
    _report.problems.push_back(CsvProblem{CsvSeverity::Error, _file, 0, 0, std::move(message)});
  }

  CsvReport& _report;
  std::string _file;
  const RowIds& _rows;
  const std::vector<PrefabHarpoonLauncher>& _prefabLaunchers;
  std::string_view _address;
};

void CheckLevel(const std::filesystem::path& file, const RowIds& rows,
                const std::vector<PrefabHarpoonLauncher>& prefabLaunchers, std::string_view address,
                CsvReport& report) {
  const std::optional<std::string> text = ReadFile(file);
  // A level that cannot be read is the spawner check's to report: said once is enough.
  if (!text) return;
  std::vector<std::string> problems;
  const std::optional<LevelFile> level = LevelFileReader::Parse(file.filename().string(), *text, problems);
  if (!level) return;
  LevelLauncherCheck check(report, file.string(), rows, prefabLaunchers, address);
  for (const LevelObject& object : level->objects) check.Visit(object, "");
}

}  // namespace

void AddHarpoonsConfigChecks(ConfigCheckRegistry& registry, std::vector<std::filesystem::path> levelFiles,
                             std::vector<PrefabHarpoonLauncher> prefabLaunchers, const std::string& address) {
  registry.AddConfigTable<HarpoonConfigEntry>(address);
  // The closure owns both lists, so it does not depend on the caller's being alive when the check
  // runs.
  registry.Extend(address, [files = std::move(levelFiles), launchers = std::move(prefabLaunchers)](
                               std::string_view resolved, CsvReport& report) {
    const std::optional<RowIds> rows = HarpoonRows(resolved);
    // Without rows to compare with, each launcher would be reported as naming a missing one.
    if (!rows) return;
    for (const std::filesystem::path& file : files) CheckLevel(file, *rows, launchers, resolved, report);
  });
}

}  // namespace burrow
