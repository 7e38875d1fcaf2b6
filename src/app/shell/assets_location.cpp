/*
 * Decides which folder the shipped data is read from, and whether a folder of replacement tables
 * is usable. Resolve puts a named folder and those beside the program through the same test of
 * their contents, and a refusal comes back as text for the caller to log. Filesystem calls take an
 * error_code, so a failed query reads as "no" instead of throwing.
 */
#include "app/shell/assets_location.hpp"

#include <system_error>
#include <vector>

#include <fmt/format.h>

#ifndef BURROW_INSTALLED_ASSETS_FROM_BIN
// Joined to the program's folder in Resolve; an absolute path here would replace that folder
// entirely, as path's operator/ does.
#define BURROW_INSTALLED_ASSETS_FROM_BIN "../share/burrow/assets"
#endif

namespace burrow {
namespace {

bool IsFolder(const std::filesystem::path& path) {
  std::error_code error;
  return std::filesystem::is_directory(path, error);
}

// An assets folder holds the tables or the levels; any other folder was named by mistake.
bool LooksLikeAssets(const std::filesystem::path& folder) {
  return IsFolder(folder / "config") || IsFolder(folder / "levels");
}

}  // namespace

std::filesystem::path AssetsLocation::ProgramFolder() {
  std::error_code error;
  const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
  // An empty result makes Resolve skip the folders beside the program.
  if (error) return {};
  return program.parent_path();
}

AssetsChoice AssetsLocation::Resolve(const std::optional<std::string>& argument,
                                     const std::filesystem::path& programFolder,
                                     const std::filesystem::path& builtFrom) {
  // A named folder is final: if it fails, no other candidate is tried.
  if (argument) {
    const std::filesystem::path folder = *argument;
    std::error_code error;
    if (!std::filesystem::exists(folder, error)) return {{}, fmt::format("'{}' does not exist", *argument)};
    if (!IsFolder(folder)) return {{}, fmt::format("'{}' is not a folder", *argument)};
    if (!LooksLikeAssets(folder)) {
      return {{},
              fmt::format("'{}' holds neither config/ nor levels/, so it is no assets folder", *argument)};
    }
    return {folder, {}};
  }
  if (!programFolder.empty()) {
    // With the default path, a program in /opt/x/bin gives /opt/x/share/burrow/assets; the ".." is
    // folded as text, without touching the disk.
    const std::vector<std::filesystem::path> besideProgram = {
        programFolder / "assets", (programFolder / BURROW_INSTALLED_ASSETS_FROM_BIN).lexically_normal()};
    for (const std::filesystem::path& candidate : besideProgram) {
      if (LooksLikeAssets(candidate)) return {candidate, {}};
    }
  }
  return {builtFrom, {}};
}

std::optional<std::string> AssetsLocation::CheckConfigFolder(const std::filesystem::path& folder) {
  std::error_code error;
  if (!std::filesystem::exists(folder, error)) return fmt::format("'{}' does not exist", folder.string());
  if (!IsFolder(folder)) return fmt::format("'{}' is not a folder", folder.string());
  for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
    if (it->path().extension() == ".csv") return std::nullopt;
  }
  // A failed read also ends the loop, so it is told apart here from a folder without tables.
  if (error) return fmt::format("'{}' cannot be read ({})", folder.string(), error.message());
  return fmt::format("'{}' holds no .csv table", folder.string());
}

}  // namespace burrow
