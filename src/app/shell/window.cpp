#include "app/shell/window.hpp"

#include <SDL.h>

#include <cstdlib>

#include <fmt/format.h>

#include "app/shell/gl_api.hpp"

namespace burrow {
namespace {

constexpr int kGlMajor = 3;
constexpr int kGlMinor = 3;

}  // namespace

Window::OpenResult Window::Open(int width, int height, std::string_view title) {
  const bool driverChosen = std::getenv("SDL_VIDEODRIVER") != nullptr;
  if (!driverChosen && std::getenv("WAYLAND_DISPLAY") == nullptr) {
    // Without a Wayland session, probing it only prints noise.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,KMSDRM,offscreen,dummy");
  }
  // SIGINT and SIGTERM would become a quit event, SIGHUP would not; the run loop watches all three
  // itself (QuitSignals), so SDL keeps out of signals.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    return {nullptr, fmt::format("no display could be opened ({})", SDL_GetError())};
  }
  const std::string_view driver = SDL_GetCurrentVideoDriver() != nullptr ? SDL_GetCurrentVideoDriver() : "";
  if (!driverChosen && (driver == "offscreen" || driver == "dummy")) {
    // SDL falls back to drawing nowhere; a player would see nothing, so this is no display. Setting
    // SDL_VIDEODRIVER=offscreen on purpose still renders (and screenshots) without one.
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return {nullptr, "no display could be opened"};
  }
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, kGlMajor);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, kGlMinor);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_FLAGS, SDL_GL_CONTEXT_FORWARD_COMPATIBLE_FLAG);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);

  const std::string titleText(title);
  SDL_Window* window =
      SDL_CreateWindow(titleText.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                       SDL_WINDOW_OPENGL | SDL_WINDOW_SHOWN | SDL_WINDOW_ALLOW_HIGHDPI);
  if (window == nullptr) {
    std::string error = fmt::format("no window could be opened ({})", SDL_GetError());
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return {nullptr, std::move(error)};
  }
  SDL_GLContext context = SDL_GL_CreateContext(window);
  if (context == nullptr) {
    std::string error = fmt::format("no OpenGL {}.{} core context ({})", kGlMajor, kGlMinor, SDL_GetError());
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return {nullptr, std::move(error)};
  }
  int major = 0;
  int minor = 0;
  SDL_GL_GetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, &major);
  SDL_GL_GetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, &minor);
  if (major < kGlMajor || (major == kGlMajor && minor < kGlMinor)) {
    SDL_GL_DeleteContext(context);
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return {nullptr, fmt::format("OpenGL {}.{} core is needed, the driver offers {}.{}", kGlMajor, kGlMinor,
                                 major, minor)};
  }
  // The frame loop paces itself to the game's frame rate; a blocking swap would hide render cost.
  SDL_GL_SetSwapInterval(0);
  return {std::unique_ptr<Window>(new Window(window, context)), {}};
}

Window::~Window() {
  SDL_GL_DeleteContext(_context);
  SDL_DestroyWindow(_window);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

int Window::drawableWidth() const {
  int w = 0;
  SDL_GL_GetDrawableSize(_window, &w, nullptr);
  return w;
}

int Window::drawableHeight() const {
  int h = 0;
  SDL_GL_GetDrawableSize(_window, nullptr, &h);
  return h;
}

int Window::width() const {
  int w = 0;
  SDL_GetWindowSize(_window, &w, nullptr);
  return w;
}

int Window::height() const {
  int h = 0;
  SDL_GetWindowSize(_window, nullptr, &h);
  return h;
}

void Window::SwapBuffers() {
  SDL_GL_SwapWindow(_window);
}

FramePixels Window::ReadBackBuffer() const {
  FramePixels pixels;
  pixels.width = drawableWidth();
  pixels.height = drawableHeight();
  if (pixels.width <= 0 || pixels.height <= 0) return pixels;
  pixels.rgba.resize(static_cast<size_t>(pixels.width) * static_cast<size_t>(pixels.height) * 4u);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
  glReadBuffer(GL_BACK);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, pixels.width, pixels.height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.rgba.data());
  // The window is opaque; keep the picture opaque whatever alpha the blending left behind.
  for (size_t i = 3; i < pixels.rgba.size(); i += 4) pixels.rgba[i] = 255;
  return pixels;
}

}  // namespace burrow
