#pragma once
// The part of a level gates and farms live in, with real saves: camera navigation, resources, player
// levels (0 to 5), the key items, the farm stats and their upgrades, the heroes (played by `player`, when
// given), requirements, a canvas without HUD, and the gate and farm systems with the shipped rows, registered
// in the game's order. Stopping cleans the level as quitting does, so a test can start again and see what was
// saved.

#include <memory>
#include <string>
#include <vector>

#include "game/camera/navigation_system.hpp"
#include "game/canvas/canvas_system.hpp"
#include "game/economy/attribute_system.hpp"
#include "game/economy/item_system.hpp"
#include "game/economy/progress_system.hpp"
#include "game/economy/resources_system.hpp"
#include "game/economy/saved_level.hpp"
#include "game/economy/upgrades_system.hpp"
#include "game/farms/farm_buildings_system.hpp"
#include "game/gates/gates_system.hpp"
#include "game/heroes/heroes_system.hpp"
#include "game/requirements/requirement_system.hpp"

namespace burrow::test {

struct WorldTables {
  std::vector<GateConfigEntry> gates{{"gate_ridge", "rusty_key", 1, false},
                                     {"gate_north_L5", "", 5, false},
                                     {"gate_bridge", "bridge_pass", 3, true}};
  std::vector<FarmBuildingConfigEntry> farms{
      {"farm_goo", "farm_permit", "Goo", "FarmGooRate", "FarmGooCapacity"}};
  std::string farmRate = "0.2 + FarmRateBonus";
  std::string farmCapacity = "50 + FarmCapacityBonus";
  // The farm's two upgrades (capacity listed first, shown second) and one of another building.
  std::vector<UpgradeConfigEntry> upgrades{
      {"farm_capacity_0", "farm_capacity", "WormFarm", 0, "FarmCapacityBonus", 0.0f, 0, "Scrap", 7},
      {"farm_capacity_1", "farm_capacity", "WormFarm", 1, "FarmCapacityBonus", 25.0f, 100, "Scrap", 7},
      {"farm_rate_0", "farm_rate", "WormFarm", 0, "FarmRateBonus", 0.0f, 0, "Scrap", 6},
      {"hero_cargo_0", "hero_cargo", "Hero", 0, "HeroCargoBonus", 0.0f, 0, "Scrap", 4}};
};

class WorldLevel {
 public:
  Context& Start(const WorldTables& tables = {}, IPlayerManager* player = nullptr) {
    HeroConfigEntry rider("Rider");
    rider.SetStat("MaxHealthStat", "HeroMaxHealth");
    HeroConfigEntry worm("Worm");
    worm.SetStat("MaxHealthStat", "HeroMaxHealth");
    std::vector<ProgressLevelEntry> levels;
    for (int level = 0; level <= 5; ++level)
      levels.emplace_back(std::to_string(level), level <= 1 ? 0 : 100 * level);
    return saved.Start(
        std::make_unique<NavigationSystem>(),
        std::make_unique<ResourcesSystem>(ConfigTable(std::vector<ResourceEntryConfig>{
            {"Scrap", true, 0, 1000, "Unload"}, {"Goo", false, 0, -1, "Default", "Icons/Resources/Goo"}})),
        std::make_unique<ProgressSystem>(
            ProgressConfig(ConfigTable(std::move(levels)), InventoryEntryConfigAdapter())),
        std::make_unique<ItemSystem>(ConfigTable(std::vector<ItemConfigEntry>{
            {"rusty_key", "Key"}, {"bridge_pass", "Key"}, {"farm_permit", "Key"}})),
        std::make_unique<AttributeSystem>(
            ConfigTable(std::vector<StatConfigEntry>{{"FarmGooRate", tables.farmRate},
                                                     {"FarmGooCapacity", tables.farmCapacity},
                                                     {"HeroMaxHealth", "100"}})),
        std::make_unique<UpgradesSystem>(
            IndexedConfigTable(std::vector<UpgradeConfigEntry>(tables.upgrades))),
        std::make_unique<HeroesSystem>(ConfigTable(std::vector<HeroConfigEntry>{rider, worm}), player),
        std::make_unique<RequirementSystem>(),
        std::make_unique<GatesSystem>(ConfigTable(std::vector<GateConfigEntry>(tables.gates))),
        std::make_unique<CanvasSystem>(nullptr),
        std::make_unique<FarmBuildingsSystem>(
            ConfigTable(std::vector<FarmBuildingConfigEntry>(tables.farms))));
  }
  void Stop() { saved.Stop(); }

  GatesSystem& Gates() { return saved.Get<GatesSystem>(); }
  FarmBuildingsSystem& Farms() { return saved.Get<FarmBuildingsSystem>(); }
  ItemSystem& Items() { return saved.Get<ItemSystem>(); }
  ProgressSystem& Progress() { return saved.Get<ProgressSystem>(); }
  ResourcesSystem& Resources() { return saved.Get<ResourcesSystem>(); }
  NavigationSystem& Navigation() { return saved.Get<NavigationSystem>(); }
  UpgradesSystem& Upgrades() { return saved.Get<UpgradesSystem>(); }

  // Frames of 1/60 s of the farms' production.
  void Run(double seconds) {
    const auto frames = static_cast<int>(seconds * 60.0 + 0.5);
    for (int i = 0; i < frames; ++i) Farms().OnUpdate(0.0f, 1.0f / 60.0f);
  }

  SavedLevel saved;
};

}  // namespace burrow::test
