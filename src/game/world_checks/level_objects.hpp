#pragma once
// A level file read for a check: every object with its path in the level ("Area/heaps"), and the
// scene values the check looks at, each problem placed by the file, the object and the field. A value
// of the wrong kind is reported and read as unset, as the level loader refuses it.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/level/level_file.hpp"
#include "game/config/csv_report.hpp"

namespace burrow {

class LevelObjects {
 public:
  struct Placed {
    std::string path;
    const LevelObject* object;
  };

  // Reads `file`; `Ok()` says whether it could, `Problem()` why not.
  explicit LevelObjects(std::filesystem::path file);

  bool Ok() const { return _level.has_value(); }
  const std::string& Problem() const { return _problem; }
  const std::filesystem::path& File() const { return _file; }
  // Depth first, in file order; empty when the file could not be read.
  const std::vector<Placed>& All() const { return _objects; }
  const Placed* Find(std::string_view path) const;

  // True when the object uses `prefab` or sets values of `component`.
  static bool Has(const LevelObject& object, std::string_view prefab, std::string_view component);

  std::optional<std::string> Text(const Placed& at, std::string_view component, std::string_view field,
                                  CsvReport& report) const;
  std::optional<long long> Whole(const Placed& at, std::string_view component, std::string_view field,
                                 CsvReport& report) const;
  // The id an IdComponent gives the object at `path`: its custom `_id` when `_useCustomId`, else the
  // object's name (the last part of its path).
  std::string IdOf(const Placed& at, CsvReport& report) const;
  static bool UsesCustomId(const LevelObject& object);

  void Report(CsvReport& report, CsvSeverity severity, std::string message) const;

 private:
  void Visit(const LevelObject& object, const std::string& parentPath);

  std::filesystem::path _file;
  std::optional<LevelFile> _level;
  std::string _problem;
  std::vector<Placed> _objects;
};

}  // namespace burrow
