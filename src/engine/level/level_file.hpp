#pragma once
// A level as its JSON file describes it: the walkable surfaces (outlines on the XZ plane with a height
// and a navigation area), the static walls, and the scene objects (prefab address, name, pose, scene
// values per component, children).
//
//   {"name": "RustwaterFlats",
//    "surfaces": [{"name": "base", "area": "Platform", "height": 0, "outline":
//    [[-10,-10],[10,-10],[10,10]]}], "walls": [{"name": "rock", "center": [5,1,5], "size": [2,2,2], "yaw":
//    30}], "objects": [{"prefab": "Level/LevelController", "name": "LevelController", "position": [0,0,0],
//                 "rotation": [0,90,0], "scale": [1,1,1], "active": true,
//                 "components": {"LevelController": {"_logSaves": true}}, "children": []}]}

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>
#include <nlohmann/json.hpp>

namespace burrow {

struct LevelSurface {
  std::string name;
  int area = 1;  // navigation area bit: Walkable 1, NotWalkable 2, Underground 8, Worm 16, Platform 32
  float height = 0.0f;
  std::vector<glm::vec2> outline;  // (x, z), either winding, at least three points
};

struct LevelWall {
  std::string name;
  glm::vec3 center{0.0f};
  glm::vec3 size{1.0f};
  float yaw = 0.0f;  // degrees about Y
};

struct LevelObject {
  std::string prefab;  // empty: a plain container object
  std::string name;
  glm::vec3 position{0.0f};
  glm::vec3 rotation{0.0f};  // Euler degrees
  glm::vec3 scale{1.0f};
  bool active = true;
  nlohmann::json components = nlohmann::json::object();
  std::vector<LevelObject> children;
};

struct LevelFile {
  std::string name;
  std::vector<LevelSurface> surfaces;
  std::vector<LevelWall> walls;
  std::vector<LevelObject> objects;
};

class LevelFileReader {
 public:
  // Levels of children below a top-level object; an object whose children would go deeper is
  // reported and left out with them.
  static constexpr int kMaxChildDepth = 64;
  // Lists and objects inside one another anywhere in the file: room for the deepest children with
  // their scene values, far below what would exhaust the stack of any walker.
  static constexpr size_t kMaxJsonDepth = 256;

  // Parses a level. A syntax error, a number past what a double holds or nesting past kMaxJsonDepth
  // names the file, line and column and gives nothing. A surface, wall or object with a missing or
  // wrongly typed field, or a number a float cannot hold, is reported (file, object, field) and
  // skipped; the rest is kept. Problems are appended to `problems`.
  static std::optional<LevelFile> Parse(std::string_view fileName, std::string_view text,
                                        std::vector<std::string>& problems);
  // The area bit of a name ("Walkable", "NotWalkable", "Underground", "Worm", "Platform").
  static std::optional<int> AreaFromName(std::string_view name);
};

}  // namespace burrow
