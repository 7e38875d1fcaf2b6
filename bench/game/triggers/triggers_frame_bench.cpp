// One frame (one physics step of 0.02 s, then every zone's update) of 200 zones, 50 of each kind,
// on a 20 × 10 grid 4 units apart, with the hero walking a loop through a column of them, so zones
// keep seeing him come and go, wait, run, spend and toggle. No canvas system: the zones' HUD views
// are the canvas system's cost, not the zones'. The counter reports heap allocations per frame once
// the walk has gone round once (expected: 0).
#include <benchmark/benchmark.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "allocation_counter.hpp"
#include "engine/collision/sphere_collider.hpp"
#include "engine/core/engine.hpp"
#include "engine/log/debug.hpp"
#include "engine/scene/behaviour.hpp"
#include "engine/scene/game_object.hpp"
#include "game/camera/navigation_system.hpp"
#include "game/economy/attribute_system.hpp"
#include "game/economy/i_spendable.hpp"
#include "game/economy/progress_system.hpp"
#include "game/economy/resources_system.hpp"
#include "game/frame/context.hpp"
#include "game/heroes/heroes_system.hpp"
#include "game/level/level_context.hpp"
#include "game/mvvm/observable_value.hpp"
#include "game/mvvm/signal.hpp"
#include "game/saves/file_storage.hpp"
#include "game/saves/save_system.hpp"
#include "game/triggers/cta_trigger.hpp"
#include "game/triggers/interaction_trigger.hpp"
#include "game/triggers/spend_trigger.hpp"
#include "game/triggers/toggle_trigger.hpp"

namespace burrow {
namespace {

// TriggerWorld builds the engine, the game systems and the grid, where each zone gets a trigger
// collider, a Place and one of four trigger components. Walker moves the hero from the physics
// step, and the triggers he sets off call into Place, which adds to one counter shared by all
// zones. The benchmark ticks a whole lap untimed, then measures single ticks and takes its figures
// as differences from readings made before the loop.
constexpr float kFrame = 0.02f;
constexpr int kColumns = 20;
constexpr int kRows = 10;
constexpr float kSpacing = 4.0f;
// With the hero's own radius of 0.4, contact begins 1.9 from a zone's centre. Two such reaches
// make 3.8, less than the spacing of 4, so he leaves one zone before he touches the next in the
// column.
constexpr float kZoneRadius = 1.5f;
// The walk: up the first column of zones and down the second, 30 s a lap (a little over a second in each
// zone, so every kind gets to run).
constexpr float kLapSeconds = 30.0f;
// 30 s at 0.02 s a step gives 1500 steps. Walker wraps on this number, and the benchmark sizes its
// warm-up by it.
constexpr int kLapFrames = static_cast<int>(kLapSeconds / kFrame);

class WalkingHero final : public IPlayerManager {
 public:
  bool IsMounted() const override { return false; }
  const GameObject* HeroObject() const override { return hero; }
  const GameObject* WormObject() const override { return nullptr; }
  glm::vec3 ActorInControlPosition() const override { return {}; }
  bool HasLockedOnTarget() const override { return false; }
  IObservable<bool>* MountChanges() override { return &mountChanges; }
  void RespawnHero() override {}
  void OnDamaged(float) override {}
  void PlayLevelUp() override {}
  void PlayLootCollected() override {}

  // Not owned. It stays null while the context initializes and is set once the hero object exists.
  const GameObject* hero = nullptr;
  Signal<bool> mountChanges;
};

class Place final : public Behaviour, public IInteractable, public ISpendable, public ITogglableInteraction {
 public:
  IObservableValue<bool>& ShowBadge() override { return _badge; }
  void Interact() override { ++uses; }
  bool CanInteract() const override { return true; }
  IObservable<>& RequirementFilledSignal() override { return _filled; }
  void Spend() override { ++uses; }
  void OnSpendStop() override {}
  void ToggleOn() override { ++uses; }
  void ToggleOff() override {}
  IObservable<>& InteractionDoneSignal() override { return _done; }

  // Shared by every zone and never reset, so it carries over from one run of the benchmark to the
  // next; readers must compare two readings.
  static inline long long uses = 0;

 private:
  ObservableValue<bool> _badge{false};
  Signal<> _filled;
  Signal<> _done;
};

// Walks the hero along a rectangle through the first column's zones.
class Walker final : public Behaviour {
 protected:
  // The position follows from the step count alone, so every lap is identical. A quarter of the
  // way round gives x = 0, z = 18; three quarters gives x = 4, z = 18. The sideways moves between
  // the columns happen in a single step, at the halfway point and at the wrap.
  void FixedUpdate() override {
    const float t = static_cast<float>(_step++ % kLapFrames) / static_cast<float>(kLapFrames);
    const float height = kSpacing * static_cast<float>(kRows - 1);
    const float z = t < 0.5f ? 2.0f * t * height : (2.0f - 2.0f * t) * height;
    const float x = t < 0.5f ? 0.0f : kSpacing;
    transform().setPosition({x, 0.0f, z});
  }

 private:
  int _step = 0;
};

// Kind 2, the spend zone, starts without delay and is continuous. The others wait 0.3 s, or 15
// steps, which fits well inside the time the hero needs to cross a zone. The numbers must match
// those in AddZone.
TriggerSetting Timing(int kind) {
  TriggerSetting setting;
  setting._triggerDelaySeconds = kind == 2 ? 0.0f : 0.3f;
  setting._triggerCooldown = 0.1f;
  setting._continuous = kind == 2;
  return setting;
}

class TriggerWorld {
 public:
  TriggerWorld()
      : _folder(std::filesystem::temp_directory_path() /
                ("burrow_triggers_bench_" + std::to_string(std::random_device{}()))) {
    HeroConfigEntry rider("Rider");
    rider.SetStat("MaxHealthStat", "HeroHealth");
    HeroConfigEntry worm("Worm");
    worm.SetStat("MaxHealthStat", "HeroHealth");
    context.Add(std::make_unique<SaveSystem>(std::make_unique<FileStorage>(_folder), false))
        .Add(std::make_unique<NavigationSystem>())
        .Add(std::make_unique<ResourcesSystem>(ConfigTable(std::vector<ResourceEntryConfig>{})))
        .Add(std::make_unique<ProgressSystem>(ProgressConfig(
            ConfigTable(std::vector<ProgressLevelEntry>{{"0", 0}, {"1", 0}}),
            InventoryEntryConfigAdapter(MultiConfigTable(std::vector<InventoryConfigEntry>{})))))
        .Add(std::make_unique<AttributeSystem>(
            ConfigTable(std::vector<StatConfigEntry>{{"HeroHealth", "100"}})))
        .Add(std::make_unique<HeroesSystem>(ConfigTable(std::vector<HeroConfigEntry>{rider, worm}), &player));
    context.Initialize();
    _levelContext = std::make_unique<LevelContext>(context);
    for (int i = 0; i < kColumns * kRows; ++i) AddZone(i);
    GameObject& hero = engine.scene().CreateGameObject("Hero");
    hero.AddComponent<SphereCollider>(0.4f);
    hero.AddComponent<Walker>();
    player.hero = &hero;
  }
  // The engine quits while the level context and the systems still exist. The folder is removed
  // through the error_code overload, because an exception leaving a destructor would end the
  // program.
  ~TriggerWorld() {
    engine.Quit();
    _levelContext->Release();
    std::error_code error;
    std::filesystem::remove_all(_folder, error);
  }
  TriggerWorld(const TriggerWorld&) = delete;
  TriggerWorld& operator=(const TriggerWorld&) = delete;

  Engine engine;
  WalkingHero player;
  // Declared after player, whose address the heroes system receives, so the context is destroyed
  // first and that pointer does not outlive its target.
  Context context;

 private:
  // Kinds take turns down each column: interaction, call to action, spend, toggle.
  void AddZone(int index) {
    // Index 13 is column 1, row 3, placed at (4, 0, 12), and of kind 1. Ten rows do not divide
    // evenly by four kinds, but the two columns on the walk together hold five zones of each.
    const int column = index / kRows;
    const int row = index % kRows;
    GameObject& zone = engine.scene().CreateGameObject("Zone");
    zone.transform().setPosition(
        {kSpacing * static_cast<float>(column), 0.0f, kSpacing * static_cast<float>(row)});
    zone.AddComponent<SphereCollider>(kZoneRadius).setIsTrigger(true);
    zone.AddComponent<Place>();
    const int kind = index % 4;
    if (kind == 0) zone.AddComponent<InteractionTrigger>()._setting = Timing(kind);
    if (kind == 1) zone.AddComponent<CtaTrigger>()._setting = Timing(kind);
    if (kind == 2) zone.AddComponent<SpendTrigger>()._setting = Timing(kind);
    if (kind == 3) zone.AddComponent<ToggleTrigger>()._setting = Timing(kind);
  }

  std::filesystem::path _folder;
  std::unique_ptr<LevelContext> _levelContext;
};

void BM_TriggersFrame(benchmark::State& state) {
  Debug::SetConsoleEnabled(false);
  {
    TriggerWorld world;
    // One full lap and one step more, so allocations made on a zone's first visit fall before the
    // baseline.
    for (int i = 0; i < kLapFrames + 1; ++i) world.engine.Tick(kFrame);
    const long long usesBefore = Place::uses;
    const long long before = ThreadAllocationCount();
    for (auto _ : state) world.engine.Tick(kFrame);
    const long long allocations = ThreadAllocationCount() - before;
    const double frames = static_cast<double>(std::max<int64_t>(state.iterations(), 1));
    state.counters["allocs/frame"] = static_cast<double>(allocations) / frames;
    // Per simulated second, not per second of run time: 60 uses over 1500 frames are 60 / 30 s =
    // 2.
    state.counters["runs/s"] = static_cast<double>(Place::uses - usesBefore) / (frames * kFrame);
    // Checked only for runs longer than a lap, since a short one may end before any zone has had
    // time to run.
    if (state.iterations() > kLapFrames && Place::uses == usesBefore) state.SkipWithError("no zone ever ran");
  }
  // Comes after the inner block, so the world's shutdown is silent too.
  Debug::SetConsoleEnabled(true);
}
BENCHMARK(BM_TriggersFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace burrow
