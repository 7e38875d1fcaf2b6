// A level played in a real window (under Xvfb when there is no display, see xvfb_child.hpp) with
// input arriving as SDL events, the way the desktop run plays it.
#ifndef BURROW_APP_ABSENT
#include "app/shell/window_session.hpp"

#include <SDL.h>

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "app/shell/desktop_shell.hpp"
#include "content/engine_test/engine_test_hud.hpp"
#include "engine/assets/text_assets.hpp"
#include "engine/storage/persistent_data.hpp"
#include "engine/ui_runtime/scene_canvas.hpp"
#include "support/temp_dir.hpp"
#include "xvfb_child.hpp"

namespace burrow {
namespace {

class WindowSessionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!test::InXvfbChild()) return;
    PersistentData::SetRoot(_data.Path());
    std::string reason;
    _shell = DesktopShell::Open(1280, 720, reason);
    ASSERT_NE(_shell, nullptr) << reason;
  }
  void TearDown() override {
    _session.reset();
    _shell.reset();
  }

  bool Play(std::string_view level) {
    _plan = LevelLaunch::Prepare(std::string(level), TextAssets::Root());
    if (!_plan) return false;
    _session = std::make_unique<WindowSession>(*_shell, *_plan);
    return _session->Start();
  }
  // One frame as the run loop plays it; false once the session asks to quit.
  bool Frame() {
    if (!_session->HandleInput()) return false;
    _session->Tick(1.0f / 60.0f);
    _shell->window().SwapBuffers();
    return true;
  }
  // The mouse as SDL reports it: window units, origin at the top-left corner.
  static void PushMouse(Uint32 type, glm::vec2 screenPoint, int windowHeight) {
    SDL_Event event{};
    event.type = type;
    const int x = static_cast<int>(screenPoint.x);
    const int y = windowHeight - static_cast<int>(screenPoint.y);
    if (type == SDL_MOUSEMOTION) {
      event.motion.x = x;
      event.motion.y = y;
      event.motion.state = SDL_BUTTON_LMASK;
    } else {
      event.button.x = x;
      event.button.y = y;
      event.button.button = SDL_BUTTON_LEFT;
      event.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    }
    ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
  }

  test::TempDir _data;
  std::unique_ptr<DesktopShell> _shell;
  std::optional<LevelPlan> _plan;
  std::unique_ptr<WindowSession> _session;
};

// The engine test level's HUD counts the taps on its button; its backdrop swallows every other press.
TEST_F(WindowSessionTest, AClickOnTheHudButtonTapsItAndEscapeQuits) {
  if (!test::InXvfbChild()) return test::RunInXvfbChild();
  ASSERT_TRUE(Play("engine_test"));
  ASSERT_TRUE(Frame());  // the HUD wakes and is laid out
  auto* hud = _session->engine().scene().FindObjectOfType<EngineTestHud>();
  ASSERT_NE(hud, nullptr);
  ASSERT_NE(hud->button(), nullptr);
  const glm::vec2 button = hud->button()->ScreenRect().Center();
  const int height = _shell->window().height();

  PushMouse(SDL_MOUSEBUTTONDOWN, button, height);
  PushMouse(SDL_MOUSEBUTTONUP, button, height);
  ASSERT_TRUE(Frame());
  EXPECT_EQ(hud->clicks(), 1);
  EXPECT_FALSE(_session->joystick().pressed());

  // Pressed on the button, released off it: no tap.
  PushMouse(SDL_MOUSEBUTTONDOWN, button, height);
  PushMouse(SDL_MOUSEMOTION, button + glm::vec2(0.0f, 300.0f), height);
  PushMouse(SDL_MOUSEBUTTONUP, button + glm::vec2(0.0f, 300.0f), height);
  ASSERT_TRUE(Frame());
  EXPECT_EQ(hud->clicks(), 1);

  SDL_Event escape{};
  escape.type = SDL_KEYDOWN;
  escape.key.keysym.sym = SDLK_ESCAPE;
  ASSERT_EQ(SDL_PushEvent(&escape), 1);
  EXPECT_FALSE(Frame()) << "Esc asks to quit";
}

// The default level has no UI: a press and drag anywhere steers the stick from where it landed.
TEST_F(WindowSessionTest, PressAndDragOnTheWorldSteersTheStick) {
  if (!test::InXvfbChild()) return test::RunInXvfbChild();
  ASSERT_TRUE(Play("rustwater_flats"));
  ASSERT_TRUE(Frame());
  const int height = _shell->window().height();
  PushMouse(SDL_MOUSEBUTTONDOWN, {400.0f, 300.0f}, height);
  PushMouse(SDL_MOUSEMOTION, {400.0f, 400.0f}, height);  // straight up, a full handle radius
  ASSERT_TRUE(Frame());
  EXPECT_TRUE(_session->joystick().pressed());
  EXPECT_EQ(_session->joystick().basePosition(), glm::vec2(400.0f, 300.0f));
  EXPECT_NEAR(_session->joystick().vertical(), 1.0f, 1e-4f);
  EXPECT_NEAR(_session->joystick().horizontal(), 0.0f, 1e-4f);
  PushMouse(SDL_MOUSEBUTTONUP, {400.0f, 400.0f}, height);
  ASSERT_TRUE(Frame());
  EXPECT_FALSE(_session->joystick().pressed());
}

// A stick script holds the stick over many frames, though no key is down: the keys leave it alone
// while the script plays, and after its last step until one is pressed.
TEST_F(WindowSessionTest, AStickScriptHoldsTheStickAcrossFramesAndKeepsItsLastHold) {
  if (!test::InXvfbChild()) return test::RunInXvfbChild();
  ASSERT_TRUE(Play("rustwater_flats"));
  _session->PlayStick(JoystickScript().Hold(0.0, {1.0f, 0.0f}).Release(0.1).Hold(0.2, {0.0f, -1.0f}));
  for (int frame = 0; frame < 5; ++frame) {  // 0 .. 0.067 s
    ASSERT_TRUE(Frame());
    EXPECT_TRUE(_session->joystick().pressed()) << frame;
    EXPECT_EQ(_session->joystick().horizontal(), 1.0f) << frame;
  }
  for (int frame = 5; frame < 10; ++frame) ASSERT_TRUE(Frame());  // .. 0.15 s: let go
  EXPECT_FALSE(_session->joystick().pressed());
  for (int frame = 10; frame < 30; ++frame) ASSERT_TRUE(Frame());  // .. 0.48 s: the last step's hold
  EXPECT_TRUE(_session->joystick().pressed());
  EXPECT_EQ(_session->joystick().vertical(), -1.0f);
}

}  // namespace
}  // namespace burrow
#endif
