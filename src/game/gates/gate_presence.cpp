/*
 * Keeps the body count and closing delay that decide when an open door shuts.
 */
#include "game/gates/gate_presence.hpp"

#include <cmath>

namespace burrow {

GatePresence::GatePresence(float closeDelay)
    : _closeDelay(std::isfinite(closeDelay) && closeDelay > 0.0f ? closeDelay : 0.0f) {}

void GatePresence::Leave() {
  --_count;
  if (_count > 0) return;
  _count = 0;
  _closeTimer = 0.0;
}

bool GatePresence::Tick(bool doorOpen, float deltaTime) {
  if (!doorOpen || _count > 0) return false;
  _closeTimer += deltaTime;
  // With a delay of 5 and steps of 0.5, the tenth step shuts the door; a delay of 0 shuts it on
  // the first tick.
  if (_closeTimer < _closeDelay) return false;
  _closeTimer = 0.0;
  return true;
}

}  // namespace burrow
