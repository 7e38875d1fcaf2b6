#pragma once
// Puts a level file's scene objects into an engine's scene through the prefab registry, with their
// poses and scene values. The whole level is one build: no behaviour wakes before every object exists
// and every value (references included) is set, and objects wake in file order, so the level
// controller, listed first, wakes first.

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/engine.hpp"
#include "engine/level/level_file.hpp"
#include "engine/scene/ref.hpp"

namespace burrow {

struct LevelLoadResult {
  std::vector<Ref<GameObject>> roots;  // the top-level objects made, in file order
  std::vector<std::string> problems;   // each names the file, the object and the field
};

class LevelLoader {
 public:
  // An object with an unknown prefab, an unknown component or field, or a value of the wrong type is
  // reported and left out (with its children); the rest of the level loads.
  static LevelLoadResult Load(Engine& engine, const LevelFile& level, std::string_view fileName);
};

}  // namespace burrow
