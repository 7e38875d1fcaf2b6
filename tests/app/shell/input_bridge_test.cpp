/*
 * Feeds hand-made SDL events and key arrays into an InputBridge and checks what comes out at the
 * far end: clicks on a canvas button, the joystick's state and the request to quit. A mouse press
 * passes through the bridge to a PointerRouter, which gives it to the button or to the stick,
 * while ApplyKeys holds that same stick from the keyboard. The tests call BeginFrame before they
 * read whether the stick is pressed or how far it leans, because that is the state the frame sees.
 */
#ifndef BURROW_APP_ABSENT
#include "app/shell/input_bridge.hpp"

#include <SDL.h>

#include <array>
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "app/shell/pointer_router.hpp"
#include "engine/input/dynamic_joystick.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"

namespace burrow {
namespace {

// A high-density window: 500 x 500 in mouse units over 1000 x 1000 pixels, with one 200 x 100 button
// in the middle of the screen (pixels 450..650 x 450..550, so mouse 225..325 x 225..275 from the top).
class InputBridgeTest : public ::testing::Test {
 protected:
  InputBridgeTest() : _canvas({1000.0f, 1000.0f}, {1000.0f, 1000.0f}), _router(_joystick, &_canvas) {
    UiNode& node = _canvas.Layer(Canvas::kFrontHudLayer)->CreateChild("Buy");
    node.Transform().sizeDelta = {200.0f, 100.0f};
    // The offset puts the button's centre at pixel (550, 500), which is mouse (275, 250), the
    // point the tests press to hit it.
    node.Transform().anchoredPosition = {50.0f, 0.0f};
    node.AddComponent<Button>().AddClickListener([this] { ++_clicks; });
  }

  void Mouse(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT) {
    SDL_Event event{};
    event.type = type;
    if (type == SDL_MOUSEMOTION) {
      event.motion.x = x;
      event.motion.y = y;
      // A motion event carries a mask of held buttons rather than one button, so a move made with
      // anything but the left button goes out with an empty mask, as a plain hover.
      event.motion.state = button == SDL_BUTTON_LEFT ? SDL_BUTTON_LMASK : 0;
    } else {
      event.button.x = x;
      event.button.y = y;
      event.button.button = button;
    }
    _bridge.Handle(event, _space);
  }
  void Key(SDL_Keycode key) {
    SDL_Event event{};
    event.type = SDL_KEYDOWN;
    event.key.keysym.sym = key;
    _bridge.Handle(event, _space);
  }

  // Window size in mouse units, then in pixels: two pixels per unit, with y turned over. Mouse
  // (100, 400) becomes pixel (200, 1000 - 800) = (200, 200).
  PointerSpace _space{500, 500, 1000, 1000};
  // Members are built in the order they are declared. The router is given the stick and the
  // canvas, and the bridge the router and the stick, so each has to stay below what it is given.
  DynamicJoystick _joystick;
  Canvas _canvas;
  PointerRouter _router;
  InputBridge _bridge{_router, _joystick};
  int _clicks = 0;
};

TEST_F(InputBridgeTest, AClickOnAButtonTapsItAndTheStickStaysStill) {
  Mouse(SDL_MOUSEBUTTONDOWN, 275, 250);
  // One mouse unit of drift is two pixels, still well inside the button, so the release counts as
  // a click.
  Mouse(SDL_MOUSEBUTTONUP, 276, 250);
  _joystick.BeginFrame();
  EXPECT_EQ(_clicks, 1);
  EXPECT_FALSE(_joystick.pressed());
}

TEST_F(InputBridgeTest, PressAndDragOnTheWorldSteersFromWhereThePressBegan) {
  Mouse(SDL_MOUSEBUTTONDOWN, 100, 400);
  EXPECT_EQ(_joystick.basePosition(), glm::vec2(200.0f, 200.0f)) << "mouse units to pixels, y up";
  Mouse(SDL_MOUSEMOTION, 125, 400);  // 50 pixels right: half the handle radius
  _joystick.BeginFrame();
  EXPECT_TRUE(_joystick.pressed());
  EXPECT_NEAR(_joystick.horizontal(), 0.5f, 1e-5f);
  EXPECT_NEAR(_joystick.vertical(), 0.0f, 1e-5f);
  // Passing over the button and letting go there clicks nothing: the press was the stick's.
  Mouse(SDL_MOUSEMOTION, 275, 250);
  Mouse(SDL_MOUSEBUTTONUP, 275, 250);
  _joystick.BeginFrame();
  EXPECT_FALSE(_joystick.pressed());
  EXPECT_TRUE(_joystick.releasedThisFrame());
  EXPECT_EQ(_clicks, 0);
}

TEST_F(InputBridgeTest, OtherButtonsAndHoverMovesAreNotTouches) {
  Mouse(SDL_MOUSEBUTTONDOWN, 100, 400, SDL_BUTTON_RIGHT);
  Mouse(SDL_MOUSEMOTION, 300, 400, SDL_BUTTON_RIGHT);
  _joystick.BeginFrame();
  EXPECT_FALSE(_joystick.pressed());
  Mouse(SDL_MOUSEBUTTONDOWN, 275, 250, SDL_BUTTON_RIGHT);
  Mouse(SDL_MOUSEBUTTONUP, 275, 250, SDL_BUTTON_RIGHT);
  EXPECT_EQ(_clicks, 0);
}

TEST_F(InputBridgeTest, LosingFocusMidPressLetsGoWithoutAClick) {
  Mouse(SDL_MOUSEBUTTONDOWN, 275, 250);
  SDL_Event focus{};
  focus.type = SDL_WINDOWEVENT;
  focus.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
  _bridge.Handle(focus, _space);
  // The release lands on the button, so a press that had outlived the loss of focus would click
  // here.
  Mouse(SDL_MOUSEBUTTONUP, 275, 250);
  EXPECT_EQ(_clicks, 0);
}

TEST_F(InputBridgeTest, EscapeOrClosingTheWindowAsksToQuit) {
  Key(SDLK_w);
  Key(SDLK_q);
  EXPECT_FALSE(_bridge.quitRequested());
  Key(SDLK_ESCAPE);
  EXPECT_TRUE(_bridge.quitRequested());

  // A fresh bridge is needed because the first one already reports a quit after Escape, which
  // would hide whether SDL_QUIT does anything.
  InputBridge closing(_router, _joystick);
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  closing.Handle(quit, _space);
  EXPECT_TRUE(closing.quitRequested());
}

TEST_F(InputBridgeTest, WasdAndArrowsHoldTheStick) {
  struct Case {
    std::vector<SDL_Scancode> held;
    glm::vec2 axes;
    bool pressed;
  };
  // Two keys together give a vector of length 1, about 0.707 on each axis, so walking diagonally
  // is no faster than walking straight.
  const float diagonal = 1.0f / std::sqrt(2.0f);
  const std::vector<Case> cases = {
      {{}, {0.0f, 0.0f}, false},
      {{SDL_SCANCODE_W}, {0.0f, 1.0f}, true},
      {{SDL_SCANCODE_DOWN}, {0.0f, -1.0f}, true},
      {{SDL_SCANCODE_A}, {-1.0f, 0.0f}, true},
      {{SDL_SCANCODE_RIGHT}, {1.0f, 0.0f}, true},
      {{SDL_SCANCODE_D, SDL_SCANCODE_UP}, {diagonal, diagonal}, true},
      {{SDL_SCANCODE_A, SDL_SCANCODE_RIGHT}, {0.0f, 0.0f}, true},  // opposite keys cancel, still held
      {{SDL_SCANCODE_Q}, {0.0f, 0.0f}, false},
  };
  // The cases share one bridge and one stick, so each starts from the hold the last one left. The
  // Q case follows A with Right and therefore also checks that the stick is let go.
  for (const Case& c : cases) {
    std::array<uint8_t, SDL_NUM_SCANCODES> keys{};
    // The array has one byte per scancode, the layout SDL_GetKeyboardState returns; the quit test
    // sends keycodes instead.
    for (const SDL_Scancode code : c.held) keys[code] = 1;
    _bridge.ApplyKeys(keys.data());
    _joystick.BeginFrame();
    EXPECT_NEAR(_joystick.horizontal(), c.axes.x, 1e-5f) << c.held.size();
    EXPECT_NEAR(_joystick.vertical(), c.axes.y, 1e-5f) << c.held.size();
    EXPECT_EQ(_joystick.pressed(), c.pressed) << c.held.size();
  }
}

// Keys that say the same as last frame leave the stick alone, so a hold set by a script stands
// until a direction key is pressed or let go.
TEST_F(InputBridgeTest, UnchangedKeysLeaveAnotherHoldAlone) {
  std::array<uint8_t, SDL_NUM_SCANCODES> keys{};
  _bridge.ApplyKeys(keys.data());
  _joystick.SetHeldAxes({0.5f, 0.0f}, true);  // a script's step
  // The same all-zero keys a second time: had the bridge written its state on every call, the
  // script's 0.5 would be lost here.
  _bridge.ApplyKeys(keys.data());
  _joystick.BeginFrame();
  EXPECT_TRUE(_joystick.pressed());
  EXPECT_FLOAT_EQ(_joystick.horizontal(), 0.5f);

  keys[SDL_SCANCODE_W] = 1;
  _bridge.ApplyKeys(keys.data());
  _joystick.BeginFrame();
  EXPECT_EQ(_joystick.direction(), glm::vec2(0.0f, 1.0f));
  keys[SDL_SCANCODE_W] = 0;
  _bridge.ApplyKeys(keys.data());
  _joystick.BeginFrame();
  EXPECT_FALSE(_joystick.pressed());
  EXPECT_TRUE(_joystick.releasedThisFrame());
}

}  // namespace
}  // namespace burrow
#endif
