#pragma once
// How far the UI must keep from each screen edge to stay out of notches and system bars, in whole
// canvas units: the margins of the screen's safe area, divided by the canvas's scale factor and
// rounded up, for the edges `mode` selects (0 for the others).

#include <glm/vec2.hpp>

#include "engine/camera/screen.hpp"
#include "engine/ui/ui_geometry.hpp"
#include "game/ui/padding_mode.hpp"

namespace burrow {

// `safeArea` and `screenSize` in screen pixels (origin bottom left); `scaleFactor` screen pixels per
// canvas unit (positive). A margin below 0 (a safe area reaching past the screen) counts as 0.
UiRectOffset MaskedSafeArea(const ScreenRect& safeArea, glm::vec2 screenSize, float scaleFactor,
                            PaddingMode mode);

}  // namespace burrow
