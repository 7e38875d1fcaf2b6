/*
 * Places a HUD node over a world object and animates its scale. Setup stores the target and the
 * full scale, PresentHUD and DismissHUD animate between that scale and zero, and LateUpdate moves
 * the node. Both animations share _sequence, so starting one stops the other.
 */
#include "game/canvas/billboard_controller.hpp"

#include "engine/camera/camera.hpp"
#include "engine/core/engine.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/tween/tweens.hpp"
#include "engine/tween/ui_tweens.hpp"
#include "engine/ui/ui_node.hpp"
#include "game/canvas/camera_aspect_ratio_controller.hpp"
#include "game/canvas/main_canvas_controller.hpp"

namespace burrow {

// Call it while the wrapper has its full scale: once collapsed, zero would be remembered as the
// scale to present at.
void BillboardController::Setup(Transform& trackTarget) {
  _target = Ref<Transform>(&trackTarget);
  UiNode* wrapper = _wrapper.Get();
  if (wrapper == nullptr) return;
  _baseScale = wrapper->Transform().localScale;
  wrapper->Transform().localScale = glm::vec3(0.0f);
}

void BillboardController::PresentHUD(bool instant) {
  // Stops a dismissal under way, whose last step would otherwise hide the object just shown.
  _sequence.Kill();
  gameObject().SetActive(true);
  UiNode* wrapper = _wrapper.Get();
  if (wrapper == nullptr) return;
  if (instant) {
    wrapper->Transform().localScale = _baseScale;
    return;
  }
  _sequence = DOScale(*wrapper, _baseScale, kPresentDuration).SetEase(Ease::OutBack);
}

// The delay comes before the shrinking: 0.5 s of delay hides the object after about 0.7 s. An
// instant dismissal, or one without a wrapper, ignores the delay.
void BillboardController::DismissHUD(bool instant, float delay) {
  _sequence.Kill();
  UiNode* wrapper = _wrapper.Get();
  if (instant || wrapper == nullptr) {
    if (wrapper != nullptr) wrapper->Transform().localScale = glm::vec3(0.0f);
    gameObject().SetActive(false);
    return;
  }
  Engine* engine = Engine::Current();
  if (engine == nullptr) return;
  Sequence sequence = Tweens::Get(*engine).CreateSequence();
  if (delay > 0.0f) sequence.AppendInterval(delay);
  sequence.Append(DOScale(*wrapper, glm::vec3(0.0f), kDismissDuration).SetEase(Ease::InBack));
  // The callback runs later, when the object may be destroyed, so it holds a Ref and checks it.
  Ref<GameObject> object(&gameObject());
  sequence.AppendCallback([object] {
    if (GameObject* live = object.Get()) live->SetActive(false);
  });
  sequence.SetGuard(GuardOf(*wrapper));
  _sequence = sequence;
}

void BillboardController::LateUpdate() {
  UiNode* wrapper = _wrapper.Get();
  const Transform* target = _target.Get();
  const CameraAspectRatioController* shape = CameraAspectRatioController::Instance();
  const SceneCamera* sceneCamera = shape != nullptr ? shape->ProjectingCamera() : nullptr;
  if (wrapper == nullptr || target == nullptr || sceneCamera == nullptr || wrapper->Parent() == nullptr)
    return;
  const Camera& camera = sceneCamera->camera();
  const glm::vec3 world = target->position();
  // The z is the depth in front of the camera; a target at exactly zero counts as behind.
  const bool inFront = camera.WorldToViewportPoint(world).z > 0.0f;
  if (wrapper->ActiveSelf() != inFront) wrapper->SetActive(inFront);
  if (!inFront) return;
  // Computed in the parent's space, which is why a wrapper without a parent is skipped above.
  wrapper->Transform().anchoredPosition =
      MainCanvasController::GetAnchoredPosition(camera, world, *wrapper->Parent()) + _offset;
}

void BillboardController::OnDestroy() {
  _sequence.Kill();
}

}  // namespace burrow
