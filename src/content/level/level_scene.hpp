#pragma once
// Loads a level file into an engine: the navigation mesh from its walkable surfaces, its walls as
// static colliders that also block the mesh, and its scene objects through the prefab registry.

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/engine.hpp"
#include "engine/level/level_file.hpp"

namespace burrow {

struct LevelSceneResult {
  bool loaded = false;                // false: the file could not be read or parsed; nothing was loaded
  std::vector<std::string> problems;  // every problem, each naming the file (and object and field)
  int objectCount = 0;                // top-level objects made
};

// `source` is a text-resource address under assets/ ("levels/rustwater_flats.json") or a path to a
// file (the command line's --level). Problems are logged as warnings (errors for a failed load) and
// returned.
LevelSceneResult LoadLevelScene(Engine& engine, std::string_view source);

// Only the parsing step, for tools: the file's level, or nothing with the problems filled in.
std::optional<LevelFile> ReadLevelFile(std::string_view source, std::vector<std::string>& problems);

}  // namespace burrow
