/*
 * Builds and drives the level that the loot tests run in. The constructor registers the prefab,
 * Start turns the numbers of a LootWorld into stats and starts the systems, and the test then
 * drops loot, calls RunFor and reads Active() or the systems. Start has to come before Loot(),
 * Resources() and Items(), which fetch their system from the level. The despawn time takes another
 * way: the prefab factory reads it from the fixture.
 */
#pragma once
// A small world for loot: an engine with one loot prefab, and a level context with the cargo
// (Scrap, capacity from a stat), the items, the hero (his position set by the test) and the loot
// system. Time advances in frames of 1/60 s.

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/assets.hpp"
#include "engine/core/engine.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/scene.hpp"
#include "game/camera/navigation_system.hpp"
#include "game/economy/attribute_system.hpp"
#include "game/economy/item_system.hpp"
#include "game/economy/progress_system.hpp"
#include "game/economy/resources_system.hpp"
#include "game/economy/saved_level.hpp"
#include "game/heroes/fake_player_manager.hpp"
#include "game/heroes/heroes_system.hpp"
#include "game/loot/loot_system.hpp"

namespace burrow::test {

inline constexpr const char* kLootAddress = "Loot/Test";
inline constexpr float kFrame = 1.0f / 60.0f;

struct LootWorld {
  int32_t cargoCapacity = 10;
  float magnetRadius = 3.0f;
  float magnetSpeed = 10.0f;
};

class LootFixture {
 public:
  LootFixture() {
    // The factory keeps a pointer to this fixture, so the fixture must stay where it is for as
    // long as prefabs are made.
    Assets::Get(engine).RegisterPrefab(kLootAddress, [this](Scene& scene) -> GameObject& {
      GameObject& go = scene.CreateGameObject("Loot");
      GameObject& model = scene.CreateGameObject("Model", &go.transform());
      auto& visual = go.AddComponent<VisualLootController>();
      visual._model = Ref<Transform>(&model.transform());
      auto& loot = go.AddComponent<LootController>();
      loot._visualLootController = Ref<VisualLootController>(&visual);
      // Read each time the factory runs: a test sets despawnTime before its loot is made, and a
      // later change doesn't reach that piece from here.
      loot._despawnTime = despawnTime;
      return go;
    });
  }

  LootSystem& Start(const LootWorld& world = {}) {
    // Each stat of the hero names an entry of the stats table below, where the value stands as
    // text: a magnetSpeed of 0.5 becomes "0.500000".
    HeroConfigEntry rider("Rider");
    rider.SetStat("MaxHealthStat", "HeroHealth");
    rider.SetStat("CargoCapacityStat", "HeroCargo");
    rider.SetStat("MagnetRadiusStat", "HeroMagnetRadius");
    rider.SetStat("MagnetSpeedStat", "HeroMagnetSpeed");
    std::vector<HeroConfigEntry> heroes{std::move(rider), HeroConfigEntry("Worm")};
    std::vector<StatConfigEntry> stats{{"HeroHealth", "100"},
                                       {"HeroCargo", std::to_string(world.cargoCapacity)},
                                       {"HeroMagnetRadius", std::to_string(world.magnetRadius)},
                                       {"HeroMagnetSpeed", std::to_string(world.magnetSpeed)}};
    level.Start(std::make_unique<NavigationSystem>(),
                std::make_unique<ResourcesSystem>(ConfigTable(std::vector<ResourceEntryConfig>{
                    {"Scrap", true, 0, 1000, "Unload"}, {"Goo", false, 0, -1}})),
                std::make_unique<ProgressSystem>(ProgressConfig(
                    ConfigTable(std::vector<ProgressLevelEntry>{{"0", 0}, {"1", 0}}),
                    InventoryEntryConfigAdapter(MultiConfigTable(std::vector<InventoryConfigEntry>{})))),
                std::make_unique<ItemSystem>(ConfigTable(
                    std::vector<ItemConfigEntry>{{"rusty_key", "Key"}, {"scrap_cache", "Resource", true}})),
                std::make_unique<AttributeSystem>(ConfigTable(std::move(stats))),
                std::make_unique<HeroesSystem>(ConfigTable(std::move(heroes)), &player),
                std::make_unique<LootSystem>(&container));
    return Loot();
  }

  LootSystem& Loot() { return level.Get<LootSystem>(); }
  ResourcesSystem& Resources() { return level.Get<ResourcesSystem>(); }
  ItemSystem& Items() { return level.Get<ItemSystem>(); }

  void RunFor(float seconds) {
    // Rounds to the nearest frame, since a plain cast could lose one when the float quotient falls
    // just short: 0.5 s gives 30 frames and 0.35 s gives 21.
    for (int i = 0; i < static_cast<int>(seconds / kFrame + 0.5f); ++i) engine.Tick(kFrame);
  }

  // The loot lying or flying now (pooled ones are inactive).
  std::vector<LootController*> Active() {
    std::vector<LootController*> active;
    // The pieces come in the order of the container's children, so tests tell them apart by size
    // or type and not by index.
    for (int i = 0; i < container.childCount(); ++i) {
      auto* loot = container.GetChild(i)->gameObject().GetComponent<LootController>();
      if (loot != nullptr && loot->gameObject().activeSelf()) active.push_back(loot);
    }
    return active;
  }

  static LootModel Scrap(int32_t amount, bool canSplit = true) {
    return LootModel(kLootAddress, DropType::Resource, "Scrap", amount, canSplit);
  }

  float despawnTime = 0.35f;
  Engine engine;
  // Needs engine declared above it, as the initializer creates an object in that engine's scene;
  // player needs events in the same way.
  Transform& container = engine.scene().CreateGameObject("Loot").transform();
  SavedLevel level;
  std::vector<std::string> events;
  FakePlayerManager player{events};
};

}  // namespace burrow::test
