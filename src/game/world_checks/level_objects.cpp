/*
 * Loads a level file once and flattens its object tree into a list that checks can walk or search
 * by path. The constructor reads, parses and then visits the tree; a failure at either of the
 * first two steps leaves a problem text and an empty list. Text, Whole and IdOf read component
 * fields through ValueOf, which keeps an absent field (silent) apart from one of the wrong kind
 * (reported).
 */
#include "game/world_checks/level_objects.hpp"

#include <fstream>
#include <sstream>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace burrow {
namespace {

// Null means the component or field is absent. A field written as JSON null is still found, so
// Text and Whole report it as the wrong kind. The pointer leads into the object's own JSON and
// lasts as long as that does.
const nlohmann::json* ValueOf(const LevelObject& object, std::string_view component, std::string_view field) {
  const nlohmann::json& components = object.components;
  if (!components.is_object()) return nullptr;
  const auto owner = components.find(component);
  if (owner == components.end() || !owner->is_object()) return nullptr;
  const auto value = owner->find(field);
  return value == owner->end() ? nullptr : &*value;
}

}  // namespace

LevelObjects::LevelObjects(std::filesystem::path file) : _file(std::move(file)) {
  std::ifstream in(_file, std::ios::binary);
  if (!in) {
    _problem = "the level file cannot be read";
    return;
  }
  std::ostringstream text;
  text << in.rdbuf();
  std::vector<std::string> problems;
  _level = LevelFileReader::Parse(_file.filename().string(), text.str(), problems);
  if (!_level) {
    _problem = fmt::format("the level cannot be read: {0}",
                           problems.empty() ? std::string("no reason given") : problems.front());
    return;
  }
  // Runs after _level has its final value, because each Placed keeps a pointer into it.
  for (const LevelObject& object : _level->objects) Visit(object, "");
}

void LevelObjects::Visit(const LevelObject& object, const std::string& parentPath) {
  // A root object's path is its bare name; a child "heaps" of "Area" becomes "Area/heaps". The
  // parent is stored before its children.
  std::string path = parentPath.empty() ? object.name : parentPath + "/" + object.name;
  _objects.push_back(Placed{path, &object});
  for (const LevelObject& child : object.children) Visit(child, path);
}

const LevelObjects::Placed* LevelObjects::Find(std::string_view path) const {
  for (const Placed& placed : _objects) {
    // When siblings share a name their paths are equal, and the first in file order is returned.
    if (placed.path == path) return &placed;
  }
  return nullptr;
}

bool LevelObjects::Has(const LevelObject& object, std::string_view prefab, std::string_view component) {
  return object.prefab == prefab || (object.components.is_object() && object.components.contains(component));
}

std::optional<std::string> LevelObjects::Text(const Placed& at, std::string_view component,
                                              std::string_view field, CsvReport& report) const {
  const nlohmann::json* value = ValueOf(*at.object, component, field);
  if (value == nullptr) return std::nullopt;
  if (value->is_string()) return value->get<std::string>();
  Report(report, CsvSeverity::Error,
         fmt::format("object \"{0}\", field {1}.{2}: expected a text, found {3}", at.path, component, field,
                     value->type_name()));
  return std::nullopt;
}

std::optional<long long> LevelObjects::Whole(const Placed& at, std::string_view component,
                                             std::string_view field, CsvReport& report) const {
  const nlohmann::json* value = ValueOf(*at.object, component, field);
  if (value == nullptr) return std::nullopt;
  // Judged by how the number is written: 3 is accepted, 3.0 is a floating-point value and is
  // reported.
  if (value->is_number_integer()) return value->get<long long>();
  Report(report, CsvSeverity::Error,
         fmt::format("object \"{0}\", field {1}.{2}: expected a whole number, found {3}", at.path, component,
                     field, value->dump()));
  return std::nullopt;
}

bool LevelObjects::UsesCustomId(const LevelObject& object) {
  const nlohmann::json* custom = ValueOf(object, "IdComponent", "_useCustomId");
  // Anything but a JSON true, such as the text "true", leaves the object identified by its name.
  return custom != nullptr && custom->is_boolean() && custom->get<bool>();
}

std::string LevelObjects::IdOf(const Placed& at, CsvReport& report) const {
  if (!UsesCustomId(*at.object)) return at.object->name;
  // With a custom id switched on, a missing or non-text _id gives an empty id; it does not fall
  // back to the name.
  return Text(at, "IdComponent", "_id", report).value_or("");
}

void LevelObjects::Report(CsvReport& report, CsvSeverity severity, std::string message) const {
  // Line and column are 0 because the message itself places the problem by object and field.
  report.problems.push_back(CsvProblem{severity, _file.string(), 0, 0, std::move(message)});
}

}  // namespace burrow
