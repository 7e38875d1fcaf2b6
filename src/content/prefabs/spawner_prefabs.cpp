/*
 * Registers the spawner's scene fields, then a builder that makes a shapeless object, adding its
 * id component before the controller and leaving both at their default values for the level to
 * fill in.
 */
#include "content/prefabs/spawner_prefabs.hpp"

#include <string>

#include "content/scene_fields/enemy_spawner_scene_fields.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/scene.hpp"
#include "game/pools/id_component.hpp"
#include "game/spawners/enemy_spawner_controller.hpp"

namespace burrow {

void RegisterSpawnerPrefabs(Assets& assets) {
  RegisterEnemySpawnerSceneFields();
  assets.RegisterPrefab(std::string(kEnemySpawnerAddress), [](Scene& scene) -> GameObject& {
    GameObject& go = scene.CreateGameObject("EnemySpawner");
    go.AddComponent<IdComponent>();
    go.AddComponent<EnemySpawnerController>();
    return go;
  });
}

}  // namespace burrow
