#include "content/level/default_level.hpp"

#include "game/level/level_controller.hpp"

namespace burrow {

LevelController& BuildDefaultLevel(Engine& engine, const DefaultLevelOptions& options) {
  Scene& scene = engine.scene();
  // Containers first: the controller reads them while it wakes.
  Transform& fx = scene.CreateGameObject("ParticleFx").transform();
  Transform& loot = scene.CreateGameObject("Loot").transform();

  GameObject& levelObject = scene.CreateGameObject("LevelController");
  levelObject.SetActive(false);  // scene values are set before it wakes
  auto& controller = levelObject.AddComponent<LevelController>();
  controller._particleFxParent = &fx;
  controller._lootParent = &loot;
  controller._logSaves = options.logSaves;
  controller._logAnalytics = options.logAnalytics;
  levelObject.SetActive(true);
  return controller;
}

}  // namespace burrow
