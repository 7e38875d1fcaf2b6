#pragma once
// The worm's body: a chain of segments that follows the head along the exact way the head travelled.
// Every late frame it records the head's position into a path (knots one segment length apart along
// the travelled way, newest at the head), lays the segments at fixed spacing along that path and bends
// the ends of every segment on screen halfway toward its neighbours, so the chain looks continuous and
// turns where the head turned instead of cutting corners.
//
// The worm controller detaches the body object from the worm (so the worm's transform does not carry
// it) and starts it with StartUp. The body only reads the head's world position and forward: when the
// head dives below the sand the segments follow it down along its track.
//
// Segments are built from the prefab named by `_segmentTemplate` under a child object "Segments".
// Without a usable template the body logs it once and stays without segments.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

#include "engine/scene/ref.hpp"
#include "engine/scene/transform.hpp"
#include "engine/splines/spline.hpp"
#include "engine/splines/spline_container.hpp"
#include "game/entities/base_entity_controller.hpp"
#include "game/mvvm/signal.hpp"
#include "game/worm/i_worm_body.hpp"
#include "game/worm/skinned_segment_controller.hpp"

namespace burrow {

class WormBodyController final : public BaseEntityController, public IWormBody {
 public:
  static constexpr int32_t MIN_SEGMENTS_COUNT = 3;
  // Far beyond any worm the game grows; a count above it (a typo in a level) is taken as it, warned.
  static constexpr int32_t MAX_SEGMENTS_COUNT = 200;
  static constexpr std::string_view VISUALS_CONTAINER_NAME = "Segments";

  // Scene data, in declaration order.
  // The container whose first spline holds the path; without one the body keeps the path itself.
  Ref<SplineContainer> _splineContainer;
  // Prefab address of one segment (an object with a SkinnedSegmentController).
  std::string _segmentTemplate;
  // Spacing of the segments along the path, world units; a value not above 0 is taken as 1.
  float _segmentLength = 1.0f;
  // Uniform scale given to each new segment.
  float _segmentSizeMultiplier = 1.0f;
  // Added to the height of every point taken from the path.
  float _yPositionOffset = 0.0f;

  // Raised with the number of segments whenever the count is set.
  ISignal<int32_t>& SegmentsModified() override { return _segmentsModified; }

  // Follows `followTarget` (the worm's head, held weakly) from now on and builds the body with
  // `initialSegments` segments (at least MIN_SEGMENTS_COUNT).
  void StartUp(Transform& followTarget, int32_t initialSegments) override;
  // Grows or shrinks the chain at its tail to max(MIN_SEGMENTS_COUNT, newSegmentsCount) segments (at
  // most MAX_SEGMENTS_COUNT), recomputes the bone scales and raises SegmentsModified.
  void ModifySegmentCount(int32_t newSegmentsCount);
  // Forgets the recorded track (start, respawn): the next late frame starts a new one at the head.
  void ResetPathHistory() override;

  int32_t SegmentsCount() const override { return _segmentCount; }
  Transform* SegmentTransform(int32_t index) const override;
  // Index 0 is next to the head.
  const std::vector<Ref<SkinnedSegmentController>>& VisualSegments() const { return _visualSegments; }
  // Where each segment was laid in the last late frame (its centre) and the path's direction there.
  const std::vector<glm::vec3>& Positions() const { return _positions; }
  const std::vector<glm::vec3>& Tangents() const { return _tangents; }
  // The point the tail ends at, half a segment behind the last segment.
  const glm::vec3& TailPosition() const { return _tailPosition; }
  // The recorded track, knot 0 at the head.
  const Spline& Path() const;
  // The most knots the track keeps: the segment count + 2.
  int32_t PathHistoryLength() const { return _pathHistoryLength; }

 protected:
  void LateUpdate() override;

 private:
  Spline& PathSpline();
  // Makes the "Segments" object and checks the template, once; false when the body cannot build.
  bool Prepare();
  bool CheckTemplate();
  bool AddSegment();
  void RemoveLastSegment();
  void UpdateSegmentScales();

  void RecordHead(Spline& path, const Transform& head);
  // Whether the segments were last laid along this very path, from this head position, with the
  // spacing and height as they are now: then laying them again would give the same again.
  bool LaidAsBefore(const Spline& path, const glm::vec3& headPosition) const;
  void RememberLayout(const Spline& path, const glm::vec3& headPosition);
  void PlaceSegments(const Spline& path, const glm::vec3& headPosition);
  // `relaid`: the segments' places along the path changed this frame.
  void UpdateVisuals(const glm::vec3& headPosition, bool relaid);

  Signal<int32_t> _segmentsModified;
  Ref<Transform> _followTarget;
  Ref<Transform> _splineSegmentsContainer;
  Spline _ownPath;  // the path when no container is set
  std::vector<glm::vec3> _positions;
  std::vector<glm::vec3> _tangents;
  std::vector<glm::quat> _rotations;  // looking along each tangent; the last good one when it vanishes
  std::vector<Ref<SkinnedSegmentController>> _visualSegments;
  glm::vec3 _headTangent{0.0f};
  glm::vec3 _tailPosition{0.0f};
  glm::vec3 _tailTangent{0.0f};
  glm::quat _headRotation{1.0f, 0.0f, 0.0f, 0.0f};
  glm::quat _tailRotation{1.0f, 0.0f, 0.0f, 0.0f};
  // What the segments were last laid from (see LaidAsBefore).
  struct Layout {
    const Spline* path = nullptr;
    unsigned long long revision = 0;
    glm::vec3 headPosition{0.0f};
    float segmentLength = 0.0f;
    float yPositionOffset = 0.0f;
    std::size_t count = 0;
  };
  // A segment's own pose as it was left (read back from its transform) and whether its ends were
  // bent for the layout as it stands. A segment standing still keeps its bend until something it
  // shows moves, or it comes on screen without one; the body is the only writer of its bones.
  struct Shown {
    glm::vec3 localPosition{0.0f};
    glm::quat localRotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 localScale{1.0f};
    bool bent = false;
  };
  std::optional<Layout> _layout;
  std::vector<Shown> _shown;
  glm::mat4 _shownFromWorld{0.0f};  // the visuals container's world-to-local map when last shown
  glm::quat _shownInverseRotation{0.0f, 0.0f, 0.0f, 0.0f};
  int32_t _segmentCount = 0;
  int32_t _pathHistoryLength = MIN_SEGMENTS_COUNT + 2;
  bool _prepared = false;
  bool _inert = false;  // the template cannot build segments: logged once, nothing more is done
};

}  // namespace burrow
