// What the default level's world objects cost a frame while the player stands idle far from them:
// three gates waiting (one ordinary gate open and counting down would cost the same) and the Goo
// farm producing. Each iteration is one engine frame of 1/60 s plus the farms' frame update.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/collision/box_collider.hpp"
#include "engine/collision/sphere_collider.hpp"
#include "engine/core/engine.hpp"
#include "engine/log/debug.hpp"
#include "engine/navigation/nav_mesh_obstacle.hpp"
#include "engine/scene/game_object.hpp"
#include "game/camera/navigation_system.hpp"
#include "game/canvas/canvas_system.hpp"
#include "game/economy/attribute_system.hpp"
#include "game/economy/item_system.hpp"
#include "game/economy/progress_system.hpp"
#include "game/economy/resources_system.hpp"
#include "game/farms/farm_building_controller.hpp"
#include "game/farms/farm_buildings_system.hpp"
#include "game/frame/context.hpp"
#include "game/gates/gate_controller.hpp"
#include "game/gates/gates_system.hpp"
#include "game/heroes/heroes_system.hpp"
#include "game/level/level_context.hpp"
#include "game/requirements/requirement_system.hpp"

namespace burrow {
namespace {

// Setup runs from data to scene: the context's systems are filled from small in-memory tables and
// initialized, the level context is made over them, and only then are the engine and its objects
// created. Teardown goes the other way. Setup and the first tick stay outside the timed loop.
void BM_WorldObjectsIdleFrame(benchmark::State& state) {
  // Console logging is switched off first, so that writing log lines does not end up in the frame
  // time.
  Debug::SetConsoleEnabled(false);
  // Both heroes name the same health stat, so the single HeroMaxHealth row of 100 below serves the
  // two of them.
  HeroConfigEntry rider("Rider");
  rider.SetStat("MaxHealthStat", "HeroMaxHealth");
  HeroConfigEntry worm("Worm");
  worm.SetStat("MaxHealthStat", "HeroMaxHealth");
  // No save system: record writes are another room's cost.
  Context context;
  // At a rate of 0.2, a capacity of 1,000,000 takes 5,000,000 rate periods to fill, so the farm
  // does not reach its cap and stop producing partway through a run.
  context.Add(std::make_unique<NavigationSystem>())
      .Add(std::make_unique<ResourcesSystem>(
          ConfigTable(std::vector<ResourceEntryConfig>{{"Goo", false, 0, -1}})))
      .Add(std::make_unique<ProgressSystem>(ProgressConfig(
          ConfigTable(std::vector<ProgressLevelEntry>{{"0", 0}, {"1", 0}, {"3", 300}, {"5", 600}}),
          InventoryEntryConfigAdapter())))
      .Add(std::make_unique<ItemSystem>(ConfigTable(std::vector<ItemConfigEntry>{
          {"rusty_key", "Key"}, {"bridge_pass", "Key"}, {"farm_permit", "Key"}})))
      .Add(std::make_unique<AttributeSystem>(ConfigTable(std::vector<StatConfigEntry>{
          {"FarmGooRate", "0.2"}, {"FarmGooCapacity", "1000000"}, {"HeroMaxHealth", "100"}})))
      .Add(std::make_unique<HeroesSystem>(ConfigTable(std::vector<HeroConfigEntry>{rider, worm}), nullptr))
      .Add(std::make_unique<RequirementSystem>())
      .Add(std::make_unique<GatesSystem>(
          ConfigTable(std::vector<GateConfigEntry>{{"gate_ridge", "rusty_key", 1, false},
                                                   {"gate_north_L5", "", 5, false},
                                                   {"gate_bridge", "bridge_pass", 3, true}})))
      .Add(std::make_unique<CanvasSystem>(nullptr))
      .Add(std::make_unique<FarmBuildingsSystem>(ConfigTable(std::vector<FarmBuildingConfigEntry>{
          {"farm_goo", "farm_permit", "Goo", "FarmGooRate", "FarmGooCapacity"}})));
  context.Initialize();
  // Only the item named in the farm's row is handed over. The rusty_key and bridge_pass of the
  // gate rows are not, which keeps those gates waiting.
  context.GetInstanceByType<ItemSystem>()->PlayerCollectItem("farm_permit", 1);
  LevelContext level(context);
  {
    // The inner block makes the engine, and the scene objects with it, end before the level
    // context is released.
    Engine engine;
    // The object names repeat the row ids of the gates table. Nothing else set on the controllers
    // below says which row they belong to.
    for (const char* id : {"gate_ridge", "gate_north_L5", "gate_bridge"}) {
      GameObject& go = engine.scene().CreateGameObject(id);
      // The door is a child, so what the gate does to its visuals leaves the obstacle and trigger
      // on the parent untouched.
      GameObject& door = engine.scene().CreateGameObject("Door", &go.transform());
      auto& obstacle = go.AddComponent<NavMeshObstacle>(glm::vec3(4.0f, 3.0f, 1.0f));
      go.AddComponent<BoxCollider>(glm::vec3(6.0f, 3.0f, 6.0f)).setIsTrigger(true);
      auto& gate = go.AddComponent<GateController>();
      gate._obstacle = Ref<NavMeshObstacle>(&obstacle);
      gate._visuals = Ref<Transform>(&door.transform());
    }
    GameObject& farm = engine.scene().CreateGameObject("farm_goo");
    GameObject& zone = engine.scene().CreateGameObject("Zone", &farm.transform());
    zone.AddComponent<SphereCollider>(3.2f).setIsTrigger(true);
    farm.AddComponent<FarmBuildingController>()._triggerObject = Ref<GameObject>(&zone);
    GameObject& hero = engine.scene().CreateGameObject("Hero");
    hero.AddComponent<SphereCollider>(0.3f);
    // About 85 units from the origin, where the farm and gates are left. The farm zone and the
    // hero touch only within 3.2 + 0.3 = 3.5 units.
    hero.transform().setPosition({60.0f, 0.0f, 60.0f});
    auto* farms = context.GetInstanceByType<FarmBuildingsSystem>();
    constexpr float kFrame = 1.0f / 60.0f;
    // One untimed tick, so that work the objects do only on their first frame is not measured.
    engine.Tick(kFrame);
    for (auto _ : state) {
      engine.Tick(kFrame);
      // The engine is not given the context here, so the farms' frame update is called by hand
      // with the same step.
      farms->OnUpdate(0.0f, kFrame);
    }
    engine.Quit();
  }
  level.Release();
}
BENCHMARK(BM_WorldObjectsIdleFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace burrow
