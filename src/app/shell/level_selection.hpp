#pragma once
// Which level file `--level` means: a path to a file, or the name of a level shipped under
// assets/levels ("rustwater_flats" or "rustwater_flats.json"), read and checked before play starts.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/level/level_file.hpp"

namespace burrow {

struct LevelChoice {
  std::optional<std::filesystem::path> path;
  std::string error;  // why nothing was found, when path is empty
};

struct LevelRead {
  std::optional<LevelFile> level;     // absent when the file could not be read or parsed
  std::vector<std::string> problems;  // the reader's report (skipped entries, syntax errors)
  std::string error;                  // one line saying why the level cannot be played
};

class LevelSelection {
 public:
  // A name is a plain file name (no folders); it is looked up as <assetsRoot>/levels/<name>, then
  // with ".json" added. Anything else must be an existing file.
  static LevelChoice Resolve(std::string_view argument, const std::filesystem::path& assetsRoot);
  // Reads and parses the file. Entries the reader skipped are reported and the rest is kept; a file
  // that cannot be read or parsed gives no level.
  static LevelRead Read(const std::filesystem::path& path);
};

}  // namespace burrow
