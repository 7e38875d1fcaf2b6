/*
 * Builds a running level around the vault in the constructor, in a fixed order: sprites and prefab
 * factories first, then the canvas, then the systems that take the canvas and the hero, and last
 * the `upgrades` provider. A test then puts a controller in the scene with Place, lets time pass
 * with Frame or RunFor, and reads the outcome from the resources, the header counters and the
 * recorded views. The two prefab factories capture the fixture and append a Ref to `icons` or
 * `bubbles` for each object they make. Teardown quits the engine before it releases the level
 * context.
 */
#pragma once
// A small home base for the vault: a level context with real saves, the cargo and vault resources
// (Scrap and Goo, both cargo, room for 10000), a hero of 100 health, the worm vault's stat
// ("WormVaultUnlock" = the "WormVaultBonus" attribute, raised through `upgrades`), a main canvas
// whose header has a "Scrap" and a "Goo" counter, and stand-in flying icon and bubble prefabs that
// record what they were shown. Time advances in frames of 1/60 s.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/assets.hpp"
#include "engine/core/engine.hpp"
#include "engine/effects/decal.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/scene.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text_label.hpp"
#include "engine/ui/ui_node.hpp"
#include "engine/ui_runtime/scene_canvas.hpp"
#include "game/camera/navigation_system.hpp"
#include "game/canvas/canvas_system.hpp"
#include "game/canvas/main_canvas_controller.hpp"
#include "game/economy/attribute_system.hpp"
#include "game/economy/i_attribute_provider_model.hpp"
#include "game/economy/progress_system.hpp"
#include "game/economy/resources_system.hpp"
#include "game/economy/saved_level.hpp"
#include "game/effects/burst_detail_view.hpp"
#include "game/effects/effect_ui_root.hpp"
#include "game/effects/item_hud_view.hpp"
#include "game/heroes/fake_player_manager.hpp"
#include "game/heroes/heroes_system.hpp"
#include "game/level/level_context.hpp"
#include "game/mvvm/signal.hpp"
#include "game/ui/windows_system.hpp"
#include "game/vault/worm_vault_system.hpp"

namespace burrow::test {

inline constexpr float kFrame = 1.0f / 60.0f;
inline constexpr const char* kIconAddress = "Test/FlyingIcon";
inline constexpr const char* kBubbleAddress = "Test/Bubble";

// An upgrade as the attribute system sees it.
class FakeUpgrade final : public IAttributeProviderModel {
 public:
  // Hands out the live map, so a later Set shows through a pointer taken earlier.
  const AttributeMap* Attributes() const override { return &attributes; }
  IObservable<>& OnAttributesChanged() override { return changed; }
  // The map is written before the signal goes out, so an observer that reads Attributes() in its
  // callback sees the new value. It notifies even when the value has not changed.
  void Set(const std::string& name, float value) {
    attributes[name] = value;
    changed.Notify();
  }
  AttributeMap attributes;
  Signal<> changed;
};

class VaultFixture : public ::testing::Test {
 protected:
  VaultFixture() {
    Assets& assets = Assets::Get(engine);
    assets.RegisterSprite("Icons/Scrap");
    assets.RegisterSprite("Icons/Goo");
    // Runs once for each flying icon that is instantiated. The view is added before EffectUiRoot
    // because the callback keeps a reference to it and fills in `_icon` when it is given the root
    // node to build under.
    assets.RegisterPrefab(kIconAddress, [this](Scene& scene) -> GameObject& {
      GameObject& go = scene.CreateGameObject("FlyingIcon");
      auto& view = go.AddComponent<ItemHUDView>();
      go.AddComponent<EffectUiRoot>([&view](UiNode& root) {
        UiNode& icon = root.CreateChild("Icon");
        icon.AddComponent<Image>();
        view._icon = icon.Ref();
      });
      icons.push_back(Ref<ItemHUDView>(&view));
      return go;
    });
    // Same scheme as the flying icon. The icon wrapper and the quantity both hang under "Group",
    // so the one CanvasGroup there fades the whole bubble.
    assets.RegisterPrefab(kBubbleAddress, [this](Scene& scene) -> GameObject& {
      GameObject& go = scene.CreateGameObject("Bubble");
      auto& view = go.AddComponent<BurstDetailView>();
      go.AddComponent<EffectUiRoot>([&view](UiNode& root) {
        UiNode& group = root.CreateChild("Group");
        group.AddComponent<CanvasGroup>();
        UiNode& wrapper = group.CreateChild("IconWrapper");
        UiNode& icon = wrapper.CreateChild("Icon");
        icon.AddComponent<Image>();
        UiNode& quantity = group.CreateChild("Quantity");
        quantity.AddComponent<TextLabel>();
        view._fadingGroup = group.Ref();
        view._iconWrapper = wrapper.Ref();
        view._icon = icon.Ref();
        view._quantityLabel = quantity.Ref();
      });
      bubbles.push_back(Ref<BurstDetailView>(&view));
      return go;
    });

    GameObject& canvasObject = engine.scene().CreateGameObject("MainCanvas");
    Canvas& canvas = canvasObject.AddComponent<SceneCanvas>().canvas();
    mainCanvas = &canvasObject.AddComponent<MainCanvasController>();
    UiNode& front = *canvas.Layer(Canvas::kFrontHudLayer);
    // The order here fixes the indices in `_headerResourceViews`: Scrap is 0 and Goo is 1, and
    // CounterIcon depends on that.
    for (const char* type : {"Scrap", "Goo"}) {
      UiNode& counter = front.CreateChild(type);
      counter.CreateChild("Icon");
      mainCanvas->_headerResourceViews.push_back(counter.Ref());
    }

    HeroConfigEntry rider("Rider");
    // The hero's health takes two hops: "MaxHealthStat" names the stat "HeroHealth", and the stats
    // table below gives that stat the expression "100".
    rider.SetStat("MaxHealthStat", "HeroHealth");
    std::vector<HeroConfigEntry> heroes{std::move(rider), HeroConfigEntry("Worm")};
    std::vector<StatConfigEntry> stats{{"HeroHealth", "100"}, {"WormVaultUnlock", "WormVaultBonus"}};
    // The canvas has to exist by now, since CanvasSystem is given `mainCanvas`. `stats` and
    // `heroes` are moved into their tables here and must not be read afterwards.
    Context& context = level.Start(
        std::make_unique<WindowsSystem>(nullptr), std::make_unique<NavigationSystem>(),
        std::make_unique<ResourcesSystem>(
            ConfigTable(std::vector<ResourceEntryConfig>{{"Scrap", true, 0, 10000, "Unload", "Icons/Scrap"},
                                                         {"Goo", true, 0, 10000, "Unload", "Icons/Goo"}})),
        std::make_unique<ProgressSystem>(ProgressConfig(
            ConfigTable(std::vector<ProgressLevelEntry>{{"0", 0}, {"1", 0}}),
            InventoryEntryConfigAdapter(MultiConfigTable(std::vector<InventoryConfigEntry>{})))),
        std::make_unique<AttributeSystem>(ConfigTable(std::move(stats))),
        std::make_unique<HeroesSystem>(ConfigTable(std::move(heroes)), &player),
        std::make_unique<CanvasSystem>(mainCanvas), std::make_unique<WormVaultSystem>());
    levelContext = std::make_unique<LevelContext>(context);
    // Comes after Start because the attribute system is fetched from the running level.
    level.Get<AttributeSystem>().AddAttributeProvider(upgrades);
  }
  // The scene goes first: its controllers let go of the systems' models while they still exist.
  ~VaultFixture() override {
    engine.Quit();
    // The members are destroyed after this body in reverse order of declaration, so `level` and
    // `engine` are still there when the context is released.
    levelContext->Release();
  }

  // A controller of type T on a new object with a pad (radius 1.5) and visuals; started by a frame.
  template <typename T>
  T& Place(const char* name) {
    // The pad and the visuals are children of the controller's object and move with it. The fields
    // are filled in after AddComponent, which works because the controller has not started yet; a
    // caller can set further fields the same way before its first Frame.
    GameObject& go = engine.scene().CreateGameObject(name);
    GameObject& pad = engine.scene().CreateGameObject("Pad", &go.transform());
    GameObject& visuals = engine.scene().CreateGameObject("Visuals", &go.transform());
    T& controller = go.AddComponent<T>();
    controller._decal = Ref<Decal>(&pad.AddComponent<Decal>());
    controller._decalRadius = 1.5f;
    controller._visuals = Ref<Transform>(&visuals.transform());
    return controller;
  }

  void Frame() { engine.Tick(kFrame); }
  void RunFor(float seconds) {
    // Adding 0.5 before the cast rounds to the nearest frame count. For 0.5 seconds the quotient
    // is about 30, and plain truncation could turn 29.99999 into 29 frames.
    for (int i = 0; i < static_cast<int>(seconds / kFrame + 0.5f); ++i) Frame();
  }

  ResourcesSystem& Resources() { return level.Get<ResourcesSystem>(); }
  IHeroModel& Hero() { return level.Get<HeroesSystem>().HeroModel(); }
  UiNode& CounterIcon(const char* type) {
    // Looks at the first letter alone: "Scrap" gives index 0 and another name gives index 1. The
    // result is dereferenced unchecked, which relies on the "Icon" child the constructor made.
    return *mainCanvas->_headerResourceViews[type[0] == 'S' ? 0 : 1].Get()->FindChild("Icon");
  }
  int LiveIcons() const {
    int live = 0;
    // An icon counts while its view still exists and has a view model. The null test has to come
    // first, as the second test goes through the Ref.
    for (const Ref<ItemHUDView>& icon : icons) live += icon.Get() != nullptr && icon->ViewModel() != nullptr;
    return live;
  }

  Engine engine;
  SavedLevel level;
  std::unique_ptr<LevelContext> levelContext;
  MainCanvasController* mainCanvas = nullptr;
  std::vector<std::string> events;
  // Built from `events`, which therefore has to be declared above it.
  FakePlayerManager player{events};
  FakeUpgrade upgrades;
  std::vector<Ref<ItemHUDView>> icons;
  std::vector<Ref<BurstDetailView>> bubbles;
};

}  // namespace burrow::test
