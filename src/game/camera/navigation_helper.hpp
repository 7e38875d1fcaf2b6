#pragma once
// Small recipes callers attach to camera navigations.

#include "game/camera/navigate_to_event.hpp"

namespace burrow {

class Transform;

class NavigationHelper final {
 public:
  static constexpr float POP_SCALE = 0.001f;
  static constexpr float POP_DURATION = 0.3f;

  // Shrinks `transform` to almost nothing now and grows it back to its present local scale (0.3 s,
  // ease out-back) when the camera first sees it, or when the request ends unseen. The exact scale
  // comes back however the growth ends (completed or stopped).
  static void PopWhenOnScreen(NavigateToEvent& navigateToEvent, Transform& transform);

  NavigationHelper() = delete;
};

}  // namespace burrow
