#pragma once
// A marker where paths meet the sand: touching it switches the player to riding or to walking. The
// object carries a trigger volume the hero and the worm touch; a dismount point also says where the
// hero steps off.

#include "engine/scene/component.hpp"
#include "engine/scene/ref.hpp"
#include "engine/scene/transform.hpp"
#include "game/heroes/navigation_type.hpp"

namespace burrow {

class MountDismountEntryPoint final : public Component {
 public:
  // Scene data, in declaration order.
  Ref<Transform> _anchorPoint;
  NavigationType _navigationType = NavigationType::Mounted;

  // Where a dismount places the hero; null when the scene gives none (he steps off in front of the
  // worm).
  Transform* AnchorPoint() const { return _anchorPoint.Get(); }
  NavigationType Type() const { return _navigationType; }
};

}  // namespace burrow
