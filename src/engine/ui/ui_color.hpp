#pragma once
// Colours of UI widgets: RGBA, each channel 0..1 (the app multiplies alpha by the group alpha).

#include <glm/vec4.hpp>

namespace burrow {

using UiColor = glm::vec4;

inline constexpr UiColor kUiWhite{1.0f, 1.0f, 1.0f, 1.0f};
inline constexpr UiColor kUiBlack{0.0f, 0.0f, 0.0f, 1.0f};

// A fraction in 0..1 for alphas and fills; NaN (a broken tween or a 0/0 ratio) reads as 0.
float ClampUnit(float value);

}  // namespace burrow
