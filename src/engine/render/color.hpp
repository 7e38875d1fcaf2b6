#pragma once
// Colours of materials, particles, trails and lines: RGBA, each channel 0..1 (linear, as the app
// hands them to the GPU; alpha 1 is opaque).

#include <glm/vec4.hpp>

namespace burrow {

using Color = glm::vec4;

namespace Colors {
inline constexpr Color White{1.0f, 1.0f, 1.0f, 1.0f};
inline constexpr Color Black{0.0f, 0.0f, 0.0f, 1.0f};
inline constexpr Color Clear{0.0f, 0.0f, 0.0f, 0.0f};
}  // namespace Colors

}  // namespace burrow
