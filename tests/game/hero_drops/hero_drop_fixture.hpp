/*
 * Gives hero drop tests a scene with its systems and helpers to load cargo, kill the hero and look
 * at what lies on the ground. The constructor prepares the canvas and the prefabs; Start then
 * builds the systems and has to be called before Carry, Die or Frame, which use what it creates.
 * Drops and loot are both put under one container, which the helpers search for active objects.
 * Each drop announced as added or removed is also recorded in a list.
 */
#pragma once
// A small level for hero drops: a main canvas (the countdown's rear HUD layer), the cargo (Scrap,
// picked up again from "Loot/Test"), the hero (health 100, cargo 50, magnet 3, drops lasting
// `dropLifetime` s; his position set by the test), the loot and hero drop systems under one
// container, and test prefabs for the drop and its countdown. A frame is 1/60 s: the engine's
// tick, then the drop system's update, as the level controller runs it.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/assets.hpp"
#include "engine/assets/text_assets.hpp"
#include "engine/core/engine.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/scene.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/text_label.hpp"
#include "engine/ui/ui_node.hpp"
#include "engine/ui_runtime/scene_canvas.hpp"
#include "engine/ui_runtime/ui_element.hpp"
#include "game/camera/navigation_system.hpp"
#include "game/canvas/billboard_controller.hpp"
#include "game/canvas/canvas_system.hpp"
#include "game/canvas/main_canvas_controller.hpp"
#include "game/config/config_loader.hpp"
#include "game/economy/attribute_system.hpp"
#include "game/economy/item_system.hpp"
#include "game/economy/progress_system.hpp"
#include "game/economy/resources_system.hpp"
#include "game/frame/context.hpp"
#include "game/hero_drops/hero_drop_system.hpp"
#include "game/hero_drops/hero_drop_view.hpp"
#include "game/heroes/fake_player_manager.hpp"
#include "game/heroes/heroes_system.hpp"
#include "game/level/level_context.hpp"
#include "game/loot/loot_system.hpp"
#include "game/saves/file_storage.hpp"
#include "game/saves/save_system.hpp"
#include "support/temp_dir.hpp"

namespace burrow::test {

// The resources table below spells out the same address for Scrap and Bolts, so the two have to
// change together.
inline constexpr const char* kDropLootAddress = "Loot/Test";
inline constexpr float kDropFrame = 1.0f / 60.0f;
// Scrap and Bolts are cargo that lies on the ground as "Loot/Test"; Glass is cargo without a
// pick-up object (a table slip).
inline constexpr const char* kResourcesCsv =
    "id,name,startAmount,maxAmount,loadingType,iconAddress,prefabAddress,isCargo,cargoConversionRate,"
    "sortOrder,showInInventory\n"
    "Scrap,Scrap,0,1000,Unload,,Loot/Test,TRUE,1,0,TRUE\n"
    "Bolts,Bolts,0,1000,Unload,,Loot/Test,TRUE,1,1,TRUE\n"
    "Glass,Glass,0,1000,Unload,,,TRUE,1,2,TRUE";

class HeroDropFixture : public ::testing::Test {
 protected:
  // The main canvas is made first: CanvasSystem receives its controller in Start, and the
  // countdown prefab looks the canvas up whenever a view is made.
  HeroDropFixture() {
    GameObject& canvasObject = engine.scene().CreateGameObject("MainCanvas");
    canvasObject.AddComponent<SceneCanvas>();
    mainCanvas = &canvasObject.AddComponent<MainCanvasController>();
    Assets& assets = Assets::Get(engine);
    assets.RegisterPrefab(std::string(HeroDropSystem::HERO_DROP_ADDRESS), [](Scene& scene) -> GameObject& {
      GameObject& go = scene.CreateGameObject("Hero_Drop");
      go.AddComponent<HeroDropController>();
      return go;
    });
    assets.RegisterPrefab(std::string(HeroDropController::kDefaultViewAddress),
                          [](Scene& scene) -> GameObject& {
                            GameObject& go = scene.CreateGameObject("HeroDropView");
                            UiNode* rear = SceneCanvas::Main(scene)->canvas().Layer(Canvas::kRearHudLayer);
                            UiElement& element = go.AddComponent<UiElement>(*rear, "HeroDropView");
                            UiNode& timer = element.Node()->CreateChild("Timer");
                            timer.AddComponent<TextLabel>();
                            // The reference Countdown later follows to read the text, so the label
                            // has to sit on this very node.
                            go.AddComponent<HeroDropView>()._timerText = timer.Ref();
                            go.AddComponent<BillboardController>()._wrapper = element.NodeRef();
                            return go;
                          });
    assets.RegisterPrefab(kDropLootAddress, [](Scene& scene) -> GameObject& {
      GameObject& go = scene.CreateGameObject("Loot");
      GameObject& model = scene.CreateGameObject("Model", &go.transform());
      auto& visual = go.AddComponent<VisualLootController>();
      visual._model = Ref<Transform>(&model.transform());
      go.AddComponent<LootController>()._visualLootController = Ref<VisualLootController>(&visual);
      return go;
    });
  }
  // The scene goes first: its controllers let go of the systems' models while they still exist.
  ~HeroDropFixture() override {
    engine.Quit();
    // Null when a test never called Start, or when Start stopped early because the table did not
    // load.
    if (levelContext != nullptr) levelContext->Release();
  }

  // Builds the tables, adds the systems to the context and only then fetches the pointers the
  // helpers use. The lifetime is a parameter so that a test can make drops run out sooner.
  void Start(float dropLifetime = 60.0f) {
    HeroConfigEntry rider("Rider");
    // The hero row holds stat names, not numbers. MaxHealthStat points to "HeroHealth", which the
    // stats table below sets to 100.
    rider.SetStat("MaxHealthStat", "HeroHealth");
    rider.SetStat("CargoCapacityStat", "HeroCargo");
    rider.SetStat("MagnetRadiusStat", "HeroMagnetRadius");
    rider.SetStat("MagnetSpeedStat", "HeroMagnetSpeed");
    rider.SetStat("DeathLootTimeoutStat", "HeroDeathLootTimeout");
    std::vector<HeroConfigEntry> heroRows{std::move(rider), HeroConfigEntry("Worm")};
    // A stat's value is text, here a plain number, hence to_string: a lifetime of 60 becomes
    // "60.000000".
    std::vector<StatConfigEntry> stats{{"HeroHealth", "100"},
                                       {"HeroCargo", "50"},
                                       {"HeroMagnetRadius", "3"},
                                       {"HeroMagnetSpeed", "10"},
                                       {"HeroDeathLootTimeout", std::to_string(dropLifetime)}};
    // The loader reads the table through a path, so the text is registered under one just for the
    // load. It is removed again at once, leaving nothing behind for other tests, even when the
    // assertion below ends Start.
    TextAssets::Register("test/drop_resources.csv", kResourcesCsv);
    auto resources = ConfigLoader::LoadConfigTable<ResourceEntryConfig>("test/drop_resources.csv");
    TextAssets::Unregister("test/drop_resources.csv");
    ASSERT_TRUE(resources.has_value()) << "the test's resources table does not load";
    // Saves go to the temporary folder, so no test sees the progress of another. HeroDropSystem
    // and LootSystem get the same container, which is what lets one search find both kinds of
    // object.
    context.Add(std::make_unique<SaveSystem>(std::make_unique<FileStorage>(dir.Path()), false))
        .Add(std::make_unique<NavigationSystem>())
        .Add(std::make_unique<ResourcesSystem>(std::move(*resources)))
        .Add(std::make_unique<ProgressSystem>(ProgressConfig(
            ConfigTable(std::vector<ProgressLevelEntry>{{"0", 0}, {"1", 0}}),
            InventoryEntryConfigAdapter(MultiConfigTable(std::vector<InventoryConfigEntry>{})))))
        .Add(std::make_unique<ItemSystem>(ConfigTable(std::vector<ItemConfigEntry>{})))
        .Add(std::make_unique<AttributeSystem>(ConfigTable(std::move(stats))))
        .Add(std::make_unique<HeroesSystem>(ConfigTable(std::move(heroRows)), &player))
        .Add(std::make_unique<HeroDropSystem>(&container))
        .Add(std::make_unique<LootSystem>(&container))
        .Add(std::make_unique<CanvasSystem>(mainCanvas))
        .Initialize();
    levelContext = std::make_unique<LevelContext>(context);
    drops = context.GetInstanceByType<HeroDropSystem>();
    heroes = context.GetInstanceByType<HeroesSystem>();
    cargo = &context.GetInstanceByType<ResourcesSystem>()->PlayerResources();
    // Observed before any test action, so the first drop is already recorded. The lists only grow:
    // a drop stays in `added` after it is removed.
    drops->HeroDropAdded().Observe(Callback<void(HeroDropController* const&)>::Bind(
        this, [this](HeroDropController* const& drop) { added.push_back(drop); }));
    drops->HeroDropRemoved().Observe(Callback<void(HeroDropController* const&)>::Bind(
        this, [this](HeroDropController* const& drop) { removed.push_back(drop); }));
  }

  void Carry(const std::string& type, int32_t amount) {
    context.GetInstanceByType<ResourcesSystem>()->PlayerCollectResources(type, amount);
  }
  // Ten times the hero's 100 health, so a single call is enough.
  void Die() { heroes->DealHeroDamage(1000.0f); }

  // The time is read after the tick, so the drop system works with the frame that has just begun
  // and not the previous one.
  void Frame() {
    engine.Tick(kDropFrame);
    const auto time = static_cast<float>(engine.time().time());
    drops->OnUpdate(time, engine.time().deltaTime());
  }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) Frame();
  }
  // Adding 0.5 before the cast rounds to the nearest frame: 1 s gives 60 even if the division
  // comes out slightly below it.
  void RunFor(float seconds) { Frames(static_cast<int>(seconds / kDropFrame + 0.5f)); }

  // The drop objects lying in the world now (pooled ones are inactive).
  std::vector<HeroDropController*> ActiveDrops() const { return ActiveUnder<HeroDropController>(); }
  std::vector<LootController*> ActiveLoot() const { return ActiveUnder<LootController>(); }

  // The countdown text over `drop`; empty while its view is not shown.
  static std::string Countdown(const HeroDropController& drop) {
    // Each step from the view object to its label may be missing, so each is checked, and a gap
    // anywhere gives the empty text.
    GameObject* view = drop.HeroDropView();
    auto* dropView = view != nullptr ? view->GetComponent<HeroDropView>() : nullptr;
    UiNode* node = dropView != nullptr ? dropView->_timerText.Get() : nullptr;
    auto* label = node != nullptr ? node->GetComponent<TextLabel>() : nullptr;
    return label != nullptr ? std::string(label->Text()) : std::string();
  }

  Engine engine;
  // Declared before the context, so the folder still exists while the save system is being
  // destroyed.
  TempDir dir;
  Context context;
  std::unique_ptr<LevelContext> levelContext;
  MainCanvasController* mainCanvas = nullptr;
  // Created from the engine in its initializer, so the engine must be declared above it. It exists
  // before the constructor body runs and long before Start passes it to the systems.
  Transform& container = engine.scene().CreateGameObject("Loot").transform();
  std::vector<std::string> events;
  // Keeps using the events list it is given, so that list has to be declared first.
  FakePlayerManager player{events};
  HeroDropSystem* drops = nullptr;
  HeroesSystem* heroes = nullptr;
  IBasicInventoryModel* cargo = nullptr;
  std::vector<HeroDropController*> added;
  std::vector<HeroDropController*> removed;

 private:
  template <typename T>
  std::vector<T*> ActiveUnder() const {
    // Looks at direct children only and at each object's own active flag. Both kinds of object
    // share the container, so a child without the requested component is skipped.
    std::vector<T*> active;
    for (int i = 0; i < container.childCount(); ++i) {
      auto* component = container.GetChild(i)->gameObject().GetComponent<T>();
      if (component != nullptr && component->gameObject().activeSelf()) active.push_back(component);
    }
    return active;
  }
};

}  // namespace burrow::test
