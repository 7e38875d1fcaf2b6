#pragma once
// Navigation for one running game: the level's navigation mesh and the NavMeshAgent and
// NavMeshObstacle components on it. One per engine (Navigation::Get). After the behaviours'
// LateUpdate of every frame it takes the objects' positions (anything that moved them: movement
// controllers, tweens), advances the agents by the frame's scaled delta time and writes their
// positions (and, where asked, rotations) back to the objects.

#include <memory>
#include <optional>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/engine_service.hpp"
#include "engine/navigation/nav_mesh.hpp"
#include "engine/navigation/nav_world.hpp"

namespace burrow {

class Engine;
class NavMeshAgent;
class NavMeshObstacle;

class Navigation final : public EngineService {
 public:
  explicit Navigation(const NavWorldSettings& settings = {});
  ~Navigation() override;
  Navigation(const Navigation&) = delete;
  Navigation& operator=(const Navigation&) = delete;

  // The engine's navigation, added on first use.
  static Navigation& Get(Engine& engine);

  // Late in every hook, so adding it from inside another service's hook (an instantiation that
  // brings the first agent) disturbs nobody.
  int Order() const override { return 1000; }
  void OnAfterLateUpdate(Engine& engine) override;
  void OnQuit(Engine& engine) override;

  // Builds the level's mesh (at level load; the build time is logged) and puts the agents and
  // obstacles on it. A level loaded at every start bakes its mesh instead: SetMesh(NavMeshCache).
  void BuildMesh(const NavMeshSource& source, const NavMeshBuildSettings& settings = {});
  void SetMesh(std::unique_ptr<NavMesh> mesh) { _world.SetMesh(std::move(mesh)); }
  // Null until a mesh was built.
  const NavMesh* mesh() const { return _world.Mesh(); }

  // NavMesh::SamplePosition on the level's mesh; nothing without a mesh.
  std::optional<NavMeshHit> SamplePosition(const glm::vec3& point, float maxDistance, int areaMask) const;

  NavWorld& world() { return _world; }
  const NavWorld& world() const { return _world; }

 private:
  friend class NavMeshAgent;
  friend class NavMeshObstacle;
  void Register(NavMeshAgent& agent);
  void Unregister(NavMeshAgent& agent);
  void Register(NavMeshObstacle& obstacle);
  void Unregister(NavMeshObstacle& obstacle);

  NavWorld _world;
  // Live components, in the order they joined (the order they are synced in).
  std::vector<NavMeshAgent*> _agents;
  std::vector<NavMeshObstacle*> _obstacles;
  bool _quitting = false;
};

}  // namespace burrow
