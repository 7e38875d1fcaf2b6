// 1 000 enemies die in one frame, as a horde swallowed at once. The level's kill path (the enemy
// back to its pool, the kill announced) runs with the quests listening: with two quests started that
// count something else ("none counted") and with a quest counting every kill towards a target it
// never reaches, its record written behind the frame ("all counted"). The same frame without a
// quests system is the baseline the quests' share is read against. Allocations are counted over
// the timed part only.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "allocation_counter.hpp"
#include "engine/animation/animator.hpp"
#include "engine/assets/assets.hpp"
#include "engine/collision/sphere_collider.hpp"
#include "engine/core/engine.hpp"
#include "engine/log/debug.hpp"
#include "engine/navigation/nav_mesh_agent.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/scene.hpp"
#include "game/camera/navigation_system.hpp"
#include "game/economy/item_system.hpp"
#include "game/economy/resources_system.hpp"
#include "game/enemies/enemy_system.hpp"
#include "game/enemies/i_enemy_spawn_area.hpp"
#include "game/frame/context.hpp"
#include "game/mvvm/observable_value.hpp"
#include "game/quests/quests_system.hpp"
#include "game/saves/file_storage.hpp"
#include "game/saves/save_system.hpp"
#include "game/saves/write_behind_storage.hpp"

namespace burrow {
namespace {

constexpr const char* kAddress = "Bench/Scrapper";
constexpr int kKills = 1000;

enum class Quests { None, NoneCounted, AllCounted };

class BenchArea final : public IEnemySpawnArea {
 public:
  glm::vec3 Center() const override { return glm::vec3(0.0f); }
  float WanderRadius() const override { return 30.0f; }
  float LeashRadius() const override { return 60.0f; }
};

GameObject& MakeEnemy(Scene& scene) {
  GameObject& go = scene.CreateGameObject("Enemy");
  go.AddComponent<NavMeshAgent>();
  go.AddComponent<SphereCollider>(0.5f);
  Animator& animator = go.AddComponent<Animator>();
  AnimatorController controller("Enemy");
  controller.AddBool("IsWalking").AddBool("IsMeleeAttacking").AddBool("IsRangedAttacking");
  controller.AddFloat("Movement").AddFloat("AttackSpeed", 1.0f);
  controller.AddState("Idle", 1.0f).Loop();
  animator.SetController(controller);
  go.AddComponent<EnemyVisualController>();
  go.AddComponent<EnemyController>();
  return go;
}

QuestsConfig BenchQuests(Quests quests) {
  std::vector<QuestConfigEntry> rows;
  std::vector<QuestRequirementConfigEntry> requirements{
      {"r_crawler", "crawler", "", ""}, {"r_scrap", "", "", "Scrap"}, {"r_scrapper", "scrapper", "", ""}};
  rows.emplace_back("q_crawlers", "r_crawler", "Elimination", 10);
  rows.emplace_back("q_scrap", "r_scrap", "ResourceCollection", 150);
  // Never completed, so every kill is counted, signalled and saved.
  if (quests == Quests::AllCounted) rows.emplace_back("q_horde", "r_scrapper", "Elimination", 1 << 30);
  return QuestsConfig(ConfigTable(std::move(rows)), ConfigTable(std::move(requirements)));
}

// A fresh save folder, removed with the world.
struct SaveFolder {
  SaveFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "burrow_quests_bench_XXXXXX").string();
    if (mkdtemp(pattern.data()) != nullptr) path = pattern;
  }
  ~SaveFolder() {
    std::error_code ignored;
    if (!path.empty()) std::filesystem::remove_all(path, ignored);
  }
  std::filesystem::path path;
};

struct World {
  explicit World(Quests quests) {
    Debug::SetConsoleEnabled(false);
    Assets::Get(engine).RegisterPrefab(kAddress, MakeEnemy);
    context.Add(std::make_unique<SaveSystem>(
        std::make_unique<WriteBehindStorage>(std::make_unique<FileStorage>(saves.path)), false));
    context.Add(std::make_unique<NavigationSystem>());
    context.Add(std::make_unique<ResourcesSystem>(
        ConfigTable(std::vector<ResourceEntryConfig>{{"Scrap", true, 0, 100000, "Unload"}})));
    context.Add(std::make_unique<ItemSystem>(ConfigTable(std::vector<ItemConfigEntry>{})));
    std::vector<EnemyConfigEntry> enemies;
    enemies.emplace_back("scrapper", kAddress, EnemyCombatType::Foot);
    context.Add(std::make_unique<EnemySystem>(EnemiesConfig(ConfigTable(std::move(enemies)),
                                                            MultiConfigTable<ResourceDropConfigEntry>(),
                                                            MultiConfigTable<ItemDropConfigEntry>())));
    if (quests != Quests::None) context.Add(std::make_unique<QuestsSystem>(BenchQuests(quests)));
    context.Initialize();
    system = context.GetInstanceByType<EnemySystem>();
    if (auto* questsSystem = context.GetInstanceByType<QuestsSystem>()) {
      for (const QuestModel* quest : questsSystem->Quests()) questsSystem->StartQuest(quest->Id());
      questsForCheck = questsSystem;
    }
    for (int i = 0; i < kKills; ++i) models.push_back(system->GetModel("scrapper", key));
    SpawnAll();
    engine.Tick(1.0f / 60.0f);
  }
  ~World() {
    context.Clean();
    engine.Quit();
  }

  // Brings every model back to life (from the pool once it has its objects).
  void SpawnAll() {
    placed = 0;
    for (auto& model : models) {
      system->SpawnEnemyController(
          *model, [this](EnemyController& enemy) { enemy.Setup(*models[placed++], area, context); });
    }
    for (auto& model : models) model->Damage(1.0e9f, DamageSource::Hero);
  }
  // The frame in which the whole horde's death sequences end.
  void KillAll() {
    for (auto& model : models) model->Free();
  }

  SaveFolder saves;
  Engine engine;
  Context context;
  EnemySystem* system = nullptr;
  QuestsSystem* questsForCheck = nullptr;
  ObservableValue<bool> key{false};
  BenchArea area;
  std::vector<std::unique_ptr<EnemyModel>> models;
  size_t placed = 0;
};

void BM_ThousandKillsInOneFrame(benchmark::State& state) {
  const auto quests = static_cast<Quests>(state.range(0));
  World world(quests);
  if (world.system->LiveCount() != kKills) {
    state.SkipWithError("not every enemy came alive");
    return;
  }
  long long allocations = 0;
  for (auto _ : state) {
    state.PauseTiming();
    if (world.system->LiveCount() != kKills) world.SpawnAll();
    const long long before = ThreadAllocationCount();
    state.ResumeTiming();
    world.KillAll();
    state.PauseTiming();
    allocations += ThreadAllocationCount() - before;
    state.ResumeTiming();
  }
  if (quests == Quests::AllCounted) {
    QuestModel* horde = world.questsForCheck->GetQuest("q_horde");
    if (horde == nullptr || horde->CurrentAmount().Value() < kKills)
      state.SkipWithError("the kills were not counted");
  }
  state.counters["allocs/kill"] =
      static_cast<double>(allocations) / static_cast<double>(state.iterations() * kKills);
  state.SetItemsProcessed(state.iterations() * kKills);
}
BENCHMARK(BM_ThousandKillsInOneFrame)
    ->ArgName("quests")
    ->Arg(static_cast<int>(Quests::None))
    ->Arg(static_cast<int>(Quests::NoneCounted))
    ->Arg(static_cast<int>(Quests::AllCounted))
    ->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace burrow
