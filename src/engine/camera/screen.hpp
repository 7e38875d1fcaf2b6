#pragma once
// The device screen the game draws on: its size in pixels and its safe area, the part not covered by
// notches, rounded corners or system bars. The app sets them from the window; headless runs and tests
// set whatever shape they need. Main thread only.

namespace burrow {

// A rectangle in screen pixels, origin at the bottom-left corner of the screen.
struct ScreenRect {
  float x = 0.0f;
  float y = 0.0f;
  float width = 0.0f;
  float height = 0.0f;

  bool operator==(const ScreenRect&) const = default;
};

class Screen {
 public:
  // A phone held upright (1080 x 1920) until told otherwise.
  static constexpr int kDefaultWidth = 1080;
  static constexpr int kDefaultHeight = 1920;

  static int width();
  static int height();
  // Inside 0..width x 0..height; the whole screen unless the device reports less.
  static const ScreenRect& safeArea();

  // Sets the size in pixels and resets the safe area to the whole screen. Sizes below 1 pixel are
  // refused with a warning and nothing changes.
  static void SetResolution(int width, int height);
  // Sets the safe area; it is clipped to the screen (a warning names a rectangle that had to be
  // clipped; one with no area left, or not finite, is refused with a warning and nothing changes).
  static void SetSafeArea(const ScreenRect& area);
  // Back to the default size and a full-screen safe area (tests use it to start clean).
  static void Reset();
};

}  // namespace burrow
