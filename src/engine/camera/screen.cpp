/*
 * Keeps one screen size and safe area for the whole process, built with the defaults on first use
 * and read by the static accessors. Setting the resolution overwrites the safe area, so the
 * resolution has to be set first and the safe area after it. Refused input leaves the state
 * untouched.
 */
#include "engine/camera/screen.hpp"

#include <algorithm>
#include <cmath>

#include "engine/log/debug.hpp"

namespace burrow {
namespace {

struct ScreenState {
  int width = Screen::kDefaultWidth;
  int height = Screen::kDefaultHeight;
  ScreenRect safeArea{0.0f, 0.0f, static_cast<float>(Screen::kDefaultWidth),
                      static_cast<float>(Screen::kDefaultHeight)};
};

ScreenState& State() {
  static ScreenState state;
  return state;
}

}  // namespace

int Screen::width() {
  return State().width;
}
int Screen::height() {
  return State().height;
}
const ScreenRect& Screen::safeArea() {
  return State().safeArea;
}

void Screen::SetResolution(int width, int height) {
  if (width < 1 || height < 1) {
    Debug::LogWarningF("Screen: resolution {0}x{1} refused, keeping {2}x{3}", width, height, State().width,
                       State().height);
    return;
  }
  State().width = width;
  State().height = height;
  State().safeArea = {0.0f, 0.0f, static_cast<float>(width), static_cast<float>(height)};
}

void Screen::SetSafeArea(const ScreenRect& area) {
  const float w = static_cast<float>(State().width);
  const float h = static_cast<float>(State().height);
  // Tested on its own because a NaN compares false with everything, so the empty-area test below
  // would let it through.
  const bool finite = std::isfinite(area.x) && std::isfinite(area.y) && std::isfinite(area.width) &&
                      std::isfinite(area.height);
  const float left = finite ? std::clamp(area.x, 0.0f, w) : 0.0f;
  const float bottom = finite ? std::clamp(area.y, 0.0f, h) : 0.0f;
  // The far edges are clamped rather than the sizes, so a rectangle starting off screen loses just
  // its hidden part: x -20 with width 100 gives left 0, right 80 and a clipped width of 80.
  const float right = finite ? std::clamp(area.x + area.width, 0.0f, w) : 0.0f;
  const float top = finite ? std::clamp(area.y + area.height, 0.0f, h) : 0.0f;
  if (!finite || right <= left || top <= bottom) {
    Debug::LogWarningF(
        "Screen: safe area ({0}, {1}, {2}, {3}) refused: nothing of it lies on the {4}x{5} screen", area.x,
        area.y, area.width, area.height, State().width, State().height);
    return;
  }
  const ScreenRect clipped{left, bottom, right - left, top - bottom};
  if (!(clipped == area)) {
    Debug::LogWarningF("Screen: safe area ({0}, {1}, {2}, {3}) clipped to the {4}x{5} screen", area.x, area.y,
                       area.width, area.height, State().width, State().height);
  }
  State().safeArea = clipped;
}

void Screen::Reset() {
  State() = ScreenState{};
}

}  // namespace burrow
