#include "game/camera/navigation_helper.hpp"

#include "engine/scene/game_object.hpp"
#include "engine/tween/transform_tweens.hpp"
#include "engine/tween/tweens.hpp"

namespace burrow {
namespace {

void GrowBack(const Ref<Transform>& target, glm::vec3 scale) {
  Transform* transform = target.Get();
  if (transform == nullptr) return;  // gone meanwhile: nothing to show
  if (Tweens::Current() == nullptr) {
    // No frame to animate in (the level is shutting down): show it as it was, at once.
    transform->setLocalScale(scale);
    return;
  }
  const auto restore = [target, scale] {
    if (Transform* alive = target.Get()) alive->setLocalScale(scale);
  };
  DOScale(*transform, scale, NavigationHelper::POP_DURATION)
      .SetEase(Ease::OutBack)
      .OnKill(restore);  // a tween dies by completing or by being stopped
}

}  // namespace

void NavigationHelper::PopWhenOnScreen(NavigateToEvent& navigateToEvent, Transform& transform) {
  const glm::vec3 scale = transform.localScale();
  transform.setLocalScale(glm::vec3(POP_SCALE));
  const Ref<Transform> target(&transform);
  navigateToEvent.AddOnCameraEntry([target, scale] { GrowBack(target, scale); });
}

}  // namespace burrow
