#pragma once
// Plane geometry the navigation builder needs for level polygons: cleaning an outline and cutting
// it into triangles. Internal to engine/navigation.

#include <array>
#include <optional>
#include <span>
#include <vector>

#include <glm/vec2.hpp>

namespace burrow::nav {

// The outline without repeated points and without points lying on the line through their
// neighbours, wound counter-clockwise (positive area in x/y). Nothing when fewer than 3 points are
// left, when a coordinate is not finite, or when two edges cross (not a simple polygon).
std::optional<std::vector<glm::vec2>> CleanOutline(std::span<const glm::vec2> outline);

// Ear-clipping triangulation of a cleaned (simple, counter-clockwise) outline: indices into it,
// each triangle counter-clockwise. Nothing if the outline cannot be cut (degenerate input).
std::optional<std::vector<std::array<int, 3>>> Triangulate(std::span<const glm::vec2> outline);

}  // namespace burrow::nav
