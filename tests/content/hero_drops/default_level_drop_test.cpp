// A hero drop in the default level as the player sees it: dying with cargo leaves the shipped pile
// with its countdown on the rear HUD, and standing on the pile brings the cargo back.

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "content/level/default_level.hpp"
#include "engine/core/engine.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/storage/persistent_data.hpp"
#include "engine/ui/ui_tree_text.hpp"
#include "engine/ui_runtime/scene_canvas.hpp"
#include "game/economy/resources_system.hpp"
#include "game/frame/context.hpp"
#include "game/hero_drops/hero_drop_system.hpp"
#include "game/heroes/heroes_system.hpp"
#include "game/level/level_context.hpp"
#include "support/temp_dir.hpp"

namespace burrow {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

class DefaultLevelDropTest : public ::testing::Test {
 protected:
  void SetUp() override {
    PersistentData::SetRoot(dir.Path());
    ASSERT_TRUE(BuildDefaultLevel(engine).loaded);
    RunFor(0.1f);
    System<HeroDropSystem>().HeroDropAdded().Observe(Callback<void(HeroDropController* const&)>::Bind(
        this, [this](HeroDropController* const& drop) { added.push_back(drop); }));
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
  bool Shows(const std::string& line) {
    std::istringstream lines(UiTreeText::Format(SceneCanvas::Main(engine.scene())->canvas()));
    for (std::string got; std::getline(lines, got);)
      if (got == line) return true;
    return false;
  }

  test::TempDir dir;
  Engine engine;
  std::vector<HeroDropController*> added;
};

TEST_F(DefaultLevelDropTest, DyingWithCargoLeavesACountingPileThatGivesTheCargoBackWhenStoodOn) {
  ResourcesSystem& resources = System<ResourcesSystem>();
  HeroesSystem& heroes = System<HeroesSystem>();
  resources.PlayerCollectResources("Scrap", 12);
  const glm::vec3 deathPoint = heroes.HeroPosition();
  heroes.DealHeroDamage(1.0e6f);
  EXPECT_EQ(resources.PlayerResources().GetAmount("Scrap"), 0);
  RunFor(0.5f);
  ASSERT_EQ(added.size(), 1u);
  HeroDropController& drop = *added.front();
  EXPECT_LT(glm::distance(drop.transform().position(), deathPoint), 1.5f);
  EXPECT_TRUE(Shows("RearHUD/HeroDropView/Timer text=\"59s\"")) << "the shipped drops last 60 s";

  // Back from the respawn point to the pile, standing on it past the zone's wait.
  auto* hero = const_cast<GameObject*>(heroes.PlayerManager()->HeroObject());
  ASSERT_NE(hero, nullptr);
  hero->transform().setPosition(drop.transform().position());
  RunFor(4.0f);
  EXPECT_EQ(System<HeroDropSystem>().LiveDropCount(), 0u);
  EXPECT_EQ(resources.PlayerResources().GetAmount("Scrap"), 12);
}

}  // namespace
}  // namespace burrow
