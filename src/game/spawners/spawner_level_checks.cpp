/*
 * Finds level spawners that would never spawn: those naming no row of the spawner table and those
 * whose id another spawner of the same level already holds. AddSpawnerLevelChecks hooks the check
 * onto the table's address in the registry; when it runs, the table's ids are read first, then
 * each level file is parsed and its object tree walked. Findings go into the shared CsvReport as
 * errors, and a level that cannot be read adds one error and does not stop the others.
 */
#include "game/spawners/spawner_level_checks.hpp"

#include <algorithm>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string_view>
#include <system_error>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/level/level_file.hpp"
#include "game/config/csv_serializer.hpp"
#include "game/spawners/enemy_spawner_config_entry.hpp"

namespace burrow {
namespace {

constexpr std::string_view kSpawnerComponent = "EnemySpawnerController";
constexpr std::string_view kSpawnerPrefab = "Enemies/EnemySpawner";

using IdSet = std::set<std::string, std::less<>>;

// The spawner ids of the table as the check resolves addresses; nothing when it cannot be read
// (the table's own entry says why).
std::optional<IdSet> SpawnerIds(std::string_view address) {
  const auto read = [](std::string_view at) -> std::optional<IdSet> {
    // Read problems land in this scratch report and are dropped with it, so they do not mix with
    // the level findings.
    CsvReport scratch;
    scratch.logged = false;
    const auto rows = CsvSerializer::Deserialize<EnemySpawnerConfigEntry>(at, &scratch);
    if (!rows) return std::nullopt;
    IdSet ids;
    for (const EnemySpawnerConfigEntry& row : *rows) ids.insert(row.Id());
    return ids;
  };
  try {
    if (auto ids = read(address)) return ids;
    const std::string fileName = std::filesystem::path(address).filename().string();
    // The second try uses the bare file name: "mods/spawners.csv" falls back to "spawners.csv". An
    // address that already is a bare name is not read twice.
    if (fileName.empty() || fileName == address) return std::nullopt;
    return read(fileName);
  } catch (const ConfigError&) {
    return std::nullopt;
  }
}

std::optional<std::string> ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// One level's problems, placed by file, object and field.
class LevelProblems {
 public:
  LevelProblems(CsvReport& report, std::string file) : _report(report), _file(std::move(file)) {}

  void Error(const std::string& message) {
    _report.problems.push_back(CsvProblem{CsvSeverity::Error, _file, 0, 0, message});
  }

 private:
  CsvReport& _report;
  std::string _file;
};

// A text scene value, or nothing when the component does not set it; a value of another kind is
// reported and read as unset, as the level loader refuses it.
std::optional<std::string> TextField(const nlohmann::json& components, std::string_view component,
                                     std::string_view field, std::string_view object,
                                     LevelProblems& problems) {
  // On a JSON value that is no object find gives end(), so a spawner placed by prefab alone, with
  // no components, simply reads as unset.
  const auto owner = components.find(component);
  if (owner == components.end() || !owner->is_object()) return std::nullopt;
  const auto value = owner->find(field);
  if (value == owner->end()) return std::nullopt;
  if (value->is_string()) return value->get<std::string>();
  problems.Error(fmt::format("object \"{0}\", field {1}.{2}: expected a text, found {3}", object, component,
                             field, value->type_name()));
  return std::nullopt;
}

// Either mark is enough, so an object that uses the prefab counts even when its own components do
// not name the controller.
bool IsSpawner(const LevelObject& object) {
  return object.prefab == kSpawnerPrefab ||
         (object.components.is_object() && object.components.contains(kSpawnerComponent));
}

struct SpawnerPlace {
  std::string object;  // the object's path in the level ("Area/heaps")
  std::string idField;
};

// Walks one level's objects, parents before children. _ids lives as long as this object, so making
// a fresh one per level lets two levels use the same id.
class LevelSpawnerCheck {
 public:
  LevelSpawnerCheck(LevelProblems& problems, const IdSet& rows, std::string_view spawnersAddress)
      : _problems(problems), _rows(rows), _spawnersAddress(spawnersAddress) {}

  void Visit(const LevelObject& object, const std::string& parentPath) {
    const std::string path = parentPath.empty() ? object.name : parentPath + "/" + object.name;
    if (IsSpawner(object)) CheckSpawner(object, path);
    for (const LevelObject& child : object.children) Visit(child, path);
  }

 private:
  void CheckSpawner(const LevelObject& object, const std::string& path) {
    const nlohmann::json& components = object.components;
    // The custom id counts only when _useCustomId is true; otherwise an _id left in the component
    // is ignored and the object's name is the id.
    const bool custom = components.contains("IdComponent") && components["IdComponent"].is_object() &&
                        components["IdComponent"].value("_useCustomId", false) == true;
    std::string id = object.name;
    std::string idField = "name";
    if (custom) {
      id = TextField(components, "IdComponent", "_id", path, _problems).value_or("");
      idField = "IdComponent._id";
    }
    const std::string configId =
        TextField(components, kSpawnerComponent, "_configId", path, _problems).value_or("");
    // EnemySpawnerSystem::GetModel makes the same choice, so both must change together. The
    // reported field follows the choice, so the message points at the value to edit.
    const std::string rowId = configId.empty() ? id : configId;
    const std::string rowField = configId.empty() ? idField : fmt::format("{0}._configId", kSpawnerComponent);
    if (rowId.empty()) {
      _problems.Error(
          fmt::format("object \"{0}\", field {1}: empty, so the spawner names no row of {2} and "
                      "spawns nothing",
                      path, rowField, _spawnersAddress));
    } else if (!_rows.contains(rowId)) {
      _problems.Error(
          fmt::format("object \"{0}\", field {1}: \"{2}\" is not a row of {3}, so the spawner "
                      "spawns nothing",
                      path, rowField, rowId, _spawnersAddress));
    }
    // Spawners with empty ids are not treated as clashing with one another.
    if (id.empty()) return;
    // An existing entry is left alone by emplace, so the first object met keeps the id. If A, B
    // and C share one, B and C are both reported against A.
    const auto [first, inserted] = _ids.emplace(id, SpawnerPlace{path, idField});
    if (inserted) return;
    _problems.Error(
        fmt::format("object \"{0}\", field {1}: spawner id \"{2}\" is taken by object \"{3}\", so "
                    "this spawner spawns nothing",
                    path, idField, id, first->second.object));
  }

  LevelProblems& _problems;
  const IdSet& _rows;
  std::string_view _spawnersAddress;
  std::map<std::string, SpawnerPlace, std::less<>> _ids;
};

void CheckLevel(const std::filesystem::path& file, const IdSet& rows, std::string_view spawnersAddress,
                CsvReport& report) {
  LevelProblems problems(report, file.string());
  const std::optional<std::string> text = ReadFile(file);
  if (!text) {
    problems.Error("the level file cannot be read");
    return;
  }
  std::vector<std::string> parseProblems;
  const std::optional<LevelFile> level =
      LevelFileReader::Parse(file.filename().string(), *text, parseProblems);
  if (!level) {
    problems.Error(fmt::format("the level cannot be read: {0}", parseProblems.empty()
                                                                    ? std::string("no reason given")
                                                                    : parseProblems.front()));
    return;
  }
  LevelSpawnerCheck check(problems, rows, spawnersAddress);
  for (const LevelObject& object : level->objects) check.Visit(object, "");
}

}  // namespace

std::vector<std::filesystem::path> ShippedLevelFiles(const std::filesystem::path& assetsRoot) {
  std::vector<std::filesystem::path> files;
  std::error_code error;
  // A missing or unreadable folder sets the error code instead of throwing, and the result is then
  // an empty list. Subfolders are not searched.
  for (std::filesystem::directory_iterator it(assetsRoot / "levels", error), end; !error && it != end;
       it.increment(error)) {
    if (it->path().extension() == ".json" && it->is_regular_file(error)) files.push_back(it->path());
  }
  // Directory order is unspecified; sorting keeps the order of the findings the same from run to
  // run.
  std::sort(files.begin(), files.end());
  return files;
}

void AddSpawnerLevelChecks(ConfigCheckRegistry& registry, std::vector<std::filesystem::path> levelFiles,
                           const std::string& spawnersAddress) {
  // The callback owns its list of files, so it can run after this call has returned.
  registry.Extend(spawnersAddress,
                  [files = std::move(levelFiles)](std::string_view resolved, CsvReport& report) {
                    const std::optional<IdSet> rows = SpawnerIds(resolved);
                    // Without the table's ids every spawner would seem to name a missing row, so
                    // the levels are skipped.
                    if (!rows) return;
                    for (const std::filesystem::path& file : files) CheckLevel(file, *rows, resolved, report);
                  });
}

}  // namespace burrow
