#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <string_view>

#include "content/level/default_level.hpp"
#include "content/prefabs/ui_sprites.hpp"
#include "engine/assets/assets.hpp"
#include "engine/core/engine.hpp"
#include "game/economy/economy_config_checks.hpp"
#include "game/economy/icon_config_checks.hpp"
#include "support/config_check_text.hpp"

namespace burrow {
namespace {

// What the HUD asks for by name: a slip in either list shows the default picture in the game.
constexpr std::string_view kHudSprites[] = {"UI/Heart",    "UI/CargoBar",   "UI/CargoBarFull",
                                            "UI/Vignette", "UI/Arrow",      "UI/HomeIcon",
                                            "UI/DropIcon", "UI/DrawerGrip", "UI/QuestDrawer"};

class UiSpritesTest : public ::testing::Test {
 protected:
  // Prepared before anything asks for the registry: a registry already there means "prepared".
  static Assets& Prepared(Engine& engine) {
    PrepareEngine(engine);
    return Assets::Get(engine);
  }
  Engine engine;
  Assets& assets = Prepared(engine);
};

TEST_F(UiSpritesTest, APreparedEngineHasTheHudsPictures) {
  for (const std::string_view address : kHudSprites) EXPECT_TRUE(assets.HasSprite(address)) << address;
  EXPECT_FALSE(assets.HasSprite("UI/Hearts"));
  EXPECT_TRUE(std::is_sorted(UiSpriteAddresses().begin(), UiSpriteAddresses().end()));
}

TEST_F(UiSpritesTest, EveryIconTheShippedTablesNameIsAPicture) {
  ConfigCheckRegistry registry;
  AddEconomyConfigChecks(registry);
  AddIconConfigChecks(registry, [this](std::string_view address) { return assets.HasSprite(address); });
  const ConfigCheckResult result = RunConfigCheck(registry, std::filesystem::path(BURROW_ASSETS_DIR));
  EXPECT_TRUE(result.Ok()) << test::Printed(result);
  EXPECT_EQ(test::Printed(result).find("iconAddress"), std::string::npos) << test::Printed(result);
}

}  // namespace
}  // namespace burrow
