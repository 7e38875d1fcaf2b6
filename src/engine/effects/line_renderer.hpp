#pragma once
// A polyline through set points (the harpoon's rope): the app draws a strip through the points in
// order, its width and colour running from start (first point) to end (last point). Points are in
// world space unless useWorldSpace is off, in which case they are in the object's local space.

#include <span>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/effects/ribbon_renderer.hpp"

namespace burrow {

class LineRenderer final : public RibbonRenderer {
 public:
  LineRenderer();

  // Number of points; growing adds points at the origin, a negative count is taken as 0.
  int positionCount() const { return static_cast<int>(_positions.size()); }
  void setPositionCount(int count);
  // An index outside 0..positionCount-1 is reported once per renderer and ignored (Get returns zero).
  void SetPosition(int index, const glm::vec3& position);
  glm::vec3 GetPosition(int index) const;
  // Sets the first points from `positions`; points beyond positionCount are ignored (set the count
  // first), as engines do.
  void SetPositions(std::span<const glm::vec3> positions);
  int GetPositions(std::vector<glm::vec3>& out) const;
  const std::vector<glm::vec3>& positions() const { return _positions; }
  // A point in the world (applies the object's transform when not in world space).
  glm::vec3 WorldPosition(int index) const;

  bool useWorldSpace() const { return _useWorldSpace; }
  void setUseWorldSpace(bool world) { _useWorldSpace = world; }
  // Closes the line from the last point back to the first.
  bool loop() const { return _loop; }
  void setLoop(bool loop) { _loop = loop; }

  Bounds bounds() const override;

 private:
  bool CheckIndex(int index, const char* operation) const;

  std::vector<glm::vec3> _positions;
  bool _useWorldSpace = true;
  bool _loop = false;
  mutable bool _indexReported = false;
};

}  // namespace burrow
