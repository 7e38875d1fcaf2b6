/*
 * Instantiates the gate and goo farm prefabs to check their wiring, then opens the farm window
 * over a simulated world level. In the window tests two contexts work side by side: the world's,
 * which holds farms, items and resources, and a smaller one that holds only the windows system and
 * is published for the window. The world advances through its own level helper and the window
 * through engine ticks, so each has to be moved on separately.
 */
#include "content/prefabs/world_prefabs.hpp"

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "content/prefabs/prefab_upgrade_filter.hpp"
#include "content/prefabs/window_prefabs.hpp"
#include "engine/collision/box_collider.hpp"
#include "engine/collision/sphere_collider.hpp"
#include "engine/core/engine.hpp"
#include "engine/log/log_capture.hpp"
#include "engine/navigation/nav_mesh_obstacle.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scheduler/scheduler.hpp"
#include "engine/tween/tweens.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/text_label.hpp"
#include "engine/ui/ui_node.hpp"
#include "game/buildings/upgrade_cell_view.hpp"
#include "game/config/csv_serializer.hpp"
#include "game/farms/farm_building_controller.hpp"
#include "game/farms/farm_window_view.hpp"
#include "game/gates/gate_controller.hpp"
#include "game/gates/world_level.hpp"
#include "game/level/level_context.hpp"
#include "game/triggers/toggle_trigger.hpp"
#include "game/ui/windows_controller.hpp"
#include "game/ui/windows_system.hpp"

namespace burrow {
namespace {

// Registers the prefabs and publishes no context. A test that opens a window builds its own and
// takes it down before it returns.
class WorldPrefabsTest : public ::testing::Test {
 protected:
  WorldPrefabsTest() {
    Assets& assets = Assets::Get(engine);
    Scheduler::Get(engine);
    Tweens::Get(engine);
    RegisterWindowPrefabs(assets);
    RegisterWorldPrefabs(assets);
  }

  // Returns a marker text when the reference is dead or the node has no label, so that a
  // comparison fails readably.
  static std::string Text(const UiRef& node) {
    const UiNode* live = node.Get();
    const TextLabel* label = live != nullptr ? live->GetComponent<TextLabel>() : nullptr;
    return label != nullptr ? label->Text() : "<no label>";
  }

  Engine engine;
};

TEST_F(WorldPrefabsTest, TheGateIsTwoPostsAndADoorThatBlocksThePassage) {
  GameObject* gate = Assets::Get(engine).Instantiate(kGateAddress);
  ASSERT_NE(gate, nullptr);
  auto* controller = gate->GetComponent<GateController>();
  ASSERT_NE(controller, nullptr);
  ASSERT_NE(controller->_obstacle.Get(), nullptr);
  // The obstacle starts enabled, so the passage is blocked from the moment the gate is created.
  EXPECT_TRUE(controller->_obstacle.Get()->enabled()) << "shut until opened";
  ASSERT_NE(controller->_visuals.Get(), nullptr);
  EXPECT_EQ(controller->_visuals.Get()->gameObject().name(), "Door");
  EXPECT_EQ(controller->_closeDelay, 5.0f);
  auto* volume = gate->GetComponent<BoxCollider>();
  ASSERT_NE(volume, nullptr);
  // The volume on the gate's root is a trigger, so it detects whoever approaches; blocking is left
  // to the obstacle.
  EXPECT_TRUE(volume->isTrigger());
  EXPECT_GT(volume->size().z, 2.0f) << "the approach opens the door before the player reaches it";
}

TEST_F(WorldPrefabsTest, TheGooFarmHasAToggleZoneAndNamesItsWindowAndUpgrades) {
  GameObject* farm = Assets::Get(engine).Instantiate(kGooFarmAddress);
  ASSERT_NE(farm, nullptr);
  auto* controller = farm->GetComponent<FarmBuildingController>();
  ASSERT_NE(controller, nullptr);
  // The trigger zone is a separate object reached through the controller, so its components are
  // looked up there and not on the farm's root.
  GameObject* zone = controller->_triggerObject.Get();
  ASSERT_NE(zone, nullptr);
  EXPECT_NE(zone->GetComponent<ToggleTrigger>(), nullptr);
  ASSERT_NE(zone->GetComponent<SphereCollider>(), nullptr);
  EXPECT_TRUE(zone->GetComponent<SphereCollider>()->isTrigger());
  EXPECT_EQ(controller->_farmViewPrefab, kFarmViewAddress);
  // The same filter text is given to the farm window's view model in the tests below, where it
  // selects the upgrades to list.
  EXPECT_EQ(controller->_upgradeFilter, "WormFarm");
}

TEST_F(WorldPrefabsTest, TheFarmWindowShowsTheStockAndCollectsIt) {
  test::WorldLevel level;
  Context& world = level.Start();
  level.Items().PlayerCollectItem("farm_permit", 1);
  FarmModel* farm = level.Farms().GetModel("farm_goo");
  ASSERT_NE(farm, nullptr);
  // Runs the world before any window exists, so the window has to show stock that is already
  // there: 12 of 50.
  level.Run(63.5);

  GameObject* controllerObject = Assets::Get(engine).Instantiate(kWindowsControllerAddress);
  ASSERT_NE(controllerObject, nullptr);
  Context windowsContext;
  windowsContext.Add(std::make_unique<WindowsSystem>(controllerObject->GetComponent<WindowsController>()))
      .Initialize();
  // Published before the window is presented and released only after it has closed.
  LevelContext published(windowsContext);
  engine.Tick(1.0f / 60.0f);
  LogCapture log;
  auto* view = windowsContext.GetInstanceByType<WindowsSystem>()->Present<FarmWindowView>(
      FarmWindowView::VIEW_NAME, std::make_unique<FarmWindowViewModel>(world, *farm, "Goo Farm", "WormFarm"));
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(log.Count(LogLevel::Error), 0u);
  EXPECT_EQ(Text(view->titleLabel), "Goo Farm");
  EXPECT_EQ(Text(view->amountLabel), "12 / 50");
  // Gives the window a second of frames to finish opening before its button is tapped.
  for (int i = 0; i < 60; ++i) engine.Tick(1.0f / 60.0f);
  ASSERT_NE(view->collectButton.Get(), nullptr);
  ASSERT_TRUE(view->collectButton.Get()->GetComponent<Button>()->Click());
  // The click moves the whole stock in one go: 12 units reach the vault and the label drops to 0
  // without another tick.
  EXPECT_EQ(level.Resources().GetVaultResources("Goo"), 12);
  EXPECT_EQ(Text(view->amountLabel), "0 / 50");
  // The window gets a second to close before the context is released and the engine quits. The
  // world level and the windows context are locals, so they are still alive when the scene goes.
  view->PlayOnClose();
  for (int i = 0; i < 60; ++i) engine.Tick(1.0f / 60.0f);
  published.Release();
  engine.Quit();
}

// The farm sells its own upgrades in its window, as a building does: one cell each, by sort order,
// from the shipped upgrades table.
TEST_F(WorldPrefabsTest, TheGooFarmWindowListsTheFarmRateAndCapacityUpgrades) {
  test::WorldTables tables;
  const auto shipped = CsvSerializer::Deserialize<UpgradeConfigEntry>("config/upgrades.csv");
  ASSERT_TRUE(shipped.has_value());
  // The upgrades are replaced before the level starts, because Start takes the tables; the other
  // tables keep the helper's values.
  tables.upgrades = *shipped;
  test::WorldLevel level;
  Context& world = level.Start(tables);
  FarmModel* farm = level.Farms().GetModel("farm_goo");
  ASSERT_NE(farm, nullptr);
  // The filter the prefab gives the farm, as a level that leaves it alone shows.
  const std::optional<std::string> filter = PrefabUpgradeFilterOf(Assets::Get(engine), kGooFarmAddress);
  // Also guards the dereference of the filter further down.
  ASSERT_EQ(filter, "WormFarm");

  GameObject* controllerObject = Assets::Get(engine).Instantiate(kWindowsControllerAddress);
  ASSERT_NE(controllerObject, nullptr);
  Context windowsContext;
  windowsContext.Add(std::make_unique<WindowsSystem>(controllerObject->GetComponent<WindowsController>()))
      .Initialize();
  LevelContext published(windowsContext);
  engine.Tick(1.0f / 60.0f);
  LogCapture log;
  auto* view = windowsContext.GetInstanceByType<WindowsSystem>()->Present<FarmWindowView>(
      FarmWindowView::VIEW_NAME, std::make_unique<FarmWindowViewModel>(world, *farm, "Goo Farm", *filter));
  ASSERT_NE(view, nullptr);
  // One frame runs before the list is read.
  engine.Tick(1.0f / 60.0f);
  EXPECT_EQ(log.Count(LogLevel::Error), 0u);
  ASSERT_NE(view->upgradeList.Get(), nullptr);
  std::vector<std::string> titles;
  for (const Transform* child : view->upgradeList.Get()->transform().children()) {
    // Children without an upgrade cell are skipped here; the node count below makes sure there are
    // none.
    if (const auto* cell = child->gameObject().GetComponent<UpgradeCellView>()) {
      titles.push_back(Text(cell->title));
      EXPECT_NE(cell->priceButton.Get(), nullptr) << "each cell sells its next level";
    }
  }
  // The exact order matters: the cells must follow the sort order from the table.
  EXPECT_EQ(titles, (std::vector<std::string>{"Goo Pumps", "Goo Tanks"}));
  EXPECT_EQ(view->upgradeList.Get()->Node()->ChildCount(), 2u)
      << "one node per cell, none for other buildings";
  view->PlayOnClose();
  for (int i = 0; i < 60; ++i) engine.Tick(1.0f / 60.0f);
  published.Release();
  engine.Quit();
}

}  // namespace
}  // namespace burrow
