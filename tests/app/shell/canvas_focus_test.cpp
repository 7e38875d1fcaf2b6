/*
 * Checks that pointer input follows the scene's current main canvas. Each test changes the scene,
 * calls Follow to point the shared router at the result, then sends presses through the router and
 * reads click counters or the press owner. Follow has to run again after a scene change, since it
 * is the call that hands the router its canvas.
 */
#ifndef BURROW_APP_ABSENT
#include "app/shell/canvas_focus.hpp"

#include <gtest/gtest.h>

#include "app/shell/pointer_router.hpp"
#include "engine/camera/screen.hpp"
#include "engine/core/engine.hpp"
#include "engine/input/dynamic_joystick.hpp"
#include "engine/ui/button.hpp"

namespace burrow {

namespace {

// A 1000 x 1000 screen; each HUD has one 200 x 100 button in the middle (pixels 450..650 x 450..550).
class CanvasFocusTest : public ::testing::Test {
 protected:
  void SetUp() override { Screen::SetResolution(1000, 1000); }
  void TearDown() override { Screen::Reset(); }

  // The listener keeps a reference to the caller's counter, so that counter must outlive every tap
  // in the test.
  SceneCanvas& AddHud(const char* name, int& clicks) {
    auto& hud = engine.scene().CreateGameObject(name).AddComponent<SceneCanvas>(glm::vec2(1000.0f, 1000.0f));
    UiNode& node = hud.canvas().Layer(Canvas::kFrontHudLayer)->CreateChild("Buy");
    node.Transform().sizeDelta = {200.0f, 100.0f};
    // Shifting the centre from 500 to 550 gives 550 ± 100, so onButton hits the button's exact
    // middle.
    node.Transform().anchoredPosition = {50.0f, 0.0f};
    node.AddComponent<Button>().AddClickListener([&clicks] { ++clicks; });
    return hud;
  }
  void Tap(glm::vec2 point) {
    router.Down(point);
    router.Up(point);
  }

  Engine engine;
  DynamicJoystick joystick;
  // Initialised from joystick, which must therefore be declared above it.
  PointerRouter router{joystick, nullptr};
  CanvasFocus focus;
  const glm::vec2 onButton{550.0f, 500.0f};
};

TEST_F(CanvasFocusTest, TapsGoToTheScenesMainCanvasAsItChanges) {
  EXPECT_EQ(focus.Follow(engine.scene(), router), nullptr);
  int hudClicks = 0;
  int menuClicks = 0;
  SceneCanvas& hud = AddHud("Hud", hudClicks);
  EXPECT_EQ(focus.Follow(engine.scene(), router), &hud.canvas());
  Tap(onButton);
  EXPECT_EQ(hudClicks, 1);

  SceneCanvas& menu = AddHud("Menu", menuClicks);
  hud.gameObject().SetActive(false);
  EXPECT_EQ(focus.Follow(engine.scene(), router), &menu.canvas());
  Tap(onButton);
  // Both buttons cover the same pixel, so an unchanged count proves the tap reached the menu
  // alone.
  EXPECT_EQ(hudClicks, 1);
  EXPECT_EQ(menuClicks, 1);

  menu.gameObject().SetActive(false);
  EXPECT_EQ(focus.Follow(engine.scene(), router), nullptr);
  router.Down(onButton);
  EXPECT_EQ(router.owner(), PointerRouter::Owner::Joystick) << "without UI every press steers";
  router.Up(onButton);
  EXPECT_EQ(menuClicks, 1);
}

TEST_F(CanvasFocusTest, APressOnACanvasThatGoesAwayEndsWithoutAClick) {
  int clicks = 0;
  SceneCanvas& hud = AddHud("Hud", clicks);
  focus.Follow(engine.scene(), router);
  router.Down(onButton);
  ASSERT_EQ(router.owner(), PointerRouter::Owner::Ui);
  engine.scene().Destroy(hud.gameObject());
  engine.Tick(1.0f / 60.0f);  // destroyed at the end of the frame

  EXPECT_EQ(focus.Follow(engine.scene(), router), nullptr);
  // Checked before Up, so it is Follow that drops the press held by the destroyed canvas.
  EXPECT_EQ(router.owner(), PointerRouter::Owner::None);
  router.Up(onButton);
  EXPECT_EQ(clicks, 0);

  // Switched off while pressed: the canvas still exists and hears the press end off its buttons.
  int menuClicks = 0;
  SceneCanvas& menu = AddHud("Menu", menuClicks);
  focus.Follow(engine.scene(), router);
  router.Down(onButton);
  menu.gameObject().SetActive(false);
  focus.Follow(engine.scene(), router);
  // Again read before Up: the release must come from Follow, or the later Up could still count as
  // a click.
  EXPECT_FALSE(menu.canvas().IsPointerDown());
  router.Up(onButton);
  EXPECT_EQ(menuClicks, 0);
}

}  // namespace
}  // namespace burrow
#endif
