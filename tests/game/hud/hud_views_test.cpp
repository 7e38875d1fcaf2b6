/*
 * Runs the HUD's views inside a real engine, without playing a level. Each derived fixture builds
 * the widgets its view needs, hands the view references to them, and only then calls Setup with a
 * view model over the shared HudLevel. Tests change the level's values, or click through the view
 * model, and read the widgets back. Text and sprites are expected to change at once, while fades
 * and slides advance only as Frames ticks the engine.
 */
#include <memory>

#include <gtest/gtest.h>

#include "engine/core/engine.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text_label.hpp"
#include "engine/ui_runtime/scene_canvas.hpp"
#include "engine/ui_runtime/ui_element.hpp"
#include "game/hud/cargo_view.hpp"
#include "game/hud/health_view.hpp"
#include "game/hud/resource_drawer_view.hpp"
#include "hud_level.hpp"

namespace burrow {
namespace {

// A running engine with a HUD canvas; views sit on scene objects whose widgets the tests build.
class HudViewTest : public ::testing::Test {
 protected:
  // Ticks at 60 frames a second, rounded to the nearest whole frame: 0.3 s gives 18 ticks. Without
  // the added half, a product just under 18 would be cut to 17.
  void Frames(float seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60.0f + 0.5f); ++i) engine.Tick(1.0f / 60.0f);
  }
  UiElement& Element(const char* name) {
    GameObject& object = engine.scene().CreateGameObject(name);
    return object.AddComponent<UiElement>(*hud.canvas().Layer(Canvas::kFrontHudLayer), name);
  }
  static TextLabel& Label(UiNode& parent, const char* name) {
    return parent.CreateChild(name).AddComponent<TextLabel>();
  }

  // Declared first: the models outlive the views bound to them.
  test::HudLevel level;
  Engine engine;
  // Created in the engine's scene, so it has to stay below engine in the declaration order.
  SceneCanvas& hud = engine.scene().CreateGameObject("Hud").AddComponent<SceneCanvas>();
};

class HealthViewTest : public HudViewTest {
 protected:
  HealthViewTest() {
    // Set before the view exists, so the label starts at 150/150 and these writes cannot count as
    // a change in health.
    level.hero.maxHealth.Setup(150.0f);
    level.hero.health.Setup(150.0f);
    UiElement& element = Element("Health");
    view = &element.gameObject().AddComponent<HealthView>();
    label = &Label(*element.Node(), "HpText");
    view->hpText = label->Node().Ref();
    view->Setup(std::make_unique<HealthViewModel>(level.hero));
  }

  HealthView* view = nullptr;
  TextLabel* label = nullptr;
};

// 74.5 becomes 74 and 75.5 becomes 76; rounding halves up would give 75 for the first and 149 for
// a maximum of 148.5.
TEST_F(HealthViewTest, NumbersRoundHalvesToEven) {
  EXPECT_EQ(label->Text(), "HP: 150/150");
  level.hero.health.Setup(74.5f);
  EXPECT_EQ(label->Text(), "HP: 74/150");
  level.hero.health.Setup(75.5f);
  EXPECT_EQ(label->Text(), "HP: 76/150");
  level.hero.maxHealth.Setup(148.5f);
  EXPECT_EQ(label->Text(), "HP: 76/148");
}

TEST_F(HealthViewTest, TheLabelStartsHiddenAndFlashesOnlyWhenHealthDrops) {
  EXPECT_FLOAT_EQ(label->Color().a, 0.0f);
  EXPECT_FALSE(view->FlashSequence().IsActive());
  level.hero.maxHealth.Setup(200.0f);
  level.hero.health.Setup(200.0f);
  EXPECT_FALSE(view->FlashSequence().IsActive()) << "healing is no news";

  // A drop from 200 to 120, the first fall in health this view sees.
  level.hero.health.Setup(120.0f);
  ASSERT_TRUE(view->FlashSequence().IsActive());
  Frames(0.3f);
  EXPECT_FLOAT_EQ(label->Color().a, 1.0f) << "faded in after a quarter second";
  // Brings the total to 2.4 s after the drop, by which time the whole flash has to be over.
  Frames(2.1f);
  EXPECT_FLOAT_EQ(label->Color().a, 0.0f) << "gone again once the flash ended";
  EXPECT_EQ(label->Node().Transform().localScale, glm::vec3(1.0f)) << "the pop settled back";
  EXPECT_FALSE(view->FlashSequence().IsActive());
}

class CargoViewTest : public HudViewTest {
 protected:
  CargoViewTest() {
    UiElement& element = Element("CargoView");
    view = &element.gameObject().AddComponent<CargoView>();
    UiNode& root = *element.Node();
    group = &root.AddComponent<CanvasGroup>();
    bar = &root.CreateChild("Bar").AddComponent<Image>();
    label = &Label(root, "Amount");
    view->group = root.Ref();
    view->bar = bar->Node().Ref();
    view->amount = label->Node().Ref();
    view->semiTransparentOpacity = 0.3f;
    view->Setup(std::make_unique<CargoResourcesViewModel>(level.Resources(), level.hero, &level.worm));
  }

  CargoView* view = nullptr;
  CanvasGroup* group = nullptr;
  Image* bar = nullptr;
  TextLabel* label = nullptr;
};

// Fullness is judged anew on each change: 4 + 6 reaches the capacity of 10, 13 exceeds it, and
// raising the capacity to 20 brings the numbers and the normal bar back without any unloading.
TEST_F(CargoViewTest, ReadsSizeOverCapacityUntilFullThenFull) {
  level.Carry(4);
  EXPECT_EQ(label->Text(), "4/10");
  EXPECT_EQ(bar->Sprite(), "UI/CargoBar");
  EXPECT_FLOAT_EQ(bar->FillAmount(), 0.4f);
  level.Carry(6);
  EXPECT_EQ(label->Text(), "FULL");
  EXPECT_EQ(bar->Sprite(), "UI/CargoBarFull");
  level.Carry(3);
  EXPECT_EQ(label->Text(), "FULL") << "beyond capacity is still full";
  level.hero.cargoCapacity.Setup(20);
  EXPECT_EQ(label->Text(), "13/20");
  EXPECT_EQ(bar->Sprite(), "UI/CargoBar");
}

TEST_F(CargoViewTest, FadesToItsOpacityUndergroundAndBack) {
  level.Carry(2);
  level.worm.Setup(WormState::Underground);
  Frames(0.3f);
  EXPECT_FLOAT_EQ(group->Alpha(), 0.3f);
  level.worm.Setup(WormState::AboveGround);
  // Six frames, which must land partway through the fade; the next 0.2 s bring it to its end.
  Frames(0.1f);
  EXPECT_GT(group->Alpha(), 0.3f);
  EXPECT_LT(group->Alpha(), 1.0f) << "a fade, not a jump";
  Frames(0.2f);
  EXPECT_FLOAT_EQ(group->Alpha(), 1.0f);
}

class DrawerViewTest : public HudViewTest {
 protected:
  DrawerViewTest() {
    UiElement& element = Element("Drawer");
    view = &element.gameObject().AddComponent<ResourceDrawerView>();
    UiNode& root = *element.Node();
    panel = &root.CreateChild("Panel");
    // The closed position, set before Setup. Opening moves the panel left by drawerWidth, from 200
    // to 200 - 300 = -100.
    panel->Transform().anchoredPosition = {200.0f, 0.0f};
    UiNode& grip = root.CreateChild("Grip");
    grip.AddComponent<Button>();
    view->panel = panel->Ref();
    view->gripButton = grip.Ref();
    view->drawerWidth = 300.0f;
    view->slideDuration = 0.3f;
    auto model = std::make_unique<ResourceDrawerViewModel>(level.Resources());
    // The view takes ownership below, so this pointer is valid only as long as the view keeps its
    // model.
    drawer = model.get();
    view->Setup(std::move(model));
  }
  float X() const { return panel->Transform().anchoredPosition.x; }

  ResourceDrawerView* view = nullptr;
  ResourceDrawerViewModel* drawer = nullptr;
  UiNode* panel = nullptr;
};

TEST_F(DrawerViewTest, OpensToTheLeftAndHidesOnceClosed) {
  EXPECT_FALSE(panel->ActiveSelf()) << "closed at set-up";
  drawer->OnDrawerClicked();
  EXPECT_TRUE(panel->ActiveSelf());
  // Longer than the 0.3 s slide, so the panel has arrived when its position is read.
  Frames(0.4f);
  EXPECT_FLOAT_EQ(X(), -100.0f);
  drawer->OnDrawerClicked();
  Frames(0.4f);
  EXPECT_FLOAT_EQ(X(), 200.0f);
  EXPECT_FALSE(panel->ActiveSelf());
}

TEST_F(DrawerViewTest, ClosingMidwayReversesInTheTimeAlreadySpent) {
  drawer->OnDrawerClicked();
  Frames(0.1f);
  // Read before the second click, because that click replaces the slide with the one going back.
  const float elapsed = view->Slide().Elapsed();
  drawer->OnDrawerClicked();
  EXPECT_NEAR(view->Slide().Duration(), elapsed, 1e-4f);
  EXPECT_LT(view->Slide().Duration(), 0.3f);
  // The extra 0.02 s adds one frame: about 0.1 s elapsed gives 7 ticks where 6 would just reach
  // the end.
  Frames(elapsed + 0.02f);
  EXPECT_FLOAT_EQ(X(), 200.0f) << "back home as soon as the way out took";
  EXPECT_FALSE(panel->ActiveSelf());
}

}  // namespace
}  // namespace burrow
