/*
 * Brings an engine to the state a level load needs, then hands the source on to LoadLevelScene.
 * LoadLevel goes through PrepareEngine each time, which may run repeatedly on one engine because
 * it looks for the Assets service before fetching any. The default level differs from others only
 * in its address.
 */
#include "content/level/default_level.hpp"

#include "content/engine_test/engine_test_prefabs.hpp"
#include "content/prefabs/building_prefabs.hpp"
#include "content/prefabs/effect_prefabs.hpp"
#include "content/prefabs/enemy_fx_prefabs.hpp"
#include "content/prefabs/enemy_hud_prefabs.hpp"
#include "content/prefabs/enemy_prefabs.hpp"
#include "content/prefabs/harpoon_prefabs.hpp"
#include "content/prefabs/hero_drop_prefabs.hpp"
#include "content/prefabs/hud_prefabs.hpp"
#include "content/prefabs/level_prefabs.hpp"
#include "content/prefabs/lock_prefabs.hpp"
#include "content/prefabs/loot_prefabs.hpp"
#include "content/prefabs/main_canvas_prefabs.hpp"
#include "content/prefabs/mortar_prefabs.hpp"
#include "content/prefabs/player_prefabs.hpp"
#include "content/prefabs/poi_prefabs.hpp"
#include "content/prefabs/quest_hud_prefabs.hpp"
#include "content/prefabs/quest_prefabs.hpp"
#include "content/prefabs/spawner_prefabs.hpp"
#include "content/prefabs/test_level_prefabs.hpp"
#include "content/prefabs/trigger_prefabs.hpp"
#include "content/prefabs/ui_sprites.hpp"
#include "content/prefabs/underground_prefabs.hpp"
#include "content/prefabs/vault_prefabs.hpp"
#include "content/prefabs/window_prefabs.hpp"
#include "content/prefabs/world_prefabs.hpp"
#include "content/prefabs/worm_body_prefabs.hpp"
#include "engine/assets/assets.hpp"
#include "engine/collision/physics.hpp"
#include "engine/navigation/navigation.hpp"
#include "engine/scheduler/scheduler.hpp"
#include "engine/tween/tweens.hpp"

namespace burrow {

void PrepareEngine(Engine& engine) {
  // Has to be read before Assets::Get below puts the service in place. Its presence is the sole
  // sign that the prefabs are registered, so nothing else may add Assets to the engine before the
  // first call.
  const bool prepared = engine.GetService<Assets>() != nullptr;
  // Services first, so none joins in the middle of a frame.
  Assets& assets = Assets::Get(engine);
  Scheduler::Get(engine);
  Tweens::Get(engine);
  Physics::Get(engine);
  Navigation::Get(engine);
  // On a later call the services are only fetched again; leaving here keeps each prefab from being
  // registered a second time.
  if (prepared) return;
  RegisterLevelPrefabs(assets);
  RegisterTestLevelPrefabs(assets);
  RegisterWormBodyPrefabs(assets);
  RegisterPlayerPrefabs(assets);
  RegisterHarpoonPrefabs(assets);
  RegisterWindowPrefabs(assets);
  RegisterHudPrefabs(assets);
  RegisterPoiPrefabs(assets);
  RegisterSpawnerPrefabs(assets);
  RegisterEffectPrefabs(assets);
  RegisterLootPrefabs(assets);
  RegisterHeroDropPrefabs(assets);
  RegisterBuildingPrefabs(assets);
  RegisterWorldPrefabs(assets);
  RegisterMortarPrefabs(assets);
  RegisterEnemyPrefabs(assets);
  RegisterEnemyFxPrefabs(assets);
  RegisterEnemyHudPrefabs(assets);
  RegisterTriggerPrefabs(assets);
  RegisterVaultPrefabs(assets);
  RegisterLockPrefabs(assets);
  RegisterUndergroundPrefabs(assets);
  RegisterQuestPrefabs(assets);
  RegisterQuestHudPrefabs(assets);
  RegisterUiSprites(assets);
  RegisterMainCanvasPrefab(assets);
  // The engine test level plays from the command line like any other level.
  RegisterEngineTestPrefabs(assets);
}

LevelSceneResult LoadLevel(Engine& engine, std::string_view source) {
  // Preparing comes first because loading creates objects through the prefab registry and sets the
  // mesh on the Navigation service.
  PrepareEngine(engine);
  return LoadLevelScene(engine, source);
}

LevelSceneResult BuildDefaultLevel(Engine& engine) {
  return LoadLevel(engine, kDefaultLevelAddress);
}

}  // namespace burrow
