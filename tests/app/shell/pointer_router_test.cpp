/*
 * Drives a PointerRouter directly in screen pixels with y up, with no SDL events in between. Down
 * decides who owns the press, the canvas button or the joystick, and Move, Up and Cancel then act
 * for that owner wherever the pointer goes. The tests watch the owner, the button shown as
 * pressed, the click count and the stick, which is read after BeginFrame.
 */
#ifndef BURROW_APP_ABSENT
#include "app/shell/pointer_router.hpp"

#include <gtest/gtest.h>

#include "engine/input/dynamic_joystick.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"

namespace burrow {
namespace {

// A 1000 x 1000 screen with one 200 x 100 button in the middle (450..650, 450..550 in pixels).
class PointerRouterTest : public ::testing::Test {
 protected:
  PointerRouterTest() : _canvas({1000.0f, 1000.0f}, {1000.0f, 1000.0f}), _router(_joystick, &_canvas) {
    UiNode& node = _canvas.Layer(Canvas::kFrontHudLayer)->CreateChild("Buy");
    node.Transform().sizeDelta = {200.0f, 100.0f};
    node.Transform().anchoredPosition = {50.0f, 0.0f};
    // Kept so the tests can compare the node the router reports as pressed with this button's own.
    _button = &node.AddComponent<Button>();
    _button->AddClickListener([this] { ++_clicks; });
  }

  DynamicJoystick _joystick;
  Canvas _canvas;
  PointerRouter _router;
  Button* _button = nullptr;
  int _clicks = 0;
};

TEST_F(PointerRouterTest, AClickOnAButtonTapsItAndLeavesTheStickAlone) {
  _router.Down({550.0f, 500.0f});
  EXPECT_EQ(_router.owner(), PointerRouter::Owner::Ui);
  EXPECT_EQ(_router.pressedButton(), _button->Node().Ref());
  _router.Up({552.0f, 501.0f});
  _joystick.BeginFrame();
  EXPECT_EQ(_clicks, 1);
  EXPECT_FALSE(_joystick.pressed());
  EXPECT_FALSE(_router.pressedButton());
}

TEST_F(PointerRouterTest, APressOnTheWorldDrivesTheJoystickFromWhereItLanded) {
  _router.Down({100.0f, 100.0f});
  // The pull is 200 pixels to the right, enough for full deflection. Only the base's y is compared
  // below, as the drag runs along x alone.
  _router.Move({300.0f, 100.0f});
  _joystick.BeginFrame();
  EXPECT_EQ(_router.owner(), PointerRouter::Owner::Joystick);
  EXPECT_TRUE(_joystick.pressed());
  EXPECT_GT(_joystick.horizontal(), 0.99f);
  EXPECT_EQ(_joystick.basePosition().y, 100.0f);
  // Dragging over the button and letting go there clicks nothing: the press was the stick's.
  _router.Move({550.0f, 500.0f});
  _router.Up({550.0f, 500.0f});
  _joystick.BeginFrame();
  EXPECT_EQ(_clicks, 0);
  EXPECT_FALSE(_joystick.pressed());
  EXPECT_TRUE(_joystick.releasedThisFrame());
}

TEST_F(PointerRouterTest, SlidingOffAButtonShowsItReleasedAndDoesNotClick) {
  _router.Down({550.0f, 500.0f});
  _router.Move({900.0f, 900.0f});
  // The router still holds the press but shows no button while the pointer is away, which is why
  // coming back can press it again.
  EXPECT_FALSE(_router.pressedButton());
  _router.Move({560.0f, 505.0f});
  EXPECT_EQ(_router.pressedButton(), _button->Node().Ref()) << "back on it: pressed again";
  _router.Move({900.0f, 900.0f});
  _router.Up({900.0f, 900.0f});
  EXPECT_EQ(_clicks, 0);
}

TEST_F(PointerRouterTest, CancelEndsAPressWithoutAClick) {
  _router.Down({550.0f, 500.0f});
  // Cancel is tried once for each owner: here the canvas must forget its pointer without clicking,
  // and further down the stick must be let go.
  _router.Cancel();
  EXPECT_EQ(_clicks, 0);
  EXPECT_FALSE(_canvas.IsPointerDown());
  _router.Down({100.0f, 100.0f});
  _router.Cancel();
  _joystick.BeginFrame();
  EXPECT_FALSE(_joystick.pressed());
}

// A null canvas is allowed: with no button to hit, the press goes to the stick.
TEST(PointerRouterNoCanvasTest, WithoutUiEveryPressSteers) {
  DynamicJoystick joystick;
  PointerRouter router(joystick, nullptr);
  router.Down({10.0f, 10.0f});
  joystick.BeginFrame();
  EXPECT_TRUE(joystick.pressed());
  router.Up({10.0f, 10.0f});
  joystick.BeginFrame();
  EXPECT_FALSE(joystick.pressed());
}

}  // namespace
}  // namespace burrow
#endif
