#pragma once
// A HUD piece that floats over a world object (the cargo bar over the hero, a distance label over
// an arrow): every late frame its wrapper node moves to where the game camera shows the target,
// plus an offset. It pops in and shrinks away with its own timings. A target behind the camera
// hides the wrapper rather than showing it mirrored across the screen.

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/scene/behaviour.hpp"
#include "engine/scene/ref.hpp"
#include "engine/scene/transform.hpp"
#include "engine/tween/tween.hpp"
#include "engine/ui/ui_ref.hpp"

namespace burrow {

class BillboardController final : public Behaviour {
 public:
  static constexpr float kPresentDuration = 0.2f;
  static constexpr float kDismissDuration = 0.2f;

  // Scene value: the node that moves and scales; a child of a node that covers its canvas layer,
  // anchored at that node's centre.
  UiRef _wrapper;

  // Follows `trackTarget` from now on; remembers the wrapper's scale as the one to present at and
  // collapses the wrapper until presented.
  void Setup(Transform& trackTarget);
  // Shows the object and grows the wrapper to its remembered scale (in kPresentDuration, out-back).
  void PresentHUD(bool instant);
  // Shrinks the wrapper to nothing (after `delay` seconds when positive, in kDismissDuration,
  // in-back) and then hides the object.
  void DismissHUD(bool instant, float delay = 0.0f);

  void SetOffset(float x, float y) { _offset = {x, y}; }
  glm::vec2 Offset() const { return _offset; }
  const glm::vec3& BaseScale() const { return _baseScale; }

 protected:
  void LateUpdate() override;
  void OnDestroy() override;

 private:
  Ref<Transform> _target;
  glm::vec3 _baseScale{1.0f};
  glm::vec2 _offset{0.0f};
  Tween _sequence;
};

}  // namespace burrow
