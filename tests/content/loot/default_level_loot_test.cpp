// Loot in the default level as the player sees it: the shipped drop rows and loot prefabs dropped
// beside the standing hero fly into the cargo and fill the cargo bar; with the cargo full, the
// "Cargo full!" warning shows and the loot waits.

#include <gtest/gtest.h>

#include <optional>
#include <sstream>
#include <string>

#include "content/level/default_level.hpp"
#include "engine/core/engine.hpp"
#include "engine/log/log_capture.hpp"
#include "engine/storage/persistent_data.hpp"
#include "engine/ui/ui_tree_text.hpp"
#include "engine/ui_runtime/scene_canvas.hpp"
#include "game/config/config_loader.hpp"
#include "game/economy/resources_system.hpp"
#include "game/frame/context.hpp"
#include "game/heroes/heroes_system.hpp"
#include "game/level/level_context.hpp"
#include "game/loot/loot_system.hpp"
#include "support/temp_dir.hpp"

namespace burrow {
namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr const char* kCargoAmount = "RearHUD/CargoView/Amount";
constexpr const char* kCargoFull = "FrontHUD/CargoFullWarning";

class DefaultLevelLootTest : public ::testing::Test {
 protected:
  void SetUp() override {
    PersistentData::SetRoot(dir.Path());
    const LevelSceneResult result = BuildDefaultLevel(engine);
    ASSERT_TRUE(result.loaded);
    RunFor(0.1f);
    canvas = SceneCanvas::Main(engine.scene());
    ASSERT_NE(canvas, nullptr);
    auto resourceDrops =
        ConfigLoader::LoadMultiConfigTable<ResourceDropConfigEntry>("config/resource_drops.csv");
    auto itemDrops = ConfigLoader::LoadMultiConfigTable<ItemDropConfigEntry>("config/item_drops.csv");
    ASSERT_TRUE(resourceDrops && itemDrops);
    _resourceDrops = std::move(*resourceDrops);
    _itemDrops = std::move(*itemDrops);
  }
  void TearDown() override {
    engine.Quit();
    PersistentData::SetRoot({});
  }

  void RunFor(float seconds) {
    for (int i = 0; i < static_cast<int>(seconds / kFrame + 0.5f); ++i) engine.Tick(kFrame);
  }
  template <typename T>
  T& System() {
    return *LevelContext::GetContext()->GetInstanceByType<T>();
  }
  // An enemy of the group falls a step and a half beside the hero.
  void DropBesideHero(const std::string& group) {
    const auto* resources = _resourceDrops.GetById(group);
    const auto* items = _itemDrops.GetById(group);
    const glm::vec3 at = System<HeroesSystem>().HeroPosition() + glm::vec3(1.5f, 0.0f, 0.0f);
    System<LootSystem>().DropLoot(at,
                                  resources != nullptr ? *resources : std::vector<ResourceDropConfigEntry>{},
                                  items != nullptr ? *items : std::vector<ItemDropConfigEntry>{});
  }

  // The dumped line of a node shown now, or nothing.
  std::optional<std::string> Line(const std::string& path) const {
    std::istringstream lines(UiTreeText::Format(canvas->canvas()));
    std::optional<std::string> found;
    for (std::string line; std::getline(lines, line);) {
      if (line.starts_with(path + " ") || line == path) found = line;
    }
    return found;
  }
  std::string Text(const std::string& path) const {
    const std::optional<std::string> line = Line(path);
    if (!line) return "<not shown>";
    const size_t begin = line->find(" text=\"");
    if (begin == std::string::npos) return "";
    const size_t end = line->find('"', begin + 7);
    return line->substr(begin + 7, end - begin - 7);
  }
  bool Visible(const std::string& path) const {
    const std::optional<std::string> line = Line(path);
    return line && line->find(" alpha=0.000") == std::string::npos;
  }

  test::TempDir dir;
  LogCapture log;
  Engine engine;
  SceneCanvas* canvas = nullptr;
  MultiConfigTable<ResourceDropConfigEntry> _resourceDrops;
  MultiConfigTable<ItemDropConfigEntry> _itemDrops;
};

TEST_F(DefaultLevelLootTest, LootBesideTheHeroFillsTheCargoBarUntilTheCargoIsFull) {
  EXPECT_FALSE(Visible(kCargoAmount));
  ResourcesSystem& resources = System<ResourcesSystem>();

  // The brute's sure drops: 30 Scrap and the key, both pulled in after the magnet delay.
  DropBesideHero("brute_drops");
  RunFor(1.5f);
  EXPECT_EQ(resources.CargoSize().Value(), 30);
  EXPECT_EQ(Text(kCargoAmount), "30/40");
  EXPECT_TRUE(Visible(kCargoAmount));
  EXPECT_EQ(System<LootSystem>().PlannedCargoSize().Value(), 0);
  EXPECT_FALSE(Visible(kCargoFull));

  // A sand beast's 3 × 20 Scrap with 10 units of room: one stack splits, 10 fly, the rest waits.
  DropBesideHero("sand_beast_drops");
  RunFor(1.5f);
  EXPECT_EQ(resources.CargoSize().Value(), 40);
  EXPECT_EQ(Text(kCargoAmount), "FULL");
  EXPECT_TRUE(Visible(kCargoFull)) << "the hero stands in the rest of the pile with a full cargo";
  EXPECT_EQ(System<LootSystem>().PlannedCargoSize().Value(), 0);
}

}  // namespace
}  // namespace burrow
