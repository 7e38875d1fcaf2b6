#include "content/engine_test/gate_switch.hpp"

#include "engine//collision/box_collider.hpp"
#include "engine/navigation/nav_mesh_obstacle.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/scene/game_object.hpp"

namespace burrow {

void GateSwitch::SetClosed(bool closed) {
  _closed = closed;
  Apply();
}

void GateSwitch::Apply() {
  if (auto* obstacle = GetComponent<NavMeshObstacle>()) obstacle->setEnabled(_closed);
  if (auto* collider = GetComponent<BoxCollider>()) collider->setEnabled(_closed);
  if (auto* mesh = GetComponent<MeshRenderer>()) mesh->setEnabled(_closed);
}

}  // namespace burrow
