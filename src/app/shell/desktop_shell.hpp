#pragma once
// Everything a windowed run needs from the desktop, opened together or not at all: the window
// with its GL 3.3 context, the GL renderer and the ImGui layer. Destroyed in the reverse order.

#include <memory>
#include <string>

#include "app/shell/gl_renderer.hpp"
#include "app/shell/imgui_layer.hpp"
#include "app/shell/window.hpp"

namespace burrow {

class DesktopShell {
 public:
  // Null with a one-line reason when any part cannot start (no display, no GL 3.3, a shader the
  // driver refuses).
  static std::unique_ptr<DesktopShell> Open(int width, int height, std::string& error);
  ~DesktopShell();
  DesktopShell(const DesktopShell&) = delete;
  DesktopShell& operator=(const DesktopShell&) = delete;

  Window& window() { return *_window; }
  GlRenderer& renderer() { return *_renderer; }
  ImGuiLayer& imgui() { return *_imgui; }

 private:
  DesktopShell() = default;
  std::unique_ptr<Window> _window;
  std::unique_ptr<GlRenderer> _renderer;
  std::unique_ptr<ImGuiLayer> _imgui;
};

}  // namespace burrow
