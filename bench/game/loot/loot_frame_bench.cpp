// One frame of 200 loot pieces on the ground (each a loot controller and its spinning model): lying
// out of the hero's magnet reach, and inside it with a full cargo, where every piece asks for room
// and raises the cargo-full warning every frame (the busiest steady state loot has). The whole
// engine frame is measured; the counter reports heap allocations per frame once the pieces exist
// (expected: 0).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "allocation_counter.hpp"
#include "engine/assets/assets.hpp"
#include "engine/core/engine.hpp"
#include "engine/log/debug.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/scene.hpp"
#include "game/camera/navigation_system.hpp"
#include "game/economy/attribute_system.hpp"
#include "game/economy/item_system.hpp"
#include "game/economy/progress_system.hpp"
#include "game/economy/resources_system.hpp"
#include "game/frame/context.hpp"
#include "game/heroes/heroes_system.hpp"
#include "game/heroes/i_player_manager.hpp"
#include "game/loot/loot_system.hpp"
#include "game/saves/file_storage.hpp"
#include "game/saves/save_system.hpp"

namespace burrow {
namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr const char* kAddress = "Bench/Loot";
constexpr int kPieces = 200;
constexpr int kCargoCapacity = 40;

// The hero standing still where the benchmark puts him.
class StandingHero final : public IPlayerManager {
 public:
  bool IsMounted() const override { return false; }
  const GameObject* HeroObject() const override { return nullptr; }
  const GameObject* WormObject() const override { return nullptr; }
  glm::vec3 ActorInControlPosition() const override { return position; }
  bool HasLockedOnTarget() const override { return false; }
  void RespawnHero() override {}
  void OnDamaged(float) override {}
  void PlayLevelUp() override {}
  void PlayLootCollected() override {}
  glm::vec3 position{0.0f};
};

// As the game's Scrap pile: the loot object, its model and three cubes.
GameObject& MakeLoot(Scene& scene) {
  GameObject& go = scene.CreateGameObject("Loot");
  GameObject& model = scene.CreateGameObject("Model", &go.transform());
  for (int i = 0; i < 3; ++i) scene.CreateGameObject("Cube", &model.transform());
  auto& visual = go.AddComponent<VisualLootController>();
  visual._model = Ref<Transform>(&model.transform());
  go.AddComponent<LootController>()._visualLootController = Ref<VisualLootController>(&visual);
  return go;
}

class LootWorld {
 public:
  LootWorld()
      : _folder(std::filesystem::temp_directory_path() /
                ("burrow_loot_bench_" + std::to_string(std::random_device{}()))) {
    Assets::Get(engine).RegisterPrefab(kAddress, MakeLoot);
    HeroConfigEntry rider("Rider");
    rider.SetStat("MaxHealthStat", "HeroHealth");
    rider.SetStat("CargoCapacityStat", "HeroCargo");
    rider.SetStat("MagnetRadiusStat", "HeroMagnetRadius");
    rider.SetStat("MagnetSpeedStat", "HeroMagnetSpeed");
    std::vector<HeroConfigEntry> heroes{std::move(rider), HeroConfigEntry("Worm")};
    context.Add(std::make_unique<SaveSystem>(std::make_unique<FileStorage>(_folder), false))
        .Add(std::make_unique<NavigationSystem>())
        .Add(std::make_unique<ResourcesSystem>(ConfigTable(
            std::vector<ResourceEntryConfig>{{"Scrap", true, 0, 100'000, "Unload"}, {"Goo", false, 0, -1}})))
        .Add(std::make_unique<ProgressSystem>(ProgressConfig(
            ConfigTable(std::vector<ProgressLevelEntry>{{"0", 0}, {"1", 0}}),
            InventoryEntryConfigAdapter(MultiConfigTable(std::vector<InventoryConfigEntry>{})))))
        .Add(std::make_unique<ItemSystem>(ConfigTable(std::vector<ItemConfigEntry>{})))
        .Add(std::make_unique<AttributeSystem>(
            ConfigTable(std::vector<StatConfigEntry>{{"HeroHealth", "100"},
                                                     {"HeroCargo", std::to_string(kCargoCapacity)},
                                                     {"HeroMagnetRadius", "30"},
                                                     {"HeroMagnetSpeed", "10"}})))
        .Add(std::make_unique<HeroesSystem>(ConfigTable(std::move(heroes)), &hero))
        .Add(std::make_unique<LootSystem>(&container));
    context.Initialize();
  }
  ~LootWorld() {
    context.Clean();
    std::error_code error;
    std::filesystem::remove_all(_folder, error);
  }
  LootWorld(const LootWorld&) = delete;
  LootWorld& operator=(const LootWorld&) = delete;

  // 200 stacks scattered on a 20 × 10 grid round the origin, made and past their magnet delay.
  void Scatter() {
    LootSystem& loot = *context.GetInstanceByType<LootSystem>();
    for (int i = 0; i < kPieces; ++i) {
      const glm::vec3 at{static_cast<float>(i % 20) - 10.0f, 0.0f, static_cast<float>(i / 20) - 5.0f};
      loot.SplitLoot(at, LootModel(kAddress, DropType::Resource, "Scrap", 5));
    }
    for (int i = 0; i < 60; ++i) engine.Tick(kFrame);
  }

  Engine engine;
  Transform& container = engine.scene().CreateGameObject("Loot").transform();
  StandingHero hero;
  Context context;

 private:
  std::filesystem::path _folder;
};

// range(0): 0 with the hero far away, 1 with the hero among the loot and the cargo full.
void BM_LootFrame(benchmark::State& state) {
  Debug::SetConsoleEnabled(false);
  {
    LootWorld world;
    const bool near = state.range(0) == 1;
    world.hero.position = near ? glm::vec3(0.0f) : glm::vec3(1000.0f, 0.0f, 1000.0f);
    if (near)
      world.context.GetInstanceByType<ResourcesSystem>()->PlayerCollectResources("Scrap", kCargoCapacity);
    world.Scatter();
    int fails = 0;
    world.context.GetInstanceByType<LootSystem>()->CollectFailSignal().Observe(
        Callback<void()>::Bind(&fails, [&fails] { ++fails; }));
    const long long before = ThreadAllocationCount();
    for (auto _ : state) world.engine.Tick(kFrame);
    const long long allocations = ThreadAllocationCount() - before;
    state.counters["allocs/frame"] =
        static_cast<double>(allocations) / static_cast<double>(std::max<int64_t>(state.iterations(), 1));
    state.counters["pieces"] = static_cast<double>(world.container.childCount());
    if (world.container.childCount() != kPieces) state.SkipWithError("the loot was not all made");
    if (near && fails == 0) state.SkipWithError("no piece asked for room");
  }
  Debug::SetConsoleEnabled(true);
}
BENCHMARK(BM_LootFrame)->Arg(0)->Arg(1)->ArgName("hero_near_full_cargo")->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace burrow
