#include "engine/level/level_file.hpp"

#include <fmt/format.h>

namespace burrow {
namespace {

using nlohmann::json;

// Line and column (both from 1) of a byte offset, for syntax errors.
std::pair<size_t, size_t> LineAndColumn(std::string_view text, size_t offset) {
  size_t line = 1;
  size_t column = 1;
  for (size_t i = 0; i < offset && i < text.size(); ++i) {
    if (text[i] == '\n') {
      ++line;
      column = 1;
    } else {
      ++column;
    }
  }
  return {line, column};
}

class Reader {
 public:
  Reader(std::string_view file, std::vector<std::string>& problems) : _file(file), _problems(problems) {}

  void Problem(std::string_view what, std::string_view field, std::string_view message) {
    _problems.push_back(fmt::format("{0}: {1}, field '{2}': {3}", _file, what, field, message));
  }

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
    if (!it->is_number()) {
      Problem(what, field, "expected a number");
      return false;
    }
    out = it->get<float>();
    return true;
  }

  bool Vec3(const json& node, const char* field, glm::vec3& out, std::string_view what) {
    auto it = node.find(field);
    if (it == node.end()) return true;
    if (!it->is_array() || it->size() != 3 || !(*it)[0].is_number() || !(*it)[1].is_number() ||
        !(*it)[2].is_number()) {
      Problem(what, field, "expected a list of 3 numbers");
      return false;
    }
    out = {(*it)[0].get<float>(), (*it)[1].get<float>(), (*it)[2].get<float>()};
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
      surface.outline.emplace_back(point[0].get<float>(), point[1].get<float>());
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
    if (wall.size.x <= 0 || wall.size.y <= 0 || wall.size.z <= 0) {
      Problem(what, "size", "every side must be positive");
      return std::nullopt;
    }
    return wall;
  }

  std::optional<LevelObject> Object(const json& node, std::string_view where) {
    LevelObject object;
    std::string what = fmt::format("object {0}", where);
    if (!node.is_object()) {
      Problem(what, "", "expected an object");
      return std::nullopt;
    }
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
      object.components = *it;
    }
    if (auto it = node.find("children"); it != node.end()) {
      if (!it->is_array()) {
        Problem(what, "children", "expected a list");
        return std::nullopt;
      }
      for (size_t i = 0; i < it->size(); ++i) {
        if (auto child = Object((*it)[i], fmt::format("{0} of '{1}'", i, object.name))) {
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
  json root;
  try {
    root = json::parse(text.begin(), text.end());
  } catch (const json::parse_error& error) {
    // byte is one past the offending character.
    const auto [line, column] = LineAndColumn(text, error.byte > 0 ? error.byte - 1 : 0);
    problems.push_back(fmt::format("{0}:{1}:{2}: syntax error: {3}", fileName, line, column, error.what()));
    return std::nullopt;
  }
  Reader reader(fileName, problems);
  if (!root.is_object()) {
    problems.push_back(fmt::format("{0}: a level is a JSON object", fileName));
    return std::nullopt;
  }
  LevelFile level;
  reader.Text(root, "name", level.name, "level", false);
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
      if (auto o = reader.Object((*objects)[i], std::to_string(i))) level.objects.push_back(std::move(*o));
    }
  }
  return level;
}

}  // namespace burrow
