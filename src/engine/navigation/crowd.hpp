#pragma once
// The agents walking on the navigation mesh: path following, steering around each other and the
// walls, and keeping apart. Detour's pieces do the geometry (path corridors, local wall
// boundaries, velocity sampling); the frame loop is our own, so that its costs fit a phone frame
// with a thousand agents:
// - neighbours come from a grid built once per frame over compact copies of the positions, each
//   agent searching every other frame;
// - paths are searched by one planner with a budget of search steps per frame, first come first
//   served (a search may span frames), while the agent keeps following its old path; deadlines
//   stretch the budget so that a big crowd is never starved (see path_planner.hpp);
// - paths and wall boundaries are checked against the mesh only after the mesh changed;
// - avoidance velocities are sampled only for agents on a collision course, every fifth frame,
//   the choice held in between; wall boundaries are gathered only for those agents;
// - look-ahead short cuts of a path are tried every fourth frame;
// - path corners far ahead are found every other frame;
// - the push apart of touching agents runs on compact arrays.
// The agents' records are Detour's dtCrowdAgent, so callers read and adjust them the usual way.
// Our meshes have no off-mesh links, and separation (DT_CROWD_SEPARATION) is not offered: the
// push apart keeps agents from overlapping.
// Deterministic: the same calls in the same order give the same motion.

#include <cstdint>
#include <memory>
#include <vector>

#include <DetourCrowd.h>
#include <DetourNavMeshQuery.h>
#include <DetourObstacleAvoidance.h>

#include "engine/navigation/neighbour_grid.hpp"
#include "engine/navigation/path_planner.hpp"

namespace burrow {

class Crowd {
 public:
  static constexpr int kFilterTypes = DT_CROWD_MAX_QUERY_FILTER_TYPE;
  static constexpr int kAvoidanceTypes = DT_CROWD_MAX_OBSTAVOIDANCE_PARAMS;
  static constexpr int kMaxPath = 256;  // polygons a corridor holds

  Crowd();
  ~Crowd();
  Crowd(const Crowd&) = delete;
  Crowd& operator=(const Crowd&) = delete;

  // Room for `capacity` agents on the mesh (which must outlive the crowd). placementExtents: half
  // size of the box searched for ground when an agent joins or its ground was cut away.
  // searchStepsPerFrame: polygons all path searches together may expand in one update. False
  // when Detour's objects cannot be made.
  bool Init(int capacity, const dtNavMesh* mesh, const float* placementExtents, int searchStepsPerFrame);
  int capacity() const { return static_cast<int>(_agents.size()); }

  // Joins an agent at the mesh point nearest pos; -1 when the crowd is full. An agent that finds
  // no ground is left in the invalid state (the caller removes it).
  int AddAgent(const float* pos, const dtCrowdAgentParams& params);
  void RemoveAgent(int index);
  const dtCrowdAgent* Agent(int index) const;
  dtCrowdAgent* EditableAgent(int index);
  void UpdateAgentParameters(int index, const dtCrowdAgentParams& params);

  // Asks for a path to pos on polygon ref; the agent walks its old path until the new one is
  // found. False for a bad index or polygon.
  bool RequestMoveTarget(int index, dtPolyRef ref, const float* pos);
  // Forgets the target; the agent brakes to a stop.
  bool ResetMoveTarget(int index);

  const dtQueryFilter* Filter(int type) const { return &_filters[type]; }
  dtQueryFilter* EditableFilter(int type) { return &_filters[type]; }
  const dtObstacleAvoidanceParams& AvoidanceParams(int type) const { return _avoidanceParams[type]; }
  void SetAvoidanceParams(int type, const dtObstacleAvoidanceParams& params);

  // Path searches started so far, and requests waiting for one.
  std::uint64_t PathSearchesStarted() const { return _planner.SearchesStarted(); }
  int PathRequestsWaiting() const { return _planner.Waiting(); }

  // Polygons were cut or given back: paths and boundaries are checked on the next update.
  void MeshChanged() { _meshChanged = true; }

  // One step of every agent: paths, neighbours, steering, avoidance, moving, pushing apart.
  void Update(float deltaSeconds);

 private:
  void CheckPaths(float deltaSeconds);
  void FindNeighbours();
  void FindCorners();
  bool CornersStillHold(int index) const;
  bool OptimisesNow(int index) const;
  void OptimiseTopology(float deltaSeconds);
  const dtQueryFilter* FilterOf(const dtCrowdAgent& ag) const { return &_filters[ag.params.queryFilterType]; }
  void Steer();
  void Avoid();
  void Integrate(float deltaSeconds);
  void PushApart();
  void MoveAlongSurface();
  void Replan(int index);

  std::unique_ptr<dtCrowdAgent[]> _agentStore;
  std::vector<dtCrowdAgent*> _agents;  // by index
  std::vector<int> _active;            // this step's agents on the mesh, by index
  const dtNavMesh* _mesh = nullptr;
  struct QueryDeleter {
    void operator()(dtNavMeshQuery* q) const;
    void operator()(dtObstacleAvoidanceQuery* q) const;
  };
  std::unique_ptr<dtNavMeshQuery, QueryDeleter> _query;
  std::unique_ptr<dtObstacleAvoidanceQuery, QueryDeleter> _avoidance;
  PathPlanner _planner;
  dtQueryFilter _filters[kFilterTypes];
  dtObstacleAvoidanceParams _avoidanceParams[kAvoidanceTypes];
  float _placementExtents[3] = {2.0f, 1.5f, 2.0f};
  int _searchStepsPerFrame = 1024;
  bool _meshChanged = false;
  std::uint32_t _frame = 0;

  // The path an agent's corners were last found on.
  struct CornerMemo {
    dtPolyRef first = 0;
    dtPolyRef last = 0;
    int count = 0;
    float target[3] = {0.0f, 0.0f, 0.0f};
  };
  std::vector<CornerMemo> _cornerMemos;  // by index
  // The velocity avoidance chose when it last sampled, while the agent stays on a collision course.
  struct HeldSteering {
    bool valid = false;
    float velocity[3] = {0.0f, 0.0f, 0.0f};
  };
  std::vector<HeldSteering> _held;  // by index

  NeighbourGrid _grid;
  std::vector<NeighbourGrid::Point> _points;  // by place in _active
  // The push apart's compact copies, by place in _active.
  std::vector<float> _px, _pz, _radius, _dispX, _dispZ;
  std::vector<int> _placeOf;               // by index: place in _active, -1 when not walking
  std::vector<std::uint32_t> _neighbours;  // kMaxNeighbours per agent, places in _active
  std::vector<std::uint8_t> _neighbourCount;
};

}  // namespace burrow
