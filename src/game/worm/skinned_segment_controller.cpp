/*
 * Passes poses, positions and scales to one of the segment's three bones, with SelectTransform as
 * the single lookup that the setters share. It keeps no state besides the scene references, so a
 * call takes effect at once on the bone's transform.
 */
#include "game/worm/skinned_segment_controller.hpp"

namespace burrow {

bool SkinnedSegmentController::IsVisible() const {
  // One visible renderer is enough. Renderers that are unset or gone count as unseen, so a segment
  // with none is never bent by the body.
  for (const Ref<Renderer>& renderer : _renderers) {
    if (const Renderer* live = renderer.Get(); live != nullptr && live->isVisible()) return true;
  }
  return false;
}

Transform* SkinnedSegmentController::SelectTransform(Handler handler) const {
  switch (handler) {
    case Handler::Front:
      return _front.Get();
    case Handler::Middle:
      return _middle.Get();
    case Handler::Back:
      return _back.Get();
  }
  // Reached only by a value outside the three enumerators; the setters then treat it like a
  // missing bone.
  return nullptr;
}

void SkinnedSegmentController::SetPositionAndRotation(Handler handler, const glm::vec3& position,
                                                      const glm::quat& rotation) {
  Transform* bone = SelectTransform(handler);
  if (bone == nullptr) return;
  bone->setPosition(position);
  bone->setRotation(rotation);
}

void SkinnedSegmentController::SetLocalPositionAndRotation(Handler handler, const glm::vec3& localPosition,
                                                           const glm::quat& localRotation) {
  Transform* bone = SelectTransform(handler);
  if (bone == nullptr) return;
  bone->setLocalPosition(localPosition);
  bone->setLocalRotation(localRotation);
}

void SkinnedSegmentController::SetPosition(Handler handler, const glm::vec3& value, bool isLocal) {
  Transform* bone = SelectTransform(handler);
  if (bone == nullptr) return;
  if (isLocal) {
    bone->setLocalPosition(value);
  } else {
    bone->setPosition(value);
  }
}

void SkinnedSegmentController::SetScale(Handler handler, float value) {
  // One value fills all three axes, so 0 shrinks the bone to a point.
  if (Transform* bone = SelectTransform(handler)) bone->setLocalScale(glm::vec3(value));
}

}  // namespace burrow
