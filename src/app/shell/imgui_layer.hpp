#pragma once
// Dear ImGui set up for drawing only: the SDL2 and OpenGL 3 backends, a TrueType font when the
// system has one, no input of its own and no settings file. The game's UI tree is drawn into its
// background draw list; ImGui never owns game state.

#include <memory>
#include <string>

struct ImDrawList;
struct ImFont;

namespace burrow {

class Window;

class ImGuiLayer {
 public:
  // Needs the window's GL context current. Fails (null, reason in `error`) if a backend refuses.
  static std::unique_ptr<ImGuiLayer> Create(Window& window, std::string& error);
  ~ImGuiLayer();
  ImGuiLayer(const ImGuiLayer&) = delete;
  ImGuiLayer& operator=(const ImGuiLayer&) = delete;

  // Starts a frame; the draw list is valid until Render.
  void BeginFrame();
  ImDrawList& drawList() const;
  ImFont* font() const { return _font; }
  // Draws what the frame collected over the current framebuffer.
  void Render();

 private:
  ImGuiLayer() = default;
  ImFont* _font = nullptr;
  bool _sdlBackend = false;
  bool _glBackend = false;
};

}  // namespace burrow
