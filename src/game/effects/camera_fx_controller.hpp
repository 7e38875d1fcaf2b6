#pragma once
// The jolt of a blow: shakes the camera rig's local position around its rest point and puts it back
// at zero when the shake ends. The directions come from the engine's seeded Random (through the
// tweens), so a replayed seed shakes the same way.
//
// The shaken transform must sit between whatever places the camera and the camera itself, with a
// local position of zero at rest: a shake of the object the rig places every frame is undone by it.

#include "engine/scene/behaviour.hpp"
#include "engine/scene/ref.hpp"
#include "engine/scene/transform.hpp"
#include "engine/tween/tween.hpp"

namespace burrow {

class CameraFxController final : public Behaviour {
 public:
  // Scene values, in declaration order. Without a rig set, this object's own transform shakes.
  Ref<Transform> _cameraRig;
  float _shakeDuration = 0.3f;   // seconds
  float _shakeStrength = 0.35f;  // world units
  int _shakeVibrato = 18;        // shakes per second

  // A new shake replaces a running one (from the rest point, not from where that one had got to).
  void ShakeCamera();

  const Tween& RunningShake() const { return _shake; }

 protected:
  void OnDisable() override;

 private:
  Transform* Rig();

  Tween _shake;
};

}  // namespace burrow
