// The world test level as a player meets it: the hero starts standing in the vault's pad, the spend
// zone and a test zone, next to the gates, the farm, a healing spot and the Forge, with cargo,
// a full vault, the three keys and enough experience for level 3. Left alone he uses every zone he
// stands in; walked by the stick he buys at the Forge, heals, dies with cargo and takes it back.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/log/log_capture.hpp"
#include "engine/navigation/nav_mesh_obstacle.hpp"
#include "engine/random/random.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/ui/button.hpp"
#include "game/buildings/upgrade_building_controller.hpp"
#include "game/buildings/upgrade_cell_view.hpp"
#include "game/buildings/upgrade_window_view.hpp"
#include "game/economy/attribute_system.hpp"
#include "game/economy/item_system.hpp"
#include "game/economy/progress_system.hpp"
#include "game/economy/resources_system.hpp"
#include "game/gates/gate_controller.hpp"
#include "game/hero_drops/hero_drop_system.hpp"
#include "game/heroes/heroes_system.hpp"
#include "game/triggers/cta_trigger.hpp"
#include "game/triggers/cta_trigger_view.hpp"
#include "game/ui/windows_system.hpp"
#include "game/vault/vault_collect_controller.hpp"
#include "level_run.hpp"
#include "support/temp_dir.hpp"

namespace burrow {
namespace {

constexpr const char* kWorldTest = "levels/world_test.json";
constexpr float kVisit = 15.0f;  // 900 frames

size_t CountInfo(const LogCapture& log, std::string_view exactly) {
  const std::vector<std::string> messages = log.Messages(LogLevel::Info);
  return static_cast<size_t>(std::count(messages.begin(), messages.end(), exactly));
}

class WorldTestLevelTest : public ::testing::Test {
 protected:
  void SetUp() override { Random::Default().Seed(14); }
  void TearDown() override {
    Random::Default().Seed(Random::DEFAULT_SEED);
    PersistentData::SetRoot({});
  }
  test::TempDir dir;
};

TEST_F(WorldTestLevelTest, LeftAloneTheHeroUsesEveryZoneHeStartsIn) {
  LogCapture log;
  test::LevelRun level(dir.Path(), kWorldTest);
  ASSERT_TRUE(level.Loaded());
  // "Vault" also names the HUD's vault counters: take the one pad the level has.
  auto* vault = level.GetEngine().scene().FindObjectOfType<VaultCollectController>();
  ASSERT_NE(vault, nullptr);
  level.RunFor(kVisit);

  EXPECT_EQ(CountInfo(log, "Interact!"), 1u);
  EXPECT_EQ(CountInfo(log, "Purchased!"), 1u);
  auto& resources = level.System<ResourcesSystem>();
  // 5000 given + 30 unloaded - 1000 paid at the spend zone.
  EXPECT_EQ(resources.GetVaultResources("Scrap"), 4030);
  EXPECT_EQ(resources.CargoSize().Value(), 0);
  EXPECT_EQ(vault->TotalUnloaded(), 30);
  EXPECT_EQ(vault->LastIconsSent(), 10);

  level.Quit();
  EXPECT_TRUE(level.File("Prices_spend_test").has_value());
  // The bridge gate opens for good once its pass and level 3 are there; the farm has worked since
  // its permit came, 0.2 Goo a second.
  EXPECT_EQ(level.File("gates_gate_bridge").value_or("<none>"), R"({"isOpen":true})");
  const std::string farm = level.File("farms_farm_goo").value_or("<none>");
  const size_t colon = farm.find(':');
  ASSERT_NE(colon, std::string::npos) << farm;
  EXPECT_NEAR(std::stof(farm.substr(colon + 1)), 0.2f * kVisit, 0.05f) << farm;
  // An ordinary gate is never saved open.
  EXPECT_FALSE(level.File("gates_gate_ridge").has_value());
  EXPECT_EQ(level.File("vault_resources").value_or("").find("\"Scrap\",\"amount\":4030") != std::string::npos,
            true)
      << level.File("vault_resources").value_or("<none>");
}

// The start's gifts come once per save; the spend zone's price, fully paid, starts over as a paid
// price does after a restart, so standing in it again pays it again.
TEST_F(WorldTestLevelTest, ARestartKeepsWhatWasSavedAndGivesNoStartAgain) {
  {
    test::LevelRun level(dir.Path(), kWorldTest);
    ASSERT_TRUE(level.Loaded());
    level.RunFor(kVisit);
  }
  LogCapture log;
  test::LevelRun level(dir.Path(), kWorldTest);
  ASSERT_TRUE(level.Loaded());
  level.RunFor(kVisit);
  EXPECT_EQ(CountInfo(log, "Purchased!"), 1u);
  EXPECT_EQ(level.GetEngine().scene().FindObjectOfType<VaultCollectController>()->TotalUnloaded(), 0);
  EXPECT_EQ(level.System<ResourcesSystem>().GetVaultResources("Scrap"), 3030);
}

// The default level's own gates and farm, given what the world test level starts with: the camera
// visits the bridge gate and the farm as they come alive, and both are saved as in the test level.
TEST_F(WorldTestLevelTest, TheDefaultLevelWritesTheSameGateAndFarmRecords) {
  test::LevelRun level(dir.Path(), std::string(kDefaultLevelAddress));
  ASSERT_TRUE(level.Loaded());
  auto& items = level.System<ItemSystem>();
  for (const char* item : {"farm_permit", "bridge_pass", "rusty_key"}) items.PlayerCollectItem(item, 1);
  level.System<ProgressSystem>().Receive(80);
  const double since = level.GetEngine().time().time();
  level.RunFor(kVisit);
  const double worked = level.GetEngine().time().time() - since;
  level.Quit();
  EXPECT_EQ(level.File("gates_gate_bridge").value_or("<none>"), R"({"isOpen":true})");
  const std::string farm = level.File("farms_farm_goo").value_or("<none>");
  const size_t colon = farm.find(':');
  ASSERT_NE(colon, std::string::npos) << farm;
  // The farm starts once the camera has shown it, a few seconds into the visit.
  const float stock = std::stof(farm.substr(colon + 1));
  EXPECT_GT(stock, 0.0f) << farm;
  EXPECT_LE(stock, 0.2f * static_cast<float>(worked) + 0.01f) << farm;
}

class WorldTestByStick : public WorldTestLevelTest {
 protected:
  void SetUp() override {
    WorldTestLevelTest::SetUp();
    level = std::make_unique<test::LevelRun>(dir.Path(), kWorldTest);
    ASSERT_TRUE(level->Loaded());
    // Let the start's unload and payment settle.
    level->RunFor(kVisit);
  }
  void TearDown() override {
    level.reset();
    WorldTestLevelTest::TearDown();
  }
  glm::vec3 PositionOf(std::string_view name) {
    GameObject* object = level->GetEngine().scene().Find(name);
    return object != nullptr ? object->transform().position() : glm::vec3(0.0f);
  }
  float Stat(const char* name) { return level->System<AttributeSystem>().Model().CalculateStat(name, 0.0f); }

  std::unique_ptr<test::LevelRun> level;
};

TEST_F(WorldTestByStick, TheForgeSellsTheBigBackpackThroughItsButtonAndWindow) {
  auto* forge = level->Find<UpgradeBuildingController>("Forge");
  ASSERT_NE(forge, nullptr);
  GameObject* zone = level->GetEngine().scene().Find("Forge")->transform().Find("Zone") != nullptr
                         ? &level->GetEngine().scene().Find("Forge")->transform().Find("Zone")->gameObject()
                         : nullptr;
  ASSERT_NE(zone, nullptr);
  EXPECT_EQ(Stat("HeroCargoCapacity"), 40.0f);
  ASSERT_TRUE(level->WalkTo(zone->transform().position(), 6.0f));
  ASSERT_TRUE(level->RunUntil([&] { return forge->Cta() != nullptr; }, 2.0f));
  ASSERT_TRUE(forge->Cta()->GetComponent<CtaTriggerView>()->GetButton()->Click());
  level->RunFor(0.5f);

  auto* window = level->System<WindowsSystem>().GetWindow<UpgradeWindowView>("UpgradeWindow");
  ASSERT_NE(window, nullptr);
  UpgradeCellView* backpack = nullptr;
  for (Transform* child : window->cellContainer.Get()->gameObject().transform().children()) {
    auto* cell = child->gameObject().GetComponent<UpgradeCellView>();
    if (cell != nullptr && cell->ViewModel() != nullptr &&
        cell->ViewModel()->Model().UpgradeId() == "hero_cargo")
      backpack = cell;
  }
  ASSERT_NE(backpack, nullptr);
  Button* buy = backpack->priceButton.Get()->button.Get()->GetComponent<Button>();
  ASSERT_NE(buy, nullptr);
  ASSERT_TRUE(buy->Click());
  EXPECT_EQ(Stat("HeroCargoCapacity"), 60.0f);

  level->Restart();
  EXPECT_EQ(level->File("upgrades_hero_cargo").value_or("<none>"), R"({"level":1})");
  EXPECT_EQ(Stat("HeroCargoCapacity"), 60.0f);
}

TEST_F(WorldTestByStick, AHurtHeroHealsAtTheSpotThroughItsButton) {
  auto& heroes = level->System<HeroesSystem>();
  heroes.DealHeroDamage(40.0f);
  const float max = heroes.HeroModel().MaxHealth().Value();
  ASSERT_LT(heroes.HeroModel().Health().Value(), max);
  auto* spot = level->Find<CtaTrigger>("HealingSpot");
  ASSERT_NE(spot, nullptr);
  ASSERT_TRUE(level->WalkTo(PositionOf("HealingSpot"), 6.0f));
  ASSERT_TRUE(level->RunUntil([&] { return spot->Button() != nullptr; }, 2.0f));
  auto* view = spot->Button()->GetComponent<CtaTriggerView>();
  ASSERT_TRUE(view != nullptr && view->GetButton() != nullptr && view->GetButton()->Click());
  level->Tick();
  EXPECT_EQ(heroes.HeroModel().Health().Value(), max);
}

TEST_F(WorldTestByStick, DyingWithCargoLeavesADropThatGivesItBack) {
  auto& resources = level->System<ResourcesSystem>();
  auto& heroes = level->System<HeroesSystem>();
  // Away from the vault's pad, so the cargo stays in the hero's hands.
  ASSERT_TRUE(level->WalkTo({-4.0f, 0.0f, -6.0f}, 6.0f));
  resources.PlayerCollectResources("Scrap", 12);
  ASSERT_EQ(resources.CargoSize().Value(), 12);
  heroes.DealHeroDamage(heroes.HeroModel().Health().Value() + 1.0f);
  auto& drops = level->System<HeroDropSystem>();
  ASSERT_TRUE(level->RunUntil([&] { return drops.LiveDropCount() == 1; }, 3.0f));
  ASSERT_TRUE(level->RunUntil([&] { return resources.CargoSize().Value() == 0; }, 3.0f));
  GameObject* drop = nullptr;
  for (Transform* child : level->GetEngine().scene().Find("Loot")->transform().children()) {
    if (child->gameObject().activeSelf() && child->gameObject().name().find("Drop") != std::string::npos)
      drop = &child->gameObject();
  }
  ASSERT_NE(drop, nullptr);
  // Back on his feet at the respawn point, he walks to his things.
  ASSERT_TRUE(level->RunUntil([&] { return heroes.HeroModel().Health().Value() > 0.0f; }, 6.0f));
  ASSERT_TRUE(level->WalkTo(drop->transform().position(), 10.0f, 0.3f));
  ASSERT_TRUE(level->RunUntil([&] { return resources.CargoSize().Value() == 12; }, 6.0f));
  EXPECT_EQ(drops.LiveDropCount(), 0u);
}

TEST_F(WorldTestByStick, TheKeyGateOpensForTheHeroAndShutsFiveSecondsAfterHeLeaves) {
  auto* gate = level->Find<GateController>("gate_ridge");
  ASSERT_NE(gate, nullptr);
  GameObject& door = *level->GetEngine().scene().Find("gate_ridge");
  auto* obstacle = door.GetComponentInChildren<NavMeshObstacle>();
  ASSERT_NE(obstacle, nullptr);
  EXPECT_FALSE(gate->IsDoorOpen());
  EXPECT_TRUE(obstacle->enabled());

  const glm::vec3 at = PositionOf("gate_ridge");
  ASSERT_TRUE(level->WalkTo(at - glm::vec3(0.0f, 0.0f, 2.5f), 6.0f));
  ASSERT_TRUE(level->RunUntil([&] { return gate->IsDoorOpen(); }, 2.0f));
  EXPECT_FALSE(obstacle->enabled());
  // Through and out the far side.
  ASSERT_TRUE(level->WalkTo(at + glm::vec3(0.0f, 0.0f, 4.0f), 6.0f));
  ASSERT_TRUE(level->RunUntil([&] { return gate->Presence().Count() == 0; }, 2.0f));
  const double left = level->GetEngine().time().time();
  ASSERT_TRUE(level->RunUntil([&] { return !gate->IsDoorOpen(); }, 7.0f));
  EXPECT_NEAR(level->GetEngine().time().time() - left, 5.0, 0.1);
  EXPECT_TRUE(obstacle->enabled());
}

}  // namespace
}  // namespace burrow
