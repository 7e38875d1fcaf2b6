/*
 * Assembles a level in the three steps that BaseLevelController::Awake calls in turn. The first
 * sets up the publisher SDK. The second loads the tables, logs what the config checks find, then
 * fills a Context by moving each loaded table into the system that uses it. The third gives the
 * scene's level view its view model and sets the frame rate. Loading ends before the Context is
 * created, so a failed table leaves no half-built systems behind. An unset time controller, player
 * manager or level view does not stop the start.
 */
#include "game/level/level_controller.hpp"

#include "engine/assets/assets.hpp"
#include "engine/core/engine.hpp"
#include "engine/log/debug.hpp"
#include "engine/publisher/publisher_sdk.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/scene.hpp"
#include "game/account/account_system.hpp"
#include "game/analytics/analytics_system.hpp"
#include "game/camera/navigation_system.hpp"
#include "game/canvas/canvas_system.hpp"
#include "game/canvas/main_canvas_controller.hpp"
#include "game/cheats/cheat_switch.hpp"
#include "game/cheats/cheat_system.hpp"
#include "game/config/config_check.hpp"
#include "game/config/config_loader.hpp"
#include "game/economy/attribute_system.hpp"
#include "game/economy/economy_config_checks.hpp"
#include "game/economy/item_system.hpp"
#include "game/economy/prices_system.hpp"
#include "game/economy/progress_system.hpp"
#include "game/economy/resources_system.hpp"
#include "game/economy/upgrades_system.hpp"
#include "game/effects/player_feedback_controller.hpp"
#include "game/enemies/enemies_config.hpp"
#include "game/enemies/enemies_config_checks.hpp"
#include "game/enemies/enemy_system.hpp"
#include "game/enemy_fx/enemy_damage_fx_spawner.hpp"
#include "game/enemy_fx/enemy_death_fx_spawner.hpp"
#include "game/farms/farm_buildings_system.hpp"
#include "game/farms/farms_config_checks.hpp"
#include "game/gates/gates_config_checks.hpp"
#include "game/gates/gates_system.hpp"
#include "game/harpoons/harpoon_system.hpp"
#include "game/hero_drops/hero_drop_system.hpp"
#include "game/heroes/heroes_system.hpp"
#include "game/heroes/player_manager.hpp"
#include "game/hud/level_view.hpp"
#include "game/hud/level_view_model.hpp"
#include "game/loot/loot_config_checks.hpp"
#include "game/loot/loot_system.hpp"
#include "game/missions/quest_pomrik_mission_system.hpp"
#include "game/mortar/mortar_hit_projection_spawner.hpp"
#include "game/mortar/mortar_system.hpp"
#include "game/quest_guidance/quest_navigation_system.hpp"
#include "game/quest_hud/quests_toast_system.hpp"
#include "game/quests/quests_config.hpp"
#include "game/quests/quests_config_checks.hpp"
#include "game/quests/quests_system.hpp"
#include "game/requirements/requirement_system.hpp"
#include "game/saves/file_storage.hpp"
#include "game/saves/save_system.hpp"
#include "game/saves/write_behind_storage.hpp"
#include "game/spawners/enemy_spawner_system.hpp"
#include "game/spawners/spawners_config_checks.hpp"
#include "game/time/time_controller.hpp"
#include "game/time/time_system.hpp"
#include "game/ui/windows_controller.hpp"
#include "game/ui/windows_system.hpp"
#include "game/underground_attack/underground_attack_system.hpp"
#include "game/vault/worm_vault_system.hpp"

namespace burrow {

std::filesystem::path LevelController::GetSavePath() {
  // This is the general save path, which depends on no scene; the level's own records use
  // GetUniqueSavePath instead.
  return FileStorage::GetSavePath();
}

std::filesystem::path LevelController::GetUniqueSavePath() const {
  // The scene name comes from the level file: FileStorage makes it one plain folder name.
  return FileStorage::GetUniqueSavePath(gameObject().scene().name(), _useUniqueSaveFile);
}

void LevelController::InternalPreContextLoad(Stopwatch& stopWatch) {
  // This runs before any table is read, so the SDK is already set up even when a bad table later
  // stops the level.
  PublisherSdk::Instance().Setup();
  // The same stopwatch runs through all the steps, so the times add up. If this line says 40 ms
  // and the configs line says 100 ms, the tables and checks took 60 ms, not 100.
  Debug::LogF("<color=yellow>LevelController: sdk init in {0} ms</color>", stopWatch.ElapsedMilliseconds());
}

std::unique_ptr<Context> LevelController::InternalContextLoad(Stopwatch& stopWatch) {
  // Tables, in the game's order; a table that cannot be read stops the start here.
  // 1
  auto resources = ConfigLoader::LoadConfigTable<ResourceEntryConfig>(_configsProvider.ResourcesUrl());
  // Returning null makes Awake stop before it publishes a context or collects systems, so
  // IsLoaded() stays false and the frame passes have nothing to call. The same holds for every
  // null return below.
  if (!resources) return nullptr;
  // 2
  auto items = ConfigLoader::LoadConfigTable<ItemConfigEntry>(_configsProvider.ItemsUrl());
  if (!items) return nullptr;
  // 3
  auto stats = ConfigLoader::LoadConfigTable<StatConfigEntry>(_configsProvider.StatsUrl());
  if (!stats) return nullptr;
  // 4
  auto heroes = ConfigLoader::LoadConfigTable<HeroConfigEntry>(_configsProvider.HeroesUrl());
  if (!heroes) return nullptr;
  // A heroes table that was read can still be refused here: FindRows returns a text when it finds
  // a problem and nothing otherwise. This must happen while the table is still held here, because
  // it is moved into HeroesSystem further down.
  if (const std::optional<std::string> problem =
          HeroesSystem::FindRows(*heroes, _configsProvider.HeroesUrl())) {
    Debug::LogError(*problem);
    return nullptr;
  }
  // 5
  auto enemies = EnemiesConfig::Load(_configsProvider.EnemiesUrl(), _configsProvider.ResourcesDropUrl(),
                                     _configsProvider.ItemDropUrl());
  // One result stands for the enemies table and both drop tables, so the start stops on it as a
  // whole.
  if (!enemies) return nullptr;
  // 6
  auto harpoons = ConfigLoader::LoadConfigTable<HarpoonConfigEntry>(_configsProvider.HarpoonsUrl());
  if (!harpoons) return nullptr;
  // 7
  auto upgrades = ConfigLoader::LoadIndexedConfigTable<UpgradeConfigEntry>(_configsProvider.UpgradesUrl());
  // Upgrades go through the indexed loader, unlike the other tables loaded on their own, and
  // UpgradesSystem is built from that result.
  if (!upgrades) return nullptr;
  // 8
  auto spawners = ConfigLoader::LoadConfigTable<EnemySpawnerConfigEntry>(_configsProvider.SpawnersUrl());
  if (!spawners) return nullptr;
  // 9
  auto quests = QuestsConfig::Load(_configsProvider.QuestsUrl(), _configsProvider.QuestsRequirementsUrl());
  if (!quests) return nullptr;
  // 10
  auto progress =
      ProgressConfig::Load(_configsProvider.ProgressConfigUrl(), _configsProvider.RewardsConfigUrl());
  if (!progress) return nullptr;
  // 11
  auto gates = ConfigLoader::LoadConfigTable<GateConfigEntry>(_configsProvider.GatesUrl());
  if (!gates) return nullptr;
  // 12
  auto farms = ConfigLoader::LoadConfigTable<FarmBuildingConfigEntry>(_configsProvider.FarmsUrl());
  // This is the last load that can stop the start; from here on problems are logged and the level
  // goes on.
  if (!farms) return nullptr;
  // What `burrow check` calls a failure (a formula that does not compile, a resource no table
  // has, ...) is logged here too, as check words it. The level goes on: each system already falls
  // back to a safe default for it (a stat keeps its base value, an enumeration its default member).
  ConfigCheckRegistry checks;
  // The checks receive addresses rather than the tables loaded above, so they do not depend on
  // those objects, which are moved away later. Passing the provider's addresses keeps the checks
  // on the same tables the level uses, even when the level file points elsewhere.
  AddEconomyConfigChecks(checks,
                         EconomyConfigAddresses{.resources = _configsProvider.ResourcesUrl(),
                                                .items = _configsProvider.ItemsUrl(),
                                                .stats = _configsProvider.StatsUrl(),
                                                .upgrades = _configsProvider.UpgradesUrl(),
                                                .progress = _configsProvider.ProgressConfigUrl(),
                                                .rewards = _configsProvider.RewardsConfigUrl(),
                                                .heroes = _configsProvider.HeroesUrl(),
                                                .harpoons = _configsProvider.HarpoonsUrl(),
                                                .farms = _configsProvider.FarmsUrl(),
                                                .resourceDrops = _configsProvider.ResourcesDropUrl()});
  const Engine* engine = Engine::Current();
  // Assets may be missing, for example when no engine runs, and the prefab test below allows for
  // that.
  const Assets* assets = engine != nullptr ? engine->GetService<Assets>() : nullptr;
  const auto isPrefab = [assets](std::string_view address) {
    // Without Assets nothing can be looked up, so every address counts as a prefab. Otherwise a
    // run without an engine would report each prefab address as missing.
    return assets == nullptr || assets->HasPrefab(address);
  };
  // Only the loot and enemies checks take the prefab test. The lambda holds a copy of the assets
  // pointer, so it can be copied into a check and called later, while the service exists.
  AddLootConfigChecks(checks, isPrefab,
                      LootConfigAddresses{.resourceDrops = _configsProvider.ResourcesDropUrl(),
                                          .itemDrops = _configsProvider.ItemDropUrl(),
                                          .items = _configsProvider.ItemsUrl()});
  AddEnemiesConfigChecks(checks, isPrefab,
                         EnemiesConfigAddresses{.enemies = _configsProvider.EnemiesUrl(),
                                                .resourceDrops = _configsProvider.ResourcesDropUrl(),
                                                .itemDrops = _configsProvider.ItemDropUrl(),
                                                .items = _configsProvider.ItemsUrl()});
  AddSpawnersConfigChecks(checks, SpawnersConfigAddresses{.spawners = _configsProvider.SpawnersUrl(),
                                                          .enemies = _configsProvider.EnemiesUrl()});
  // Quests get the widest set of addresses, eight in all: their own two tables and six belonging
  // to other parts of the game. Moving one of those tables to another address therefore matters
  // here too.
  AddQuestsConfigChecks(checks,
                        QuestsConfigAddresses{.quests = _configsProvider.QuestsUrl(),
                                              .requirements = _configsProvider.QuestsRequirementsUrl(),
                                              .enemies = _configsProvider.EnemiesUrl(),
                                              .items = _configsProvider.ItemsUrl(),
                                              .resources = _configsProvider.ResourcesUrl(),
                                              .spawners = _configsProvider.SpawnersUrl(),
                                              .resourceDrops = _configsProvider.ResourcesDropUrl(),
                                              .itemDrops = _configsProvider.ItemDropUrl()});
  AddGatesConfigChecks(checks, GatesConfigAddresses{.gates = _configsProvider.GatesUrl(),
                                                    .items = _configsProvider.ItemsUrl(),
                                                    .progress = _configsProvider.ProgressConfigUrl()});
  AddFarmsConfigChecks(checks, FarmsConfigAddresses{.farms = _configsProvider.FarmsUrl(),
                                                    .items = _configsProvider.ItemsUrl()});
  // The registry must be complete by now; a group added after this call would not be logged.
  // Nothing is returned to act on, so a problem found here does not stop the level.
  LogConfigCheckErrors(checks);
  Debug::LogF("<color=yellow>LevelController: configs init in {0} ms</color>",
              stopWatch.ElapsedMilliseconds());
  // The path depends on the scene's name and on _useUniqueSaveFile, so renaming a scene can change
  // where its records are looked for.
  const std::filesystem::path savePath = GetUniqueSavePath();
  Debug::Log("<color=yellow>LevelController: save path set to `" + savePath.string() + "`</color>");

  // Every early return lies above this line. From here the context owns each system added to it,
  // while scene objects such as the player manager are only borrowed.
  auto context = std::make_unique<Context>();
  // Systems, in the game's order (this is also the order of every lifecycle pass and of the frame
  // dispatch).
  // 1
  // Records are written behind the frame: a durable write can take milliseconds on phone flash,
  // and the vault changes many times a second while a price is being paid.
  context->Add(std::make_unique<SaveSystem>(
      std::make_unique<WriteBehindStorage>(std::make_unique<FileStorage>(savePath)), _logSaves));
  // 2
  if (TimeController* timeController = _timeController.Get()) {
    // Without a time controller this system is simply not added, so the context holds 32 systems
    // instead of 33. The others keep their order, but code that looks for TimeSystem must expect
    // to find none.
    context->Add(std::make_unique<TimeSystem>(*timeController));
  } else {
    Debug::LogError("LevelController: the scene has no TimeController; game time callbacks are off");
  }
  // 3
  context->Add(std::make_unique<CheatSystem>(CheatSwitch::ShowShop()));
  // 4
  context->Add(std::make_unique<WindowsSystem>(_windowsController.Get()));
  // 5
  context->Add(std::make_unique<AccountSystem>());
  // 6
  context->Add(std::make_unique<AnalyticsSystem>(_logAnalytics));
  // 7
  context->Add(std::make_unique<NavigationSystem>());
  // 8 to 12
  context->Add(std::make_unique<ResourcesSystem>(std::move(*resources)))
      .Add(std::make_unique<ProgressSystem>(std::move(*progress)))
      .Add(std::make_unique<ItemSystem>(std::move(*items)))
      .Add(std::make_unique<AttributeSystem>(std::move(*stats)))
      .Add(std::make_unique<UpgradesSystem>(std::move(*upgrades)));
  // 13
  PlayerManager* playerManager = _playerManager.Get();
  // A null manager is still passed on, so HeroesSystem is added either way and other systems can
  // find it.
  if (playerManager == nullptr) {
    // Levels without a player (tool levels, tests) run their systems all the same.
    Debug::LogDebug("LevelController: field _playerManager names no PlayerManager; the player is inert");
  }
  // The table is moved out here, so heroes must not be read after this line.
  context->Add(std::make_unique<HeroesSystem>(std::move(*heroes), playerManager));
  // 14
  context->Add(std::make_unique<HeroDropSystem>(_lootParent.Get()));
  // 15
  auto enemySystem = std::make_unique<EnemySystem>(std::move(*enemies));
  // The reference is taken before the system is handed over, because enemySystem is null after the
  // move. The move changes only who owns the system, not where it lives, so the reference stays
  // good for as long as the context keeps it.
  const EnemiesConfig& enemiesConfig = enemySystem->Config();
  context->Add(std::move(enemySystem));
  // 16
  context->Add(std::make_unique<HarpoonSystem>(std::move(*harpoons)));
  // 17
  context->Add(std::make_unique<EnemySpawnerSystem>(std::move(*spawners)));
  // 18
  context->Add(std::make_unique<RequirementSystem>());
  // 19
  context->Add(std::make_unique<QuestsSystem>(std::move(*quests)));
  // 20: reads the enemy system's tables, which live as long as it does
  context->Add(std::make_unique<QuestNavigationSystem>(enemiesConfig));
  // 21
  context->Add(std::make_unique<QuestsToastSystem>());
  // 22
  context->Add(std::make_unique<QuestPomrikMissionSystem>());
  // 23
  context->Add(std::make_unique<LootSystem>(_lootParent.Get()));
  // 24
  context->Add(std::make_unique<MortarSystem>(_lootParent.Get()));
  // 25
  context->Add(std::make_unique<GatesSystem>(std::move(*gates)));
  // 26
  // Levels without a HUD (tool levels, tests) leave it unset; views then are not made.
  context->Add(std::make_unique<CanvasSystem>(_mainCanvasController.Get()));
  // 27
  context->Add(std::make_unique<FarmBuildingsSystem>(std::move(*farms)));
  // 28, 29
  context->Add(std::make_unique<EnemyDamageFxSpawner>(_particleFxParent.Get()))
      .Add(std::make_unique<EnemyDeathFxSpawner>(_particleFxParent.Get()));
  // 30
  context->Add(std::make_unique<MortarHitProjectionSpawner>(_particleFxParent.Get()));
  // 31
  context->Add(std::make_unique<UndergroundAttackSystem>());
  // 32
  context->Add(std::make_unique<PricesSystem>());
  // 33
  context->Add(std::make_unique<WormVaultSystem>());

  context->Initialize();
  Debug::LogF("<color=yellow>LevelController: injections init in {0} ms</color>",
              stopWatch.ElapsedMilliseconds());
  // The context is not published yet: Awake does that once it has taken ownership. Code that runs
  // during this step cannot count on LevelContext::GetContext() to find it.
  return context;
}

void LevelController::InternalPostContextLoad(Stopwatch& stopWatch, Context& context) {
  // A level without a level view builds no LevelViewModel at all, but still gets its frame rate
  // below.
  if (LevelView* levelView = _levelView.Get()) {
    // The view model is built here rather than with the systems because it reads them from the
    // finished context. Ownership passes to the view.
    levelView->Setup(std::make_unique<LevelViewModel>(context));
    // The HUD that shows the level also shows what happens to the hero.
    PlayerManager* playerManager = _playerManager.Get();
    // The feedback controller is looked up on the level view itself. Both it and the player
    // manager are optional, and feedback is linked only when both exist.
    auto* feedback = levelView->GetComponent<PlayerFeedbackController>();
    if (playerManager != nullptr && feedback != nullptr) feedback->ServePlayer(*playerManager);
  }
  // This total counts from the start of Awake and includes the HUD set-up just above.
  Debug::LogF("<color=green>LevelController: total init in {0} ms</color>", stopWatch.ElapsedMilliseconds());
  // The target is 60 frames a second, about 16.7 ms for each frame. It is set only when a level
  // has started, so a failed start leaves the engine's rate as it was.
  if (Engine* engine = Engine::Current()) engine->setTargetFrameRate(60);
}

}  // namespace burrow
