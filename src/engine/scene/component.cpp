/*
 * Forwards to the owning game object, whose full type is needed here.
 */
#include "engine/scene/component.hpp"

#include "engine/scene/game_object.hpp"

namespace burrow {

Transform& Component::transform() const {
  return _gameObject->transform();
}

}  // namespace burrow
