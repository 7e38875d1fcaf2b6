/*
 * Finds the level file an argument means and reads it. Resolve tries the argument as a path first
 * and as a name in the levels folder second; Read loads the chosen path and hands the text to the
 * parser. Both signal failure by leaving the optional in their result empty and filling its error
 * text.
 */
#include "app/shell/level_selection.hpp"

#include <system_error>

#include <fmt/format.h>

#include "engine/storage/persistent_data.hpp"

namespace burrow {
namespace {

// The error_code overload returns false where the plain one would throw, so a path that cannot be
// examined counts as no file.
bool IsRegularFile(const std::filesystem::path& path) {
  std::error_code error;
  return std::filesystem::is_regular_file(path, error);
}

// A bare level name, which may not climb out of the levels folder.
bool IsPlainName(std::string_view argument) {
  if (argument.empty() || argument == "." || argument == "..") return false;
  return argument.find('/') == std::string_view::npos && argument.find('\\') == std::string_view::npos;
}

}  // namespace

LevelChoice LevelSelection::Resolve(std::string_view argument, const std::filesystem::path& assetsRoot) {
  const std::filesystem::path asGiven{std::string(argument)};
  // An existing file at the given path wins over a shipped level of the same name.
  if (IsRegularFile(asGiven)) return LevelChoice{asGiven, {}};
  std::error_code error;
  if (std::filesystem::is_directory(asGiven, error)) {
    return LevelChoice{std::nullopt, fmt::format("Level '{}' is a folder, not a level file", argument)};
  }
  if (IsPlainName(argument)) {
    const std::filesystem::path levels = assetsRoot / "levels";
    // The exact name goes first, so "a.json" is found as it stands, while "a" falls through to
    // "a.json" unless a file named just "a" exists.
    for (const std::filesystem::path& candidate :
         {levels / asGiven, levels / std::filesystem::path(std::string(argument) + ".json")}) {
      if (IsRegularFile(candidate)) return LevelChoice{candidate, {}};
    }
    return LevelChoice{std::nullopt, fmt::format("Level '{}' not found: no such file, and no level of that "
                                                 "name in {}",
                                                 argument, levels.string())};
  }
  return LevelChoice{std::nullopt, fmt::format("Level file '{}' not found", argument)};
}

LevelRead LevelSelection::Read(const std::filesystem::path& path) {
  LevelRead read;
  std::error_code error;
  const std::filesystem::path absolute = std::filesystem::absolute(path, error);
  const TextReadResult text = PersistentData::ReadText(error ? path : absolute);
  if (!text.value) {
    read.error = text.notFound
                     ? fmt::format("Level file '{}' not found", path.string())
                     : fmt::format("Level file '{}' could not be read: {}", path.string(), text.error);
    return read;
  }
  // Problems can be filled even when a level comes back, so they do not by themselves mean
  // failure.
  read.level = LevelFileReader::Parse(path.string(), *text.value, read.problems);
  if (!read.level) read.error = fmt::format("Level file '{}' has errors and cannot be played", path.string());
  return read;
}

}  // namespace burrow
