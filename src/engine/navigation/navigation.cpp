/*
 * Links the engine's frame loop to the NavWorld that does the simulating. Components join through
 * Register, and the service keeps bare pointers to them without owning them, so each must be
 * unregistered before it dies. After quitting starts, the per-frame sync stops for good.
 */
#include "engine/navigation/navigation.hpp"

#include <algorithm>

#include "engine/core/engine.hpp"
#include "engine/navigation/nav_mesh_agent.hpp"
#include "engine/navigation/nav_mesh_cache.hpp"
#include "engine/navigation/nav_mesh_obstacle.hpp"

namespace burrow {

Navigation::Navigation(const NavWorldSettings& settings) : _world(settings) {}

Navigation::~Navigation() {
  // Components outliving the service (a scene torn down after it) must not call back into it.
  for (NavMeshAgent* agent : _agents) agent->_navigation = nullptr;
  for (NavMeshObstacle* obstacle : _obstacles) obstacle->_navigation = nullptr;
}

Navigation& Navigation::Get(Engine& engine) {
  // Created here, the service gets default NavWorldSettings; custom ones need it added before the
  // first call.
  if (Navigation* navigation = engine.GetService<Navigation>()) return *navigation;
  return engine.AddService<Navigation>();
}

void Navigation::BuildMesh(const NavMeshSource& source, const NavMeshBuildSettings& settings) {
  _world.SetMesh(NavMeshCache::Build(source, settings));
}

std::optional<NavMeshHit> Navigation::SamplePosition(const glm::vec3& point, float maxDistance,
                                                     int areaMask) const {
  const NavMesh* navMesh = _world.Mesh();
  if (navMesh == nullptr) return std::nullopt;
  return navMesh->SamplePosition(point, maxDistance, areaMask);
}

void Navigation::OnAfterLateUpdate(Engine& engine) {
  if (_quitting) return;
  // Obstacles first, so agents walk this frame's mesh.
  for (NavMeshObstacle* obstacle : _obstacles) obstacle->Pull(false);
  // Separate loops let every agent's outside changes reach the world before any agent is steered
  // around another. Joining or leaving during a loop would invalidate its iterators.
  for (NavMeshAgent* agent : _agents) agent->Pull();
  _world.Update(engine.time().deltaTime());
  for (NavMeshAgent* agent : _agents) agent->Push();
}

void Navigation::OnQuit(Engine&) {
  _quitting = true;
}

void Navigation::Register(NavMeshAgent& agent) {
  _agents.push_back(&agent);
}

void Navigation::Unregister(NavMeshAgent& agent) {
  // Erase-remove keeps the remaining agents in joining order, which swapping with the last would
  // break; an unknown agent changes nothing.
  _agents.erase(std::remove(_agents.begin(), _agents.end(), &agent), _agents.end());
}

void Navigation::Register(NavMeshObstacle& obstacle) {
  _obstacles.push_back(&obstacle);
}

void Navigation::Unregister(NavMeshObstacle& obstacle) {
  _obstacles.erase(std::remove(_obstacles.begin(), _obstacles.end(), &obstacle), _obstacles.end());
}

}  // namespace burrow
