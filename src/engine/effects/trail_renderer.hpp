#pragma once
// The ribbon left behind a moving object (the worm's furrow, a mortar shell's smoke). While emitting
// it records the object's world position whenever the object has moved at least
// `minVertexDistance` since the last point; every point fades out `time` seconds after it was
// recorded. The app draws a ribbon through the points (oldest first) and on to the object, with the
// width and colour running from start (newest end) to end (oldest end).
//
// Points are recorded once per frame after LateUpdate while the trail is live (enabled on an active
// object), in scaled game time; a trail that is switched off records nothing, and its old points are
// gone by the time they would have faded. A trail standing still lays no new points, so it fades
// away entirely. Clear forgets every point (after a jump, so no ribbon stretches across) and
// records afresh from where the object is next.

#include <optional>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/effects/ribbon_renderer.hpp"

namespace burrow {

class TrailRenderer final : public RibbonRenderer {
 public:
  struct Point {
    glm::vec3 position{0.0f};  // world
    double time = 0.0;         // scaled game time when recorded
  };

  TrailRenderer();

  // Seconds a point lives; not negative.
  float time() const { return _time; }
  void setTime(float seconds);
  bool emitting() const { return _emitting; }
  void setEmitting(bool emitting) { _emitting = emitting; }
  // World units the object must move before a new point is recorded; not negative.
  float minVertexDistance() const { return _minVertexDistance; }
  void setMinVertexDistance(float distance);

  void Clear();
  // Adds a point now (at the current game time), whatever the distance.
  void AddPosition(const glm::vec3& worldPosition);
  int positionCount() const { return static_cast<int>(_points.size()); }
  // Oldest first; an index out of range gives the object's position.
  glm::vec3 GetPosition(int index) const;
  int GetPositions(std::vector<glm::vec3>& out) const;
  const std::vector<Point>& points() const { return _points; }

  Bounds bounds() const override;

 protected:
  void AdvanceFrame(const Time& time) override;

 private:
  double Now() const;
  void Forget(double now);

  float _time = 5.0f;
  bool _emitting = true;
  float _minVertexDistance = 0.1f;
  // Oldest first. A vector rather than a deque: faded points leave from the front in one move, and
  // once the trail has its length a frame allocates nothing (a deque takes new blocks as it runs on).
  std::vector<Point> _points;
  // Where the last point was laid, kept after it fades (cleared by Clear).
  std::optional<glm::vec3> _lastRecorded;
};

}  // namespace burrow
