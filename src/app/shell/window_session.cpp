#include "app/shell/window_session.hpp"

#include <utility>

#include "app/shell/desktop_shell.hpp"
#include "app/shell/level_ground.hpp"
#include "engine/camera/screen.hpp"
#include "engine/input/player_input.hpp"

namespace burrow {
WindowSession::WindowSession(DesktopShell& shell, const LevelPlan& level)
    : _shell(&shell), _level(&level), _engine(LevelLaunch::SceneName(level)) {
  FollowWindowSize();
  _renderer =
      &_engine.AddService<FrameRenderer>(shell.window(), shell.renderer(), shell.imgui(), _router, _joystick);
  _renderer->SetGround(LevelGroundBuilder::Build(level.file));
  _renderer->AttachTo(_engine);
  // The game reads the player's stick through the engine; its frames begin there too.
  PlayerInput::Get(_engine).Attach(_joystick);
}

bool WindowSession::Start() {
  return LevelLaunch::Load(_engine, *_level);
}

void WindowSession::PlayStick(JoystickScript script) {
  PlayerInput::Get(_engine).PlayScript(std::move(script));
}

bool WindowSession::HandleInput() {
  // Between frames: canvases destroyed during the last one are gone, so taps reach the UI on screen.
  _canvasFocus.Follow(_engine.scene(), _router);
  if (_input.Poll(_shell->window()) || _engine.hasQuit()) return false;
  if (!PlayerInput::Get(_engine).playingScript()) _input.UpdateKeys();
  FollowWindowSize();
  return true;
}

void WindowSession::FakeNotch(const SafeAreaInsets& insets) {
  _notch = insets;
  insets.ApplyToScreen();
}

void WindowSession::FollowWindowSize() {
  const Window& window = _shell->window();
  if (window.drawableWidth() == Screen::width() && window.drawableHeight() == Screen::height()) return;
  // A new size resets the safe area to the whole screen; the faked notch stays where it was.
  Screen::SetResolution(window.drawableWidth(), window.drawableHeight());
  if (_notch) _notch->ApplyToScreen();
}

void WindowSession::Tick(float realDelta) {
  _engine.Tick(realDelta);
}

FramePixels WindowSession::ReadFrame() const {
  return _shell->window().ReadBackBuffer();
}

FramePixels WindowSession::DrawAndReadFrame() {
  if (_engine.hasQuit()) return {};
  _renderer->Draw(_engine);
  return ReadFrame();
}

}  // namespace burrow
