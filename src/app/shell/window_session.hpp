#pragma once
// One level played in the desktop window: the engine with the frame renderer attached, and the
// mouse and keys routed to the dynamic joystick and to the scene's UI. The run loop (frame pacing,
// statistics, the screenshot) drives it a frame at a time.

#include <optional>

#include "app/shell/canvas_focus.hpp"
#include "app/shell/frame_renderer.hpp"
#include "app/shell/input_bridge.hpp"
#include "app/shell/level_launch.hpp"
#include "app/shell/pointer_router.hpp"
#include "app/shell/safe_area_insets.hpp"
#include "app/shell/screenshot_writer.hpp"
#include "engine/core/engine.hpp"
#include "engine/input/dynamic_joystick.hpp"
#include "engine/input/joystick_script.hpp"

namespace burrow {

class DesktopShell;

class WindowSession {
 public:
  // The shell must outlive the session.
  WindowSession(DesktopShell& shell, const LevelPlan& level);

  // Loads the level with the renderer watching; false (the reason logged) when it cannot be played.
  bool Start();
  // Plays the player's stick from `script` (unscaled seconds from the next frame). While it has
  // steps left the keys leave the stick to it; a finger (the mouse) still wins while down, as it
  // always does over held axes. After its last step the keys take over from their next change, so
  // a script that ends holding keeps holding until a direction key is pressed or let go.
  void PlayStick(JoystickScript script);
  // Fakes a phone's notch: the Screen's safe area loses these insets now and after every resize of
  // the window. Call before Start, so the level's UI measures the safe area it will keep.
  void FakeNotch(const SafeAreaInsets& insets);
  // Handles the input that arrived since the last frame; false once the player asked to quit (Esc,
  // the window closed) or the game quit by itself.
  bool HandleInput();
  // One frame of the game; the renderer draws it into the back buffer (not yet presented).
  void Tick(float realDelta);
  // The back buffer as it stands (call before presenting).
  FramePixels ReadFrame() const;
  // Draws the scene as it stands and reads it back, for a picture outside the frame loop.
  FramePixels DrawAndReadFrame();

  Engine& engine() { return _engine; }
  FrameRenderer& renderer() { return *_renderer; }
  const DynamicJoystick& joystick() const { return _joystick; }

 private:
  void FollowWindowSize();

  DesktopShell* _shell;
  const LevelPlan* _level;
  std::optional<SafeAreaInsets> _notch;
  // Input first, so it outlives the engine whose renderer and quit hooks may still look at it.
  DynamicJoystick _joystick;
  PointerRouter _router{_joystick, nullptr};
  CanvasFocus _canvasFocus;
  InputBridge _input{_router, _joystick};
  Engine _engine;
  FrameRenderer* _renderer = nullptr;
};

}  // namespace burrow
