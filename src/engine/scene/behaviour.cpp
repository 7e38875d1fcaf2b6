/*
 * Passes changes of the enabled flag on to the scene, which is told only when the behaviour's live
 * state can really change.
 */
#include "engine/scene/behaviour.hpp"

#include "engine/scene/game_object.hpp"
#include "engine/scene/scene.hpp"

namespace burrow {

void Behaviour::setEnabled(bool enabled) {
  if (_enabled == enabled) return;
  _enabled = enabled;
  // Before Awake or after destruction, only the flag is stored.
  if (!_awoken || _destroyed) return;
  if (!gameObject().activeInHierarchy()) return;
  gameObject().scene().SetLive(*this, enabled);
}

bool Behaviour::isActiveAndEnabled() const {
  return _enabled && gameObject().activeInHierarchy();
}

}  // namespace burrow
