#pragma once
// Sets one component field from a level value as the level loader does: the registered setter, then
// any reference it deferred, resolved by object name in the given scene (none without one).

#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/level/scene_fields.hpp"
#include "engine/scene/scene.hpp"

namespace burrow::test {

// The first error text, or empty when the value was taken.
inline std::string SetSceneField(std::string_view component, const std::string& field,
                                 const nlohmann::json& value, Component& target,
                                 const Scene* scene = nullptr) {
  const SceneFields::ComponentEntry* entry = SceneFields::Find(component);
  if (entry == nullptr) return "not registered";
  auto setter = entry->fields.find(field);
  if (setter == entry->fields.end()) return "unknown field";
  SceneValueContext::Resolver resolve;
  if (scene != nullptr) resolve = [scene](const std::string& path) { return scene->Find(path); };
  SceneValueContext context(resolve);
  std::string error = setter->second(target, value, context);
  for (auto& step : context.Deferred()) {
    if (error.empty()) error = step();
  }
  return error;
}

}  // namespace burrow::test
