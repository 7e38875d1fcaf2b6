/*
 * Builds the configuration in code, hands it to the systems and offers tests short calls to place
 * spawners, run frames and finish quests. The tables are joined by string ids: a quest names a
 * requirement, the requirement names an enemy, item or resource, and an enemy names its drop rows.
 * Time reaches the spawner system through a clock that reads `now`, which either Frames or the
 * test itself sets. Enemies exist only after frames with spawning on, while quest and spawner
 * models can be used without any frame.
 */
#pragma once
// A scene the quest guidance works in: scrappers (no drops), crawlers (a rare crystal) and diggers
// (Scrap), a spawner row for each, three quests the Elder gives (one for each kind of count) and a
// fourth that waits on the first, and the level's systems in the game's order, published as the
// running level. No hero: distances are measured from the origin. The spawner system only spawns
// when the test runs its frames with spawning on.

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/assets.hpp"
#include "engine/assets/text_assets.hpp"
#include "engine/collision/sphere_collider.hpp"
#include "engine/core/engine.hpp"
#include "engine/log/log_capture.hpp"
#include "engine/navigation/nav_mesh_agent.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/scene.hpp"
#include "engine/tween/tweens.hpp"
#include "game/camera/navigation_system.hpp"
#include "game/config/csv_serializer.hpp"
#include "game/economy/item_system.hpp"
#include "game/economy/resources_system.hpp"
#include "game/economy/saved_level.hpp"
#include "game/enemies/enemy_controller.hpp"
#include "game/enemies/enemy_system.hpp"
#include "game/enemies/enemy_visual_controller.hpp"
#include "game/level/level_context.hpp"
#include "game/pools/id_component.hpp"
#include "game/quest_guidance/quest_navigation_system.hpp"
#include "game/quests/quests_system.hpp"
#include "game/spawners/enemy_spawner_controller.hpp"
#include "game/spawners/enemy_spawner_system.hpp"
#include "game/ui/windows_system.hpp"

namespace burrow::test {

// Reads rows through the real CSV path, which takes an address and not text, so the text is
// registered just for the call. The rows are owned by the returned vector and the address is free
// again afterwards.
template <typename T>
std::vector<T> ParseRows(const std::string& address, const std::string& text) {
  TextAssets::Register(address, text);
  std::vector<T> rows = CsvSerializer::Deserialize<T>(address).value();
  TextAssets::Unregister(address);
  return rows;
}

// All three kinds share one prefab and differ only in their drop columns, so what tells them apart
// for guidance is the id and the drops, never the object. The drop ids must match the first column
// of the two drop tables below.
inline EnemiesConfig GuidanceEnemies() {
  return EnemiesConfig(
      ConfigTable(ParseRows<EnemyConfigEntry>("config/guidance_enemies.csv",
                                              "id,prefabAddress,enemyCombatType,resourcesToDrop,itemsToDrop\n"
                                              "scrapper,Enemies/Scrapper,Foot,,\n"
                                              "crawler,Enemies/Scrapper,Foot,,crawler_items\n"
                                              "digger,Enemies/Scrapper,Foot,digger_scrap,")),
      MultiConfigTable(std::vector<ResourceDropConfigEntry>{{"digger_scrap", "Scrap", 10, 1.0f}}),
      // The crystal is a rare drop behind a common one: both count.
      MultiConfigTable(std::vector<ItemDropConfigEntry>{{"crawler_items", "bolt", 1, 0.9f},
                                                        {"crawler_items", "crystal", 1, 0.05f}}));
}

// The controller is added last, so the agent, collider and visual controller are already on the
// object when it arrives.
inline GameObject& MakeScrapper(Scene& scene) {
  GameObject& go = scene.CreateGameObject("Scrapper");
  go.AddComponent<NavMeshAgent>();
  go.AddComponent<SphereCollider>(0.5f);
  go.AddComponent<EnemyVisualController>();
  go.AddComponent<EnemyController>();
  return go;
}

// The giver's id is set after construction and must equal the custom id that tests give the Elder
// object. An omitted prerequisite leaves the quest available from the start.
inline QuestConfigEntry ElderQuest(std::string id, std::string requirement, std::string type, int32_t target,
                                   std::string prerequisite = {}) {
  QuestConfigEntry row(std::move(id), std::move(requirement), std::move(type), target, "",
                       std::move(prerequisite));
  row.SetQuestGiverId("elder");
  return row;
}

class GuidanceLevel {
 public:
  GuidanceLevel() {
    Assets::Get(engine).RegisterPrefab("Enemies/Scrapper", MakeScrapper);
    Tweens::Get(engine);
    auto enemySystem = std::make_unique<EnemySystem>(GuidanceEnemies());
    // Taken before the system is moved into Start. Moving the unique_ptr leaves the system at its
    // address, so the reference stays good, whereas reading it through the pointer inside the
    // argument list could come after the move, as the order of evaluation is not fixed.
    const EnemiesConfig& enemiesConfig = enemySystem->Config();
    auto spawnerSystem = std::make_unique<EnemySpawnerSystem>(
        ConfigTable(std::vector<EnemySpawnerConfigEntry>{{"heaps", "scrapper", 2, 30.0f, 30.0f, 2, 0.0f},
                                                         {"crawlers", "crawler", 2, 30.0f, 30.0f, 2, 0.0f},
                                                         {"diggers", "digger", 2, 30.0f, 30.0f, 2, 0.0f}}));
    // The clock looks at `now` on each call and keeps no copy, so a test can move time by
    // assigning to it.
    spawnerSystem->SetClock([this] { return now; });
    // The four quests cover the three requirement columns: r_kill names an enemy, r_crystal an
    // item and r_scrap a resource. q_later reuses r_kill with a target of 2, but stays unavailable
    // until q_kill has been dealt with.
    Context& context = saved.Start(
        std::make_unique<WindowsSystem>(nullptr), std::make_unique<NavigationSystem>(),
        std::make_unique<ResourcesSystem>(
            ConfigTable(std::vector<ResourceEntryConfig>{{"Scrap", true, 0, 100000, "Unload"}})),
        std::make_unique<ItemSystem>(
            ConfigTable(std::vector<ItemConfigEntry>{{"crystal", "Generic"}, {"bolt", "Generic"}})),
        std::move(enemySystem), std::move(spawnerSystem),
        std::make_unique<QuestsSystem>(QuestsConfig(
            ConfigTable(
                std::vector<QuestConfigEntry>{ElderQuest("q_kill", "r_kill", "Elimination", 5),
                                              ElderQuest("q_crystal", "r_crystal", "ItemCollection", 3),
                                              ElderQuest("q_scrap", "r_scrap", "ResourceCollection", 150),
                                              ElderQuest("q_later", "r_kill", "Elimination", 2, "q_kill")}),
            ConfigTable(std::vector<QuestRequirementConfigEntry>{{"r_kill", "scrapper", "", ""},
                                                                 {"r_crystal", "", "crystal", ""},
                                                                 {"r_scrap", "", "", "Scrap"}}))),
        std::make_unique<QuestNavigationSystem>(enemiesConfig));
    level = std::make_unique<LevelContext>(context);
  }
  // Runs before any member is destroyed, so the level is released and the engine quits while the
  // systems held by `saved` still exist.
  ~GuidanceLevel() {
    level->Release();
    engine.Quit();
  }
  // The spawner clock captures `this`; a copy's systems would go on reading the time of the first
  // object.
  GuidanceLevel(const GuidanceLevel&) = delete;
  GuidanceLevel& operator=(const GuidanceLevel&) = delete;

  QuestsSystem& Quests() { return saved.Get<QuestsSystem>(); }
  // Dereferences without a check, so the id must be one of the four quests above.
  QuestModel& Quest(const std::string& id) { return *Quests().GetQuest(id); }
  QuestNavigationSystem& Guidance() { return saved.Get<QuestNavigationSystem>(); }
  EnemySpawnerSystem& Spawners() { return saved.Get<EnemySpawnerSystem>(); }
  NavigationSystem& Navigation() { return saved.Get<NavigationSystem>(); }

  // The id component keeps its default, under which the id is the object's name, so spawners
  // sharing a row need different names to have different ids. The radii keep the enemies within
  // half a unit of the spawner, which lets tests tell by position where an enemy came from.
  EnemySpawnerController& PlaceSpawner(const std::string& name, const std::string& row, glm::vec3 at) {
    GameObject& go = engine.scene().CreateGameObject(name);
    go.transform().setPosition(at);
    go.AddComponent<IdComponent>();
    auto& spawner = go.AddComponent<EnemySpawnerController>();
    spawner._configId = row;
    spawner._minSpawnRadius = 0.0f;
    spawner._maxSpawnRadius = 0.5f;
    return spawner;
  }
  // Frames of the engine; with `spawn`, the spawner system runs as the level controller runs it.
  void Frames(int count, bool spawn = false) {
    for (int i = 0; i < count; ++i) {
      engine.Tick(1.0f / 60.0f);
      // Copied after the tick and before the spawner update, so the clock and the time passed to
      // OnUpdate agree. This also overwrites any value a test has put in `now`.
      now = engine.time().time();
      if (spawn) Spawners().OnUpdate(static_cast<float>(now), 1.0f / 60.0f);
    }
  }
  // Starts the quest and counts it to its target.
  void Complete(const std::string& id) {
    Quests().StartQuest(id);
    QuestModel& quest = Quest(id);
    // Reports the whole target in one call, with the type and entity read from the quest's own
    // configuration: for q_kill that is Elimination, scrapper, 5. The quest ends up completed but
    // not collected.
    Quests().CheckQuests(*quest.Config().TryQuestType(), *quest.RequirementsConfig()->GetRequiredEntityId(),
                         quest.Config().TargetAmount());
  }

  // Members are built from here down and destroyed in reverse: the log capture is in place before
  // the engine exists and outlasts everything else.
  LogCapture log;
  Engine engine;
  SavedLevel saved;
  double now = 0.0;
  std::unique_ptr<LevelContext> level;
};

}  // namespace burrow::test
