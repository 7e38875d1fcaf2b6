/*
 * Turns a level's JSON text into a LevelFile, gathering readable problems on the way.
 * JsonDocumentReader builds the document first; if that fails, or the root is not an object, there
 * is no level. Otherwise Reader converts the entries of the three lists one at a time, and an
 * entry that fails is left out while its siblings stay. A returned level can therefore be
 * incomplete, and the caller learns this from the shared problems list.
 */
#include "engine/level/level_file.hpp"

#include <fmt/format.h>

#include "engine/level/json_document_reader.hpp"
#include "engine/level/scene_value.hpp"

namespace burrow {
namespace {

using nlohmann::json;

// The float a JSON number stands for, when a float can hold it: a finite double beyond the float
// range would turn into infinity (or undefined behaviour) on the way.
std::optional<float> AsFloat(const json& node) {
  if (!node.is_number()) return std::nullopt;
  const double value = node.get<double>();
  // 1e39 fits a double but not a float, whose largest value is about 3.4e38, so it gives nothing.
  if (!scene_value::InRange<float>(value)) return std::nullopt;
  return static_cast<float>(value);
}

constexpr std::string_view kOutOfRange = "number out of range for a float";

// The field readers share one contract: false means a problem was added and `out` was left alone;
// true means `out` holds the value or, for an absent optional field, still its default. The file
// name and the problems list must outlive the reader, which does not copy them.
class Reader {
 public:
  Reader(std::string_view file, std::vector<std::string>& problems) : _file(file), _problems(problems) {}

  void Problem(std::string_view what, std::string_view field, std::string_view message) {
    _problems.push_back(fmt::format("{0}: {1}, field '{2}': {3}", _file, what, field, message));
  }

  // A field set to null counts as present, so it is refused as the wrong type even when the field
  // is optional.
  bool Text(const json& node, const char* field, std::string& out, std::string_view what, bool required) {
    auto it = node.find(field);
    if (it == node.end()) {
      if (required) Problem(what, field, "missing");
      return !required;
    }
    if (!it->is_string()) {
      Problem(what, field, "expected a text");
      return false;
    }
    out = it->get<std::string>();
    return true;
  }

  bool Number(const json& node, const char* field, float& out, std::string_view what, bool required) {
    auto it = node.find(field);
    if (it == node.end()) {
      if (required) Problem(what, field, "missing");
      return !required;
    }
    // AsFloat gives nothing for a wrong type and for a value too large alike, so the type is
    // tested first to tell the two messages apart.
    if (!it->is_number()) {
      Problem(what, field, "expected a number");
      return false;
    }
    const std::optional<float> number = AsFloat(*it);
    if (!number) {
      Problem(what, field, kOutOfRange);
      return false;
    }
    out = *number;
    return true;
  }

  // Has no required flag: an absent field passes and keeps the default, so a caller that needs it
  // has to check beforehand, as Wall does for "center".
  bool Vec3(const json& node, const char* field, glm::vec3& out, std::string_view what) {
    auto it = node.find(field);
    if (it == node.end()) return true;
    if (!it->is_array() || it->size() != 3 || !(*it)[0].is_number() || !(*it)[1].is_number() ||
        !(*it)[2].is_number()) {
      Problem(what, field, "expected a list of 3 numbers");
      return false;
    }
    const std::optional<float> x = AsFloat((*it)[0]);
    const std::optional<float> y = AsFloat((*it)[1]);
    const std::optional<float> z = AsFloat((*it)[2]);
    if (!x || !y || !z) {
      Problem(what, field, kOutOfRange);
      return false;
    }
    out = {*x, *y, *z};
    return true;
  }

  std::optional<LevelSurface> Surface(const json& node, size_t index) {
    LevelSurface surface;
    std::string what = fmt::format("surface {0}", index);
    if (!node.is_object()) {
      Problem(what, "", "expected an object");
      return std::nullopt;
    }
    if (!Text(node, "name", surface.name, what, false)) return std::nullopt;
    if (!surface.name.empty()) what = fmt::format("surface '{0}'", surface.name);
    if (auto it = node.find("area"); it != node.end()) {
      if (it->is_string()) {
        auto area = LevelFileReader::AreaFromName(it->get<std::string>());
        if (!area) {
          Problem(what, "area", "unknown area '" + it->get<std::string>() + "'");
          return std::nullopt;
        }
        surface.area = *area;
      } else if (it->is_number_integer() && it->get<int64_t>() > 0 && it->get<int64_t>() < 256) {
        // A number is taken as raw bits from 1 to 255 without matching it to a named area, so 9
        // passes as Walkable (1) plus Underground (8). 8.0 is refused, as JSON reads it as a
        // floating-point number.
        surface.area = it->get<int>();
      } else {
        Problem(what, "area", "expected an area name or bit");
        return std::nullopt;
      }
    }
    if (!Number(node, "height", surface.height, what, false)) return std::nullopt;
    auto outline = node.find("outline");
    if (outline == node.end() || !outline->is_array() || outline->size() < 3) {
      Problem(what, "outline", "expected a list of at least 3 [x, z] points");
      return std::nullopt;
    }
    for (const json& point : *outline) {
      if (!point.is_array() || point.size() != 2 || !point[0].is_number() || !point[1].is_number()) {
        Problem(what, "outline", "expected [x, z] points");
        return std::nullopt;
      }
      const std::optional<float> x = AsFloat(point[0]);
      const std::optional<float> z = AsFloat(point[1]);
      if (!x || !z) {
        Problem(what, "outline", kOutOfRange);
        return std::nullopt;
      }
      surface.outline.emplace_back(*x, *z);
    }
    return surface;
  }

  std::optional<LevelWall> Wall(const json& node, size_t index) {
    LevelWall wall;
    std::string what = fmt::format("wall {0}", index);
    if (!node.is_object()) {
      Problem(what, "", "expected an object");
      return std::nullopt;
    }
    if (!Text(node, "name", wall.name, what, false)) return std::nullopt;
    if (!wall.name.empty()) what = fmt::format("wall '{0}'", wall.name);
    if (!node.contains("center")) {
      Problem(what, "center", "missing");
      return std::nullopt;
    }
    if (!Vec3(node, "center", wall.center, what) || !Vec3(node, "size", wall.size, what) ||
        !Number(node, "yaw", wall.yaw, what, false)) {
      return std::nullopt;
    }
    // Runs after the defaults apply: a wall without "size" keeps 1, 1, 1 and passes, while [2, 0,
    // 2] is refused.
    if (wall.size.x <= 0 || wall.size.y <= 0 || wall.size.z <= 0) {
      Problem(what, "size", "every side must be positive");
      return std::nullopt;
    }
    return wall;
  }

  // `depth` counts levels of children: 0 for a top-level object.
  std::optional<LevelObject> Object(const json& node, std::string_view where, int depth) {
    LevelObject object;
    std::string what = fmt::format("object {0}", where);
    if (!node.is_object()) {
      Problem(what, "", "expected an object");
      return std::nullopt;
    }
    // Required because later messages and the loader's object paths are built from it.
    if (!Text(node, "name", object.name, what, true)) return std::nullopt;
    what = fmt::format("object '{0}'", object.name);
    if (!Text(node, "prefab", object.prefab, what, false)) return std::nullopt;
    if (!Vec3(node, "position", object.position, what) || !Vec3(node, "rotation", object.rotation, what) ||
        !Vec3(node, "scale", object.scale, what)) {
      return std::nullopt;
    }
    if (auto it = node.find("active"); it != node.end()) {
      if (!it->is_boolean()) {
        Problem(what, "active", "expected true or false");
        return std::nullopt;
      }
      object.active = it->get<bool>();
    }
    if (auto it = node.find("components"); it != node.end()) {
      if (!it->is_object()) {
        Problem(what, "components", "expected an object of component name to values");
        return std::nullopt;
      }
      // Kept as raw JSON; component and field names are checked when the level is loaded into a
      // scene.
      object.components = *it;
    }
    if (auto it = node.find("children"); it != node.end()) {
      if (!it->is_array()) {
        Problem(what, "children", "expected a list");
        return std::nullopt;
      }
      // A top-level object has depth 0, so one at depth 64 may carry an empty list but is dropped
      // if the list has entries. This also bounds the recursion below.
      if (!it->empty() && depth >= LevelFileReader::kMaxChildDepth) {
        Problem(what, "children",
                fmt::format("nested more than {0} levels deep", LevelFileReader::kMaxChildDepth));
        return std::nullopt;
      }
      for (size_t i = 0; i < it->size(); ++i) {
        // A refused child takes its own subtree with it, but this object stays. Until the child's
        // name is read, messages call it, say, "object 2 of 'Camp'", counting from 0.
        if (auto child = Object((*it)[i], fmt::format("{0} of '{1}'", i, object.name), depth + 1)) {
          object.children.push_back(std::move(*child));
        }
      }
    }
    return object;
  }

 private:
  std::string_view _file;
  std::vector<std::string>& _problems;
};

}  // namespace

// Matching is exact, so "walkable" gives nothing and Surface reports it as unknown.
std::optional<int> LevelFileReader::AreaFromName(std::string_view name) {
  if (name == "Walkable") return 1;
  if (name == "NotWalkable") return 2;
  if (name == "Underground") return 8;
  if (name == "Worm") return 16;
  if (name == "Platform") return 32;
  return std::nullopt;
}

std::optional<LevelFile> LevelFileReader::Parse(std::string_view fileName, std::string_view text,
                                                std::vector<std::string>& problems) {
  const std::optional<json> document = JsonDocumentReader::Parse(fileName, text, kMaxJsonDepth, problems);
  if (!document) return std::nullopt;
  const json& root = *document;
  Reader reader(fileName, problems);
  if (!root.is_object()) {
    problems.push_back(fmt::format("{0}: a level is a JSON object", fileName));
    return std::nullopt;
  }
  LevelFile level;
  // A name of the wrong type is reported, but the level goes on with an empty name.
  reader.Text(root, "name", level.name, "level", false);
  // Null stands for both an absent list, which is fine, and one of the wrong type, which is
  // reported; the loops below skip either. The pointer leads into `document`, which lives until
  // Parse returns.
  auto list = [&](const char* field) -> const json* {
    auto it = root.find(field);
    if (it == root.end()) return nullptr;
    if (!it->is_array()) {
      reader.Problem("level", field, "expected a list");
      return nullptr;
    }
    return &*it;
  };
  if (const json* surfaces = list("surfaces")) {
    for (size_t i = 0; i < surfaces->size(); ++i) {
      // The index is the place in the file, so it stays right in messages after earlier entries
      // were skipped.
      if (auto s = reader.Surface((*surfaces)[i], i)) level.surfaces.push_back(std::move(*s));
    }
  }
  if (const json* walls = list("walls")) {
    for (size_t i = 0; i < walls->size(); ++i) {
      if (auto w = reader.Wall((*walls)[i], i)) level.walls.push_back(*w);
    }
  }
  if (const json* objects = list("objects")) {
    for (size_t i = 0; i < objects->size(); ++i) {
      if (auto o = reader.Object((*objects)[i], std::to_string(i), 0)) level.objects.push_back(std::move(*o));
    }
  }
  return level;
}

}  // namespace burrow
