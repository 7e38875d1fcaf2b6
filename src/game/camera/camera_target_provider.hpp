#pragma once
// Put on an object the camera may be asked to show, when the camera should look at a point of it
// other than its root (a gate's arch, a farm's roof), and when that point should pop in as the camera
// reaches it (things just unlocked).

#include "engine/scene/component.hpp"
#include "engine/scene/ref.hpp"
#include "engine/scene/transform.hpp"

namespace burrow {

class CameraTargetProvider final : public Component {
 public:
  // Scene data, in declaration order.
  Ref<Transform> _cameraTarget;
  bool _popWhenOnScreen = false;

  // The transform to look at: the scene's camera target, or this object's own transform when it has
  // none (or it was destroyed).
  Transform& CameraTarget();
  bool PopWhenOnScreen() const { return _popWhenOnScreen; }
};

}  // namespace burrow
