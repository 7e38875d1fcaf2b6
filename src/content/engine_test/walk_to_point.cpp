/*
 * Asks the agent for a path once at start, then polls it in every late update until it reports
 * arrival, when the game time is stored and polling ends.
 */
#include "content/engine_test/walk_to_point.hpp"

#include "engine/core/engine.hpp"
#include "engine/log/debug.hpp"
#include "engine/navigation/nav_mesh_agent.hpp"
#include "engine/scene/game_object.hpp"

namespace burrow {

void WalkToPoint::Start() {
  auto* agent = GetComponent<NavMeshAgent>();
  if (agent == nullptr) {
    Debug::LogWarningF("{0}: WalkToPoint needs a NavMeshAgent on the same object", gameObject().name());
    return;
  }
  _accepted = agent->SetDestination(_destination);
  if (!_accepted) Debug::LogWarningF("{0}: no walkable ground near the destination", gameObject().name());
}

void WalkToPoint::LateUpdate() {
  // A refused destination or a missing agent leaves _accepted false, so no arrival is noted.
  if (_arrivedAt || !_accepted) return;
  const auto* agent = GetComponent<NavMeshAgent>();
  if (agent != nullptr && agent->hasArrived()) _arrivedAt = Engine::Current()->time().time();
}

}  // namespace burrow
