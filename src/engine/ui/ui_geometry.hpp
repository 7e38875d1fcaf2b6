#pragma once
// Plain value types of the UI tree: rectangles and points in canvas units (origin at the canvas's
// lower-left corner, y up), integer padding, the 2D placement of a node, alignments and edges.

#include <cstdint>

#include <glm/vec2.hpp>

namespace burrow {

// An axis-aligned rectangle. `min` is the lower-left corner, `max` the upper-right one.
struct UiRect {
  glm::vec2 min{0.0f};
  glm::vec2 max{0.0f};

  static UiRect FromMinSize(glm::vec2 min, glm::vec2 size) { return UiRect{min, min + size}; }

  glm::vec2 Size() const { return max - min; }
  float Width() const { return max.x - min.x; }
  float Height() const { return max.y - min.y; }
  glm::vec2 Center() const { return (min + max) * 0.5f; }
  // Inclusive on every edge, so a tap on the border two buttons share still finds the front one.
  bool Contains(glm::vec2 point) const;
  // The common part of both; a zero-size rectangle when they do not meet.
  UiRect Intersect(const UiRect& other) const;

  bool operator==(const UiRect&) const = default;
};

// Padding in whole canvas units (the safe-area margins are whole units too).
struct UiRectOffset {
  int32_t left = 0;
  int32_t right = 0;
  int32_t top = 0;
  int32_t bottom = 0;

  int32_t Horizontal() const { return left + right; }
  int32_t Vertical() const { return top + bottom; }
  bool operator==(const UiRectOffset&) const = default;
};

// Maps a node's local coordinates (relative to its pivot, unscaled) to canvas coordinates.
// Nodes never rotate, so a placement is a per-axis scale (negative mirrors) and an offset.
struct UiAffine {
  glm::vec2 offset{0.0f};
  glm::vec2 scale{1.0f};

  glm::vec2 Apply(glm::vec2 local) const { return offset + scale * local; }
  // The local point of a canvas point; an axis squashed to zero scale maps to 0.
  glm::vec2 Inverse(glm::vec2 canvasPoint) const;
  // The rectangle covered by a local rectangle, normalised so that min <= max.
  UiRect Apply(const UiRect& local) const;
};

// A node's placement on the canvas: where its local space lies and its own local rectangle.
struct UiPlacement {
  UiAffine transform;
  UiRect localRect;

  UiRect CanvasRect() const { return transform.Apply(localRect); }
};

// Where content sits inside a rectangle; rows counted from the top, as a designer reads them.
enum class UiAlignment {
  UpperLeft = 0,
  UpperCenter = 1,
  UpperRight = 2,
  MiddleLeft = 3,
  MiddleCenter = 4,
  MiddleRight = 5,
  LowerLeft = 6,
  LowerCenter = 7,
  LowerRight = 8,
};

enum class UiEdge { Left = 0, Right = 1, Top = 2, Bottom = 3 };

}  // namespace burrow
