#pragma once
// One link of the worm's body: a segment with three bones (back, middle, front) whose spheres are the
// segment's skin. The body places the segment on its recorded track and, while the segment is on
// screen, bends its two end bones toward the neighbours so the chain reads as one continuous worm.
//
// A segment faces along the track from the head toward the tail: `Back` is its end nearer the head,
// `Front` its end nearer the tail. The bones and their renderers are set by the segment's prefab; a
// bone that is missing makes the calls that address it do nothing.

#include <array>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/render/renderer.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/ref.hpp"
#include "engine/scene/transform.hpp"

namespace burrow {

class SkinnedSegmentController final : public Component {
 public:
  enum class Handler { Front = 0, Middle = 1, Back = 2 };

  // Scene data, set by the prefab. `_renderers` are the skin, one per bone, in Handler order.
  Ref<Transform> _front;
  Ref<Transform> _middle;
  Ref<Transform> _back;
  std::array<Ref<Renderer>, 3> _renderers;

  // Whether any part of the skin was in the camera's view at the end of the last frame.
  bool IsVisible() const;
  Transform* Middle() const { return _middle.Get(); }
  // The bone a handler names, or null when the prefab left it out.
  Transform* SelectTransform(Handler handler) const;

  // World position and rotation of a bone.
  void SetPositionAndRotation(Handler handler, const glm::vec3& position, const glm::quat& rotation);
  // Local position and rotation of a bone (in the segment's own space).
  void SetLocalPositionAndRotation(Handler handler, const glm::vec3& localPosition,
                                   const glm::quat& localRotation);
  // A bone's position, in its parent's space when isLocal, else in the world.
  void SetPosition(Handler handler, const glm::vec3& value, bool isLocal);
  // Uniform local scale of a bone.
  void SetScale(Handler handler, float value);
};

}  // namespace burrow
