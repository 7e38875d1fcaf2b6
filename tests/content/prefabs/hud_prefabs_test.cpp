/*
 * Builds the header, health, drawer and cargo pieces, sets each one up with a view model over the
 * test level's models, and reads the results back from the UI tree by path. The header, health and
 * drawer are built directly under the front HUD layer, while the cargo view is instantiated by
 * address and finds the rear layer itself. Some models change before a piece is set up and some
 * after, so both the first reading and later updates are covered.
 */
#include "content/prefabs/hud_prefabs.hpp"

#include <memory>

#include <gtest/gtest.h>

#include "engine/assets/assets.hpp"
#include "engine/core/engine.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scheduler/scheduler.hpp"
#include "engine/tween/tweens.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text_label.hpp"
#include "engine/ui/ui_node.hpp"
#include "engine/ui_runtime/scene_canvas.hpp"
#include "game/hud/cargo_view.hpp"
#include "game/hud/health_view.hpp"
#include "game/hud/hud_level.hpp"
#include "game/hud/level_hud_view.hpp"
#include "game/hud/resource_drawer_view.hpp"
#include "game/hud/vault_resources_view.hpp"
#include "game/ui/button_animation_behaviour.hpp"

namespace burrow {
namespace {

// The HUD pieces built on a running engine's canvas and shown on a small level's models; the checks
// read the widgets by the names outside checks use.
class HudPrefabsTest : public ::testing::Test {
 protected:
  HudPrefabsTest() {
    Assets& assets = Assets::Get(engine);
    Scheduler::Get(engine);
    Tweens::Get(engine);
    RegisterHudPrefabs(assets);
    front = canvas.canvas().Layer(Canvas::kFrontHudLayer);
  }
  void Frame() { engine.Tick(1.0f / 60.0f); }
  // A missing node or label gives a text naming the path, so a failed comparison shows what was
  // not found instead of crashing on null.
  std::string TextAt(std::string_view path) const {
    UiNode* node = front->Find(path);
    TextLabel* label = node != nullptr ? node->GetComponent<TextLabel>() : nullptr;
    return label != nullptr ? label->Text() : "<no label at " + std::string(path) + ">";
  }

  // Declared before the engine and so destroyed after it: the views in the engine's scene hold
  // view models that read these models.
  test::HudLevel level;
  Engine engine;
  // Refers to a component owned by the engine's scene, so it must stay below the engine member.
  SceneCanvas& canvas = engine.scene().CreateGameObject("MainCanvas").AddComponent<SceneCanvas>();
  UiNode* front = nullptr;
};

TEST_F(HudPrefabsTest, HeaderPiecesShowTheirModelsUnderTheirNames) {
  UiNode& header = BuildHeader(*front);
  BuildPlayerLevel(engine.scene(), header)
      .Setup(std::make_unique<LevelHudViewModel>(level.Progress().ProgressModel()));
  level.Resources().AddVaultResources(InventoryEntry("Scrap", 10003));
  BuildVault(engine.scene(), header).Setup(std::make_unique<VaultResourcesViewModel>(level.Resources()));
  // Comes after Setup, so the level label and bar must follow a change and not just show their
  // first values.
  level.Progress().Receive(1500);
  Frame();

  EXPECT_EQ(TextAt("Header/PlayerLevel/LevelText"), "2");
  EXPECT_EQ(TextAt("Header/PlayerLevel/XpText"), "1.5k/2.5k XP");
  UiNode* bar = front->Find("Header/PlayerLevel/XpBar");
  ASSERT_NE(bar, nullptr);
  ASSERT_NE(bar->GetComponent<Image>(), nullptr);
  EXPECT_EQ(bar->GetComponent<Image>()->Type(), ImageType::Filled);
  // The text shows total XP, but the bar shows progress within the level. A third fits a level 2
  // that starts at 1000: (1500 - 1000) / (2500 - 1000) = 500 / 1500. Dividing the totals would
  // give 0.6.
  EXPECT_NEAR(bar->GetComponent<Image>()->FillAmount(), 1.0f / 3.0f, 1e-5f);
  // Amounts are shortened, so 10003 reads 10k. Goo, of which nothing was added, still has its
  // entry and reads 0.
  EXPECT_EQ(TextAt("Header/Vault/Scrap/Amount"), "10k");
  EXPECT_EQ(TextAt("Header/Vault/Goo/Amount"), "0");
  UiNode* icon = front->Find("Header/Vault/Scrap/Icon");
  ASSERT_NE(icon, nullptr);
  EXPECT_NE(icon->GetComponent<Image>(), nullptr);
}

TEST_F(HudPrefabsTest, HeartsFollowTheMaximumAndTheDrawerGripAnimates) {
  level.hero.maxHealth.Setup(149.0f);
  level.hero.health.Setup(75.0f);
  BuildHealth(engine.scene(), *front).Setup(std::make_unique<HealthViewModel>(level.hero));
  ResourceDrawerView& drawer = BuildResourceDrawer(engine.scene(), *front);
  drawer.Setup(std::make_unique<ResourceDrawerViewModel>(level.Resources()));
  Frame();

  // Hearts are numbered from 0, so Heart1 present and Heart2 absent means two hearts for a maximum
  // of 149.
  EXPECT_NE(front->Find("Health/Hearts/Heart0"), nullptr);
  EXPECT_NE(front->Find("Health/Hearts/Heart1"), nullptr);
  EXPECT_EQ(front->Find("Health/Hearts/Heart2"), nullptr);
  EXPECT_EQ(TextAt("Health/HpText"), "HP: 75/149");
  EXPECT_NE(front->Find("Drawer/Grip"), nullptr);
  // Rows also count from 0, so finding Row2 means at least three resources are listed.
  EXPECT_NE(front->Find("Drawer/Panel/List/Row2"), nullptr) << "one row per listed resource";
  EXPECT_NE(drawer.gameObject().GetComponent<ButtonAnimationBehaviour>(), nullptr);
}

TEST_F(HudPrefabsTest, TheCargoPrefabHangsUnderTheRearLayer) {
  // Goes through the address registered in the fixture's constructor, unlike the pieces above,
  // which are built by direct calls.
  GameObject* object = Assets::Get(engine).Instantiate(kCargoViewAddress);
  ASSERT_NE(object, nullptr);
  auto* view = object->GetComponent<CargoView>();
  ASSERT_NE(view, nullptr);
  view->Setup(std::make_unique<CargoResourcesViewModel>(level.Resources(), level.hero, &level.worm));
  // Carried after Setup and read without a frame in between, so the view must update as the cargo
  // changes. These 10 fill the hold, and the label then reads FULL in place of a number.
  level.Carry(10);
  UiNode* rear = canvas.canvas().Layer(Canvas::kRearHudLayer);
  ASSERT_NE(rear->Find("CargoView/Bar"), nullptr);
  UiNode* amount = rear->Find("CargoView/Amount");
  ASSERT_NE(amount, nullptr);
  EXPECT_EQ(amount->GetComponent<TextLabel>()->Text(), "FULL");
}

}  // namespace
}  // namespace burrow
