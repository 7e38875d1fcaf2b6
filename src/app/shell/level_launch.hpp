#pragma once
// Starting the level a run plays: the one the command line names, or the game's default level. It is
// found and read before anything opens, so a missing or unreadable file ends the run at once with the
// reader's own report; then the whole level (navigation, walls, scene objects through the prefabs) is
// loaded into the engine, and a level whose controller could not start is not played.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/engine.hpp"
#include "engine/level/level_file.hpp"

namespace burrow {

// A level file found and parsed, ready to load.
struct LevelPlan {
  std::filesystem::path path;
  LevelFile file;  // also what the desktop build draws the ground from
};

class LevelLaunch {
 public:
  // The default level's name under assets/levels.
  static constexpr std::string_view kDefaultLevelName = "rustwater_flats";

  // Finds and parses the level (`argument` absent: the default level). Nothing when it cannot be
  // played: the reader's report (file, line and column of a syntax error) and one line saying why
  // are logged as errors. Entries the reader skips are left for Load to report, so each is said once.
  static std::optional<LevelPlan> Prepare(const std::optional<std::string>& argument,
                                          const std::filesystem::path& assetsRoot);

  // Loads the whole level into the engine (its services added first). Objects the level file gets
  // wrong are reported (object and field) and left out; false, with the reason logged, when the level
  // cannot go on: the file could no longer be read, or its level controller did not start.
  static bool Load(Engine& engine, const LevelPlan& plan);

  // The name the level's scene gets (the loader renames it too when the file names its level).
  static std::string SceneName(const LevelPlan& plan);
};

}  // namespace burrow
