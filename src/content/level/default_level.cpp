#include "content/level/default_level.hpp"

#include "engine/assets/assets.hpp"
#include "engine/scheduler/scheduler.hpp"
#include "game/level/level_controller.hpp"
#include "game/time/time_controller.hpp"

namespace burrow {

LevelController& BuildDefaultLevel(Engine& engine, const DefaultLevelOptions& options) {
  // Engine services the level relies on, added before the first frame so none joins mid-frame.
  Assets::Get(engine);
  Scheduler::Get(engine);
  Scene& scene = engine.scene();
  // Containers first: the controller reads them while it wakes.
  Transform& fx = scene.CreateGameObject("ParticleFx").transform();
  Transform& loot = scene.CreateGameObject("Loot").transform();
  auto& time = scene.CreateGameObject("TimeController").AddComponent<TimeController>();

  GameObject& levelObject = scene.CreateGameObject("LevelController");
  levelObject.SetActive(false);  // scene values are set before it wakes
  auto& controller = levelObject.AddComponent<LevelController>();
  controller._particleFxParent = &fx;
  controller._lootParent = &loot;
  controller._timeController = &time;
  controller._logSaves = options.logSaves;
  controller._logAnalytics = options.logAnalytics;
  levelObject.SetActive(true);
  return controller;
}

}  // namespace burrow
