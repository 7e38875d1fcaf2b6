/*
 * Drives a gate's obstacle, collider and mesh from the single flag `_closed`. Every change goes
 * through SetClosed, which cancels a pending timed closing first, so the latest call wins.
 */
#include "content/engine_test/gate_switch.hpp"

#include "engine/collision/box_collider.hpp"
#include "engine/core/engine.hpp"
#include "engine/navigation/nav_mesh_obstacle.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/ref.hpp"

namespace burrow {

void GateSwitch::Open(float closeAfterSeconds) {
  // Must come before the new wait is stored, because SetClosed cancels whatever `_closeTimer`
  // holds.
  SetClosed(false);
  Engine* engine = Engine::Current();
  // The negated test also turns away NaN, leaving the gate open with no timer.
  if (!(closeAfterSeconds > 0.0f) || engine == nullptr) return;
  // The wait may outlive the gate; the weak handle makes a late call harmless.
  _closeTimer = Scheduler::Get(*engine).WaitForSeconds(closeAfterSeconds, [gate = Ref<GateSwitch>(this)] {
    if (GateSwitch* self = gate.Get()) self->SetClosed(true);
  });
}

void GateSwitch::SetClosed(bool closed) {
  CancelTimer();
  _closed = closed;
  Apply();
}

void GateSwitch::CancelTimer() {
  if (!_closeTimer) return;
  if (Engine* engine = Engine::Current()) {
    if (auto* scheduler = engine->GetService<Scheduler>()) scheduler->Cancel(_closeTimer);
  }
  // The handle is cleared even when there is no engine or scheduler left to cancel it on.
  _closeTimer = {};
}

void GateSwitch::Apply() {
  if (auto* obstacle = GetComponent<NavMeshObstacle>()) obstacle->setEnabled(_closed);
  if (auto* collider = GetComponent<BoxCollider>()) collider->setEnabled(_closed);
  if (auto* mesh = GetComponent<MeshRenderer>()) mesh->setEnabled(_closed);
}

}  // namespace burrow
