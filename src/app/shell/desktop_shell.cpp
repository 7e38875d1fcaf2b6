/*
 * Opens the window, renderer and ImGui layer in that order, each step needing the earlier ones,
 * and closes them in reverse.
 */
#include "app/shell/desktop_shell.hpp"

namespace burrow {

std::unique_ptr<DesktopShell> DesktopShell::Open(int width, int height, std::string& error) {
  std::unique_ptr<DesktopShell> shell(new DesktopShell());
  Window::OpenResult opened = Window::Open(width, height, "Burrow");
  if (!opened.window) {
    error = opened.error;
    return nullptr;
  }
  shell->_window = std::move(opened.window);
  std::string reason;
  shell->_renderer = GlRenderer::Create(reason);
  // Returning early destroys the half-built shell, whose destructor accepts parts still null; the
  // window already opened closes with it.
  if (!shell->_renderer) {
    error = "the OpenGL renderer could not start (" + reason + ")";
    return nullptr;
  }
  shell->_imgui = ImGuiLayer::Create(*shell->_window, reason);
  if (!shell->_imgui) {
    error = reason;
    return nullptr;
  }
  return shell;
}

DesktopShell::~DesktopShell() {
  // GL objects go while the context still exists.
  _imgui.reset();
  _renderer.reset();
  _window.reset();
}

}  // namespace burrow
