#pragma once
// The desktop window: an SDL2 window with an OpenGL 3.3 core context, double buffered, with a depth
// buffer. Opening fails softly (no display, no GL 3.3) so the game can fall back to a headless run.

#include <memory>
#include <string>
#include <string_view>

#include "app/shell/screenshot_writer.hpp"

struct SDL_Window;

namespace burrow {

class Window {
 public:
  struct OpenResult;

  // Opens a window of `width` x `height` pixels. On failure the result says why in one line and
  // nothing is left open.
  static OpenResult Open(int width, int height, std::string_view title);
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  SDL_Window* sdlWindow() const { return _window; }
  void* glContext() const { return _context; }

  // The framebuffer size in pixels (equal to the window size except on high-density screens).
  int drawableWidth() const;
  int drawableHeight() const;
  // The window size in the units mouse events use.
  int width() const;
  int height() const;

  void SwapBuffers();
  // The back buffer's current content, as the next SwapBuffers would present it.
  FramePixels ReadBackBuffer() const;

 private:
  Window(SDL_Window* window, void* context) : _window(window), _context(context) {}

  SDL_Window* _window = nullptr;
  void* _context = nullptr;
};

struct Window::OpenResult {
  std::unique_ptr<Window> window;
  std::string error;  // why there is no window
};

}  // namespace burrow
