/*
 * Binds level data keys to the id component and the enemy spawner. The ids and the component
 * reference are plain fields, and the four radii share one check and one setter maker.
 */
#include "content/scene_fields/enemy_spawner_scene_fields.hpp"

#include <cmath>
#include <string>

#include "engine/level/scene_fields.hpp"
#include "game/pools/id_component.hpp"
#include "game/spawners/enemy_spawner_controller.hpp"

namespace burrow {
namespace {

std::string RefuseRadius(float value) {
  if (!std::isfinite(value) || value < 0.0f) return "expected a finite radius of 0 or more";
  return {};
}

auto Radius(float EnemySpawnerController::*member) {
  return [member](EnemySpawnerController& spawner, float value) -> std::string {
    // The check's message doubles as the result: empty means the radius was stored, anything else
    // is handed back with the member unchanged. A radius of 0 is stored, -1 is not.
    std::string problem = RefuseRadius(value);
    if (problem.empty()) spawner.*member = value;
    return problem;
  };
}

}  // namespace

void RegisterEnemySpawnerSceneFields() {
  SceneFields::Register<IdComponent>("IdComponent")
      .Field("_id", &IdComponent::_id)
      .Field("_useCustomId", &IdComponent::_useCustomId);
  using S = EnemySpawnerController;
  // Each radius is checked alone and not against the others, so it does not matter which of them
  // is set first.
  SceneFields::Register<S>("EnemySpawnerController")
      .Field("_idComponent", &S::_idComponent)
      .Field("_configId", &S::_configId)
      .Property<float>("_minSpawnRadius", Radius(&S::_minSpawnRadius))
      .Property<float>("_maxSpawnRadius", Radius(&S::_maxSpawnRadius))
      .Property<float>("_wanderRadius", Radius(&S::_wanderRadius))
      .Property<float>("_leashRadius", Radius(&S::_leashRadius));
}

}  // namespace burrow
