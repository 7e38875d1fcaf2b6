/*
 * Registers the prefabs of the level and time controllers, along with the scene fields that let
 * level data fill in a controller's members by name. Each prefab is a new object with a single
 * component and nothing wired; the level controller's references are left to those fields.
 */
#include "content/prefabs/level_prefabs.hpp"

#include "content/scene_fields/camera_scene_fields.hpp"
#include "content/scene_fields/ui_scene_fields.hpp"
#include "engine/collision/box_collider.hpp"
#include "engine/level/scene_fields.hpp"
#include "game/canvas/main_canvas_controller.hpp"
#include "game/heroes/player_manager.hpp"
#include "game/hud/level_view.hpp"
#include "game/level/level_controller.hpp"
#include "game/time/time_controller.hpp"
#include "game/ui/windows_controller.hpp"

namespace burrow {
namespace {

void RegisterSceneFields() {
  // Each string is the key a level file uses for the member beside it, so renaming a string breaks
  // the files that set it, while a renamed member only needs its pointer changed.
  SceneFields::Register<LevelController>("LevelController")
      .Field("_particleFxParent", &LevelController::_particleFxParent)
      .Field("_lootParent", &LevelController::_lootParent)
      .Field("_playerManager", &LevelController::_playerManager)
      .Field("_timeController", &LevelController::_timeController)
      .Field("_windowsController", &LevelController::_windowsController)
      .Field("_mainCanvasController", &LevelController::_mainCanvasController)
      .Field("_levelView", &LevelController::_levelView)
      .Field("_useUniqueSaveFile", &LevelController::_useUniqueSaveFile)
      .Field("_logSaves", &LevelController::_logSaves)
      .Field("_logAnalytics", &LevelController::_logAnalytics);
}

}  // namespace

void RegisterLevelPrefabs(Assets& assets) {
  // The camera and UI fields are registered here as well, so one call covers all three sets.
  RegisterSceneFields();
  RegisterCameraSceneFields();
  RegisterUiSceneFields();
  assets.RegisterPrefab("Level/LevelController", [](Scene& scene) -> GameObject& {
    GameObject& go = scene.CreateGameObject("LevelController");
    go.AddComponent<LevelController>();
    return go;
  });
  assets.RegisterPrefab("Level/TimeController", [](Scene& scene) -> GameObject& {
    GameObject& go = scene.CreateGameObject("TimeController");
    go.AddComponent<TimeController>();
    return go;
  });
}

}  // namespace burrow
