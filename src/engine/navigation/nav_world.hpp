#pragma once
// The level's navigation at run time: the mesh, the agents walking on it and the obstacles cutting
// it. Agents and obstacles are addressed by generational handles; a stale handle is ignored by
// every call (setters do nothing, queries answer "nothing" or a default state).
//
// Agents are steered by the Crowd (crowd.hpp): they follow their path, brake to stop at their stopping
// distance, steer around each other and never leave the polygons of their area mask. Their
// movement happens in Update (once per frame, after the late updates); everything else takes
// effect at once. Deterministic: the same calls in the same order give the same motion.

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/navigation/nav_agent_settings.hpp"
#include "engine/navigation/nav_handle.hpp"
#include "engine/navigation/nav_mesh.hpp"

struct dtCrowdAgentParams;

namespace burrow {

class Crowd;

struct NavWorldSettings {
  int initialAgentCapacity = 64;  // the crowd grows (doubling) beyond this
  float maxAgentRadius = 1.0f;    // the largest agent; sizes the search for ground under agents
  // Half size of the box searched for a mesh point when an agent is enabled, warped or has to be
  // put back on the mesh (its area changed, an obstacle covered it).
  glm::vec3 placementExtents{2.0f, 4.0f, 2.0f};
  // Half size of the box searched for the mesh point nearest a requested destination.
  glm::vec3 destinationExtents{5.0f, 5.0f, 5.0f};
  // Polygons all path searches together may expand in one frame: a burst of requests is spread
  // over frames, and a search longer than this continues next frame. Whatever the budget, every
  // request's search starts within half a second (PathPlanner::kMaxWaitSeconds).
  int pathSearchStepsPerFrame = 1024;
};

class NavWorld {
 public:
  explicit NavWorld(const NavWorldSettings& settings = {});
  ~NavWorld();
  NavWorld(const NavWorld&) = delete;
  NavWorld& operator=(const NavWorld&) = delete;

  // Installs the level's mesh (or none). Enabled agents are put on it near where they stand, with
  // their paths cleared; enabled obstacles are cut into it.
  void SetMesh(std::unique_ptr<NavMesh> mesh);
  NavMesh* Mesh() { return _mesh.get(); }
  const NavMesh* Mesh() const { return _mesh.get(); }

  // ---- agents ----
  // position: where the agent's object stands (base offset included). An enabled agent is put on
  // the nearest mesh point; when there is none it waits off the mesh (reported once) and is put on
  // as soon as the mesh reaches it.
  NavAgentHandle CreateAgent(const glm::vec3& position, const NavAgentSettings& settings = {},
                             bool enabled = true);
  void DestroyAgent(NavAgentHandle agent);
  bool Contains(NavAgentHandle agent) const;
  int AgentCount() const { return _liveAgents; }

  // Settings of a live agent, nothing for a stale handle.
  std::optional<NavAgentSettings> Settings(NavAgentHandle agent) const;
  // Applies new settings at once. A new area mask moves the agent to the nearest point of the new
  // areas (within placementExtents) and searches its path again; a new base offset moves the object,
  // not the mesh point.
  void SetSettings(NavAgentHandle agent, const NavAgentSettings& settings);
  NavAgentState State(NavAgentHandle agent) const;

  // Disabling takes the agent off the mesh and clears its path; enabling puts it back on near its
  // object's position.
  void SetEnabled(NavAgentHandle agent, bool enabled);
  // Walks to the mesh point nearest target (within destinationExtents, on its areas). False, and
  // nothing changes, when the agent is not on the mesh or no such point exists.
  bool SetDestination(NavAgentHandle agent, const glm::vec3& target);
  // Forgets the destination; the agent brakes to a stop.
  void ResetPath(NavAgentHandle agent);
  // Moves by offset along the mesh surface, sliding along edges it runs into (the height follows
  // the ground). Keeps its destination. False when the agent is not on the mesh.
  bool Move(NavAgentHandle agent, const glm::vec3& offset);
  // Someone else moved the agent's object (a movement controller, a tween): the agent follows as
  // far as the surface lets it, like Move. Disabled or off-mesh agents just remember the position.
  void SetPosition(NavAgentHandle agent, const glm::vec3& position);
  // Jumps to the mesh point nearest position (within placementExtents), clearing the path. False,
  // and nothing changes, when the agent is disabled or there is no such point.
  bool Warp(NavAgentHandle agent, const glm::vec3& position);
  // Turns the agent (its object was turned by its owner).
  void SetYaw(NavAgentHandle agent, float yawDegrees);

  // ---- obstacles ----
  // While enabled, the mesh under the box (and within the agent radius of it) is cut away; agents
  // standing there are pushed to the nearest remaining ground.
  NavObstacleHandle CreateObstacle(const NavBox& box, bool enabled = true);
  void DestroyObstacle(NavObstacleHandle obstacle);
  bool Contains(NavObstacleHandle obstacle) const;
  void SetObstacleEnabled(NavObstacleHandle obstacle, bool enabled);
  // Moves or resizes the box; an enabled obstacle is cut again at once.
  void SetObstacleBox(NavObstacleHandle obstacle, const NavBox& box);
  std::optional<NavBox> ObstacleBox(NavObstacleHandle obstacle) const;
  bool IsObstacleEnabled(NavObstacleHandle obstacle) const;

  // Path searches started since the world was made: tests and benchmarks watch the searches'
  // work with it.
  std::uint64_t PathSearchesStarted() const;

  // Advances every agent by deltaSeconds (scaled game time; nothing happens for 0 or less).
  void Update(float deltaSeconds);

 private:
  struct Agent;
  struct Obstacle;

  Agent* Find(NavAgentHandle agent);
  const Agent* Find(NavAgentHandle agent) const;
  Obstacle* Find(NavObstacleHandle obstacle);
  const Obstacle* Find(NavObstacleHandle obstacle) const;

  bool EnsureCrowd();
  void RebuildCrowd(int capacity);
  bool Place(Agent& agent, const glm::vec3& meshPoint);
  bool TryPlace(Agent& agent, bool report);
  void Unplace(Agent& agent);
  dtCrowdAgentParams CrowdParams(const Agent& agent) const;
  void ApplyCrowdParams(Agent& agent);
  bool RequestTarget(Agent& agent);
  void SlideTo(Agent& agent, const glm::vec3& meshTarget);
  bool StandsOnItsAreas(const Agent& agent) const;
  void Relocate(Agent& agent);
  int AcquireFilter(int areaMask);
  void ReleaseFilter(int slot);
  void Carve(Obstacle& obstacle);
  void Uncarve(Obstacle& obstacle);

  NavWorldSettings _settings;
  std::unique_ptr<NavMesh> _mesh;
  std::unique_ptr<Crowd> _crowd;
  int _crowdCapacity = 0;
  std::uint64_t _searchesOfOldCrowds = 0;  // searches of the crowds replaced when they grew
  std::vector<Agent> _agents;
  std::vector<std::uint32_t> _freeAgents;
  int _liveAgents = 0;
  std::vector<Obstacle> _obstacles;
  std::vector<std::uint32_t> _freeObstacles;
  // Crowd query filters, one per distinct area mask in use.
  struct FilterSlot {
    int mask = 0;
    int users = 0;
  };
  std::vector<FilterSlot> _filters;
};

}  // namespace burrow
