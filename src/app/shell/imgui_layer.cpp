/*
 * Sets up ImGui on the SDL window and its GL context and wraps each of its frames. BeginFrame must
 * come first, then drawing into drawList(), then Render, which sends the result to GL.
 */
#include "app/shell/imgui_layer.hpp"

#include <filesystem>
#include <system_error>

#include <backends/imgui_impl_opengl3.h>
#include <backends/imgui_impl_sdl.h>
#include <imgui.h>

#include "app/shell/window.hpp"

namespace burrow {
namespace {

// Large enough that scaled-down labels stay crisp; AddText scales glyphs to the label's size.
constexpr float kFontPixels = 48.0f;
// In order of preference; the first one that loads is used, and ImGui's built-in font if none
// does.
constexpr const char* kFontFiles[] = {
    "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
    "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
};

}  // namespace

std::unique_ptr<ImGuiLayer> ImGuiLayer::Create(Window& window, std::string& error) {
  std::unique_ptr<ImGuiLayer> layer(new ImGuiLayer());
  IMGUI_CHECKVERSION();
  ImGui::CreateContext();
  ImGuiIO& io = ImGui::GetIO();
  io.IniFilename = nullptr;  // nothing of the desktop shell is worth remembering between runs
  io.LogFilename = nullptr;
  for (const char* file : kFontFiles) {
    std::error_code ignored;
    // The error_code overload does not throw on file system errors, so an unreadable path just
    // moves on to the next font.
    if (!std::filesystem::is_regular_file(file, ignored)) continue;
    layer->_font = io.Fonts->AddFontFromFileTTF(file, kFontPixels);
    if (layer->_font != nullptr) break;
  }
  if (layer->_font == nullptr) layer->_font = io.Fonts->AddFontDefault();

  layer->_sdlBackend = ImGui_ImplSDL2_InitForOpenGL(window.sdlWindow(), window.glContext());
  // On failure the layer's destructor runs, and the two flags tell it which backends to shut down.
  if (!layer->_sdlBackend) {
    error = "the ImGui SDL2 backend could not start";
    return nullptr;
  }
  layer->_glBackend = ImGui_ImplOpenGL3_Init("#version 330 core");
  if (!layer->_glBackend) {
    error = "the ImGui OpenGL 3 backend could not start";
    return nullptr;
  }
  return layer;
}

ImGuiLayer::~ImGuiLayer() {
  if (_glBackend) ImGui_ImplOpenGL3_Shutdown();
  if (_sdlBackend) ImGui_ImplSDL2_Shutdown();
  // The context goes last because the backends still use it while shutting down.
  ImGui::DestroyContext();
}

void ImGuiLayer::BeginFrame() {
  // The backends go first: they supply the display size and timing that ImGui::NewFrame reads.
  ImGui_ImplOpenGL3_NewFrame();
  ImGui_ImplSDL2_NewFrame();
  ImGui::NewFrame();
}

ImDrawList& ImGuiLayer::drawList() const {
  // This list lies behind any ImGui window and starts empty each frame, so fetch it again after
  // every BeginFrame.
  return *ImGui::GetBackgroundDrawList();
}

void ImGuiLayer::Render() {
  // Closes the frame and builds the draw data that the next line fetches.
  ImGui::Render();
  ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
}

}  // namespace burrow
