// Whole headless frames of the default level with its full HUD on the main canvas: the level, vault,
// health and drawer views, the cargo bar over the hero, the POI arrows and the player's feedback.
// The HUD's share is the difference to the same frames with the HUD switched off (its views and
// view models, the arrows and the feedback screen), and the main canvas's layout pass on its own.
// Saving every change costs more than the HUD does, so the changing frames also run with saving
// stopped. Every frame reports what it allocates once warm.

#include <benchmark/benchmark.h>

#include <array>
#include <filesystem>
#include <string>

#include <unistd.h>

#include "allocation_counter.hpp"
#include "content/level/default_level.hpp"
#include "engine/core/engine.hpp"
#include "engine/log/debug.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/storage/persistent_data.hpp"
#include "engine/ui_runtime/scene_canvas.hpp"
#include "game/economy/inventory_entry.hpp"
#include "game/economy/progress_system.hpp"
#include "game/economy/resources_system.hpp"
#include "game/effects/player_feedback_controller.hpp"
#include "game/frame/context.hpp"
#include "game/heroes/hero_model.hpp"
#include "game/heroes/heroes_system.hpp"
#include "game/hud/level_view.hpp"
#include "game/level/level_context.hpp"
#include "game/poi/poi_controller.hpp"
#include "game/saves/save_system.hpp"

namespace burrow {
namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kWarmUpFrames = 300;
// Enough to keep the home arrow and the cargo bar up, well below the cargo's capacity.
constexpr int32_t kCargoScrap = 5;

// The default level loaded into a temporary data folder, warmed up, with the HUD's pieces and the
// systems that feed it found once. Only one lives at a time (the level's context is global).
class DefaultLevelHud {
 public:
  explicit DefaultLevelHud(const char* tag)
      : _data(std::filesystem::temp_directory_path() /
              ("burrow-bench-hud-" + std::string(tag) + "-" + std::to_string(::getpid()))) {
    Debug::SetConsoleEnabled(false);
    PersistentData::SetRoot(_data);
    BuildDefaultLevel(_engine);
    _engine.Tick(kFrame);
    Context* context = LevelContext::GetContext();
    if (context == nullptr) return;
    _resources = context->GetInstanceByType<ResourcesSystem>();
    _saves = context->GetInstanceByType<SaveSystem>();
    _progress = context->GetInstanceByType<ProgressSystem>();
    if (auto* heroes = context->GetInstanceByType<HeroesSystem>())
      _hero = dynamic_cast<HeroModel*>(&heroes->HeroModel());
    _view = _engine.scene().FindObjectOfType<LevelView>();
    _poi = _engine.scene().FindObjectOfType<POIController>();
    _feedback = _engine.scene().FindObjectOfType<PlayerFeedbackController>();
    if (_view != nullptr) _canvas = _view->GetComponent<SceneCanvas>();
  }

  ~DefaultLevelHud() {
    _engine.Quit();
    PersistentData::SetRoot({});
    std::error_code error;
    std::filesystem::remove_all(_data, error);
    Debug::SetConsoleEnabled(true);
  }

  DefaultLevelHud(const DefaultLevelHud&) = delete;
  DefaultLevelHud& operator=(const DefaultLevelHud&) = delete;

  // Why the benchmark would mean nothing here; null when everything it needs is there.
  const char* Missing() const {
    if (_resources == nullptr || _progress == nullptr || _hero == nullptr || _saves == nullptr)
      return "the default level lacks the systems its HUD follows";
    if (_view == nullptr || _canvas == nullptr)
      return "the default level lacks the level view on its main canvas";
    if (_poi == nullptr) return "the default level lacks its POI controller";
    if (_feedback == nullptr) return "the default level lacks the player's feedback";
    return nullptr;
  }

  Engine& engine() { return _engine; }
  ResourcesSystem& resources() { return *_resources; }
  ProgressSystem& progress() { return *_progress; }
  HeroModel& hero() { return *_hero; }
  LevelView& view() { return *_view; }
  POIController& poi() { return *_poi; }
  Canvas& canvas() { return _canvas->canvas(); }

  void Ticks(int frames) {
    for (int i = 0; i < frames; ++i) _engine.Tick(kFrame);
  }

  // Scrap aboard, so the cargo bar floats over the hero and the home arrow shows.
  void LoadCargo() {
    const int32_t carried = _resources->CargoSize().Value();
    if (carried < kCargoScrap) _resources->PlayerCollectResources("Scrap", kCargoScrap - carried);
  }

  // Two drop arrows on objects of their own, far enough from the hero to be faded fully in.
  void AddTwoDrops() {
    const glm::vec3 hero =
        _hero != nullptr && _view->ViewModel() != nullptr && _view->ViewModel()->HeroTransform() != nullptr
            ? _view->ViewModel()->HeroTransform()->position()
            : glm::vec3(0.0f);
    const std::array<glm::vec3, 2> offsets{glm::vec3(12.0f, 0.0f, 4.0f), glm::vec3(-9.0f, 0.0f, 11.0f)};
    for (size_t i = 0; i < offsets.size(); ++i) {
      GameObject& drop = _engine.scene().CreateGameObject("BenchDrop" + std::to_string(i));
      drop.transform().setPosition(hero + offsets[i]);
      _poi->AddDrop(drop.transform());
    }
  }

  // Every HUD piece stops showing and following: the views (with the cargo bar) and their view
  // models, the arrows and the player's feedback screen. The systems and their saves go on as
  // before, and so do the bubbles the hero's own controller asks the feedback for.
  void SwitchOffHud() {
    LevelView& view = *_view;
    if (CargoView* cargo = view.Cargo()) cargo->gameObject().SetActive(false);
    if (auto* level = view.levelHudView.Get()) level->gameObject().SetActive(false);
    if (auto* health = view.healthView.Get()) health->gameObject().SetActive(false);
    if (auto* vault = view.vaultView.Get()) vault->gameObject().SetActive(false);
    if (auto* drawer = view.drawerView.Get()) drawer->gameObject().SetActive(false);
    view.setEnabled(false);
    view.DestroyViewModel();
    _feedback->setEnabled(false);
    _poi->gameObject().SetActive(false);
  }

  // Every change from now on stays unsaved (the temporary folder is emptied), so what is left of a
  // frame is the game reacting to it: the economy, the HUD and the rest of the frame.
  void StopSaving() { _saves->DeleteAll(); }

  bool CargoBarShown() const {
    CargoView* cargo = _view->Cargo();
    return cargo != nullptr && cargo->gameObject().activeInHierarchy() && _view->ViewModel() != nullptr &&
           _view->ViewModel()->CargoResourcesViewModel() != nullptr &&
           _view->ViewModel()->CargoResourcesViewModel()->ShowCargo().Value();
  }

 private:
  std::filesystem::path _data;
  Engine _engine;
  ResourcesSystem* _resources = nullptr;
  SaveSystem* _saves = nullptr;
  ProgressSystem* _progress = nullptr;
  HeroModel* _hero = nullptr;
  LevelView* _view = nullptr;
  POIController* _poi = nullptr;
  PlayerFeedbackController* _feedback = nullptr;
  SceneCanvas* _canvas = nullptr;
};

// Fifty changes a frame that between them reach every HUD view: the vault's Scrap and Goo (header
// counters and drawer), the cargo (cargo bar and home arrow), the hero's health (hearts and
// vignette) and experience (level header, and the bubble the player's feedback floats for every
// gain). `xpGains` of the fifty are experience; the rest take turns over the other four. Each kind
// of change undoes its previous one, so the level stays where it is however long the run.
class HudChanges {
 public:
  static constexpr int kPerFrame = 50;

  HudChanges(DefaultLevelHud& level, int xpGains)
      : _level(level), _xpGains(xpGains), _fullHealth(level.hero().MaxHealth().Value()) {}

  void Apply() {
    for (int i = 0; i < _xpGains; ++i) GainExperience();
    for (int i = _xpGains; i < kPerFrame; ++i) {
      const int kind = _next;
      _next = (_next + 1) % kOtherKinds;
      const bool up = _up[kind];
      _up[kind] = !up;
      ResourcesSystem& resources = _level.resources();
      switch (kind) {
        case 0:
          up ? resources.AddVaultResources(_vaultScrap) : resources.DeductVaultResources(_vaultScrap);
          break;
        case 1:
          up ? resources.AddVaultResources(_vaultGoo) : resources.DeductVaultResources(_vaultGoo);
          break;
        case 2:
          up ? resources.PlayerCollectResources("Scrap", 1) : resources.DeductPlayerResources("Scrap", 1);
          break;
        default:
          _level.hero().SetHealth(up ? _fullHealth * 0.75f : _fullHealth);
          break;
      }
    }
  }

 private:
  static constexpr int kOtherKinds = 4;

  // Experience climbs inside the first level and starts over just before the next one, so no
  // level-up (with its rewards and window) joins in.
  void GainExperience() {
    IProgressModel& progress = _level.progress().ProgressModel();
    if (progress.XpAmount() + 1 >= progress.NextLevelXp()) {
      _level.progress().ResetProgress();
    } else {
      _level.progress().Receive(1);
    }
  }

  DefaultLevelHud& _level;
  const int _xpGains;
  const float _fullHealth;
  const InventoryEntry _vaultScrap{"Scrap", 3};
  const InventoryEntry _vaultGoo{"Goo", 2};
  std::array<bool, kOtherKinds> _up{true, true, true, true};
  int _next = 0;
};

void ReportFrames(benchmark::State& state, long long allocationsBefore) {
  state.counters["allocs/frame"] = static_cast<double>(ThreadAllocationCount() - allocationsBefore) /
                                   static_cast<double>(state.iterations());
  state.counters["x real time"] =
      benchmark::Counter(static_cast<double>(state.iterations()) * kFrame, benchmark::Counter::kIsRate);
}

// Arg hud 1: every binding live; 0: the same changes and frame with the HUD switched off (its view
// models too). Arg saves 1: every change saved as the game does (the records are encoded on this
// thread and written by the save worker); 0: saving stopped, which leaves the HUD's share far
// clearer. Arg xp: how many of the fifty changes are experience gains.
void BM_DefaultLevelHudChangingFrame(benchmark::State& state) {
  DefaultLevelHud level("changing");
  if (const char* missing = level.Missing()) {
    state.SkipWithError(missing);
    return;
  }
  level.LoadCargo();
  level.Ticks(kWarmUpFrames);
  if (state.range(0) == 0) level.SwitchOffHud();
  if (state.range(1) == 0) level.StopSaving();
  HudChanges changes(level, static_cast<int>(state.range(2)));
  // Warm with the changes too: the first saves of each record and the first texts of each width.
  for (int i = 0; i < 120; ++i) {
    changes.Apply();
    level.engine().Tick(kFrame);
  }
  const long long before = ThreadAllocationCount();
  for (auto _ : state) {
    changes.Apply();
    level.engine().Tick(kFrame);
  }
  ReportFrames(state, before);
  state.counters["changes/frame"] = HudChanges::kPerFrame;
}
BENCHMARK(BM_DefaultLevelHudChangingFrame)
    ->ArgNames({"hud", "saves", "xp"})
    ->Args({1, 1, 1})
    ->Args({1, 0, 1})
    ->Args({0, 0, 1})
    ->Args({1, 0, 10})
    ->Unit(benchmark::kMicrosecond);

// Nothing changes: the cargo bar over the hero, the home arrow and two drop arrows, laid out every
// frame. Arg hud as above.
void BM_DefaultLevelHudIdleFrame(benchmark::State& state) {
  DefaultLevelHud level("idle");
  if (const char* missing = level.Missing()) {
    state.SkipWithError(missing);
    return;
  }
  level.LoadCargo();
  level.AddTwoDrops();
  level.Ticks(kWarmUpFrames);
  const bool hud = state.range(0) != 0;
  if (hud && (!level.CargoBarShown() || level.poi().ArrowCount() != 3)) {
    state.SkipWithError("the cargo bar or the three arrows are not up");
    return;
  }
  state.counters["arrows"] = static_cast<double>(level.poi().ArrowCount());
  if (!hud) level.SwitchOffHud();
  level.Ticks(60);
  const long long before = ThreadAllocationCount();
  for (auto _ : state) level.engine().Tick(kFrame);
  ReportFrames(state, before);
}
BENCHMARK(BM_DefaultLevelHudIdleFrame)->ArgName("hud")->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

// The UI runtime's layout pass over the main canvas alone, in the idle scene above: what the HUD
// costs every frame even when nothing in it changes.
void BM_DefaultLevelHudIdleLayout(benchmark::State& state) {
  DefaultLevelHud level("layout");
  if (const char* missing = level.Missing()) {
    state.SkipWithError(missing);
    return;
  }
  level.LoadCargo();
  level.AddTwoDrops();
  level.Ticks(kWarmUpFrames);
  Canvas& canvas = level.canvas();
  const long long before = ThreadAllocationCount();
  for (auto _ : state) canvas.UpdateLayout();
  state.counters["allocs/pass"] =
      static_cast<double>(ThreadAllocationCount() - before) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_DefaultLevelHudIdleLayout)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace burrow
