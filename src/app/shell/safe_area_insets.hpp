#pragma once
// A phone's notch and system bars faked on the desktop: `--safe-area left,bottom,right,top` gives how
// many screen pixels each edge loses. The insets stay the same when the window is resized, so the
// safe area is worked out again for every screen size.

#include <optional>
#include <string>
#include <string_view>

#include "engine/camera/screen.hpp"

namespace burrow {

struct SafeAreaInsetsParse;

struct SafeAreaInsets {
  float left = 0.0f;
  float bottom = 0.0f;
  float right = 0.0f;
  float top = 0.0f;

  // "left,bottom,right,top": four finite pixel values of 0 or more (spaces around them are fine).
  static SafeAreaInsetsParse Parse(std::string_view text);

  // What the insets leave of a width x height screen; nothing when they cover all of it.
  std::optional<ScreenRect> SafeRectOn(int width, int height) const;
  // Sets the Screen's safe area for its current size. Insets that leave nothing of the screen are
  // refused with a warning and the whole screen stays safe.
  void ApplyToScreen() const;

  bool operator==(const SafeAreaInsets&) const = default;
};

struct SafeAreaInsetsParse {
  std::optional<SafeAreaInsets> insets;
  std::string error;  // empty when read
};

}  // namespace burrow
