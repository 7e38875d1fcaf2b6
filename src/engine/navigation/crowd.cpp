#include "engine/navigation/crowd.hpp"

#include <algorithm>
#include <cmath>

#include <DetourCommon.h>

namespace burrow {
namespace {

constexpr int kMaxNeighbours = DT_CROWDAGENT_MAX_NEIGHBOURS;
constexpr int kMaxCorners = DT_CROWDAGENT_MAX_CORNERS;
constexpr int kPlannerNodes = 4096;
// Nodes of the query used for moving along the surface, corners and short cuts.
constexpr int kCommonNodes = 512;
// Path polygons checked ahead after the mesh changed.
constexpr int kCheckLookAhead = 10;
// A partial path is searched again this long after it was found, once its end is near.
constexpr float kReplanDelay = 1.0f;
// Seconds between topology short cuts of one agent; one agent is short-cut per frame.
constexpr float kTopologyEvery = 0.5f;
// Touching agents are pushed apart in a few relaxation passes, each resolving most of the overlap.
constexpr int kPushApartPasses = 4;
constexpr float kPushApartShare = 0.7f;
// Corners found last frame are kept while the first one is farther than this.
constexpr float kCornerReuseDistance = 1.0f;
// Frames between look-ahead short cuts of one agent's path (staggered over the agents).
constexpr std::uint32_t kOptimiseEvery = 4;
// Frames between fresh avoidance velocities of one agent on a collision course (staggered over the
// agents): sampling costs most of a crowd step, and a steering choice held for a twelfth of a
// second still steers clear. In between the agent keeps heading for its last choice.
constexpr std::uint32_t kAvoidEvery = 5;

bool TurnOf(int index, std::uint32_t frame, std::uint32_t every) {
  return (static_cast<std::uint32_t>(index) + frame) % every == 0;
}

// How far along the path the agent's end lies, up to range (range when the end is farther or not
// among the corners).
float DistanceToGoal(const dtCrowdAgent& ag, float range) {
  if (ag.ncorners == 0) return range;
  const bool end = (ag.cornerFlags[ag.ncorners - 1] & DT_STRAIGHTPATH_END) != 0;
  if (!end) return range;
  return std::min(dtVdist2D(ag.npos, &ag.cornerVerts[(ag.ncorners - 1) * 3]), range);
}

// Towards the first corner; with anticipation, bent towards the second so turns start early.
void SteerDirection(const dtCrowdAgent& ag, bool anticipate, float* dir) {
  dtVset(dir, 0.0f, 0.0f, 0.0f);
  if (ag.ncorners == 0) return;
  const float* p0 = &ag.cornerVerts[0];
  if (!anticipate) {
    dtVsub(dir, p0, ag.npos);
    dir[1] = 0.0f;
    dtVnormalize(dir);
    return;
  }
  const float* p1 = &ag.cornerVerts[std::min(1, ag.ncorners - 1) * 3];
  float dir0[3], dir1[3];
  dtVsub(dir0, p0, ag.npos);
  dtVsub(dir1, p1, ag.npos);
  dir0[1] = dir1[1] = 0.0f;
  const float len0 = dtVlen(dir0);
  const float len1 = dtVlen(dir1);
  if (len1 > 0.001f) dtVscale(dir1, dir1, 1.0f / len1);
  dir[0] = dir0[0] - dir1[0] * len0 * 0.5f;
  dir[2] = dir0[2] - dir1[2] * len0 * 0.5f;
  dtVnormalize(dir);
}

// Whether the agent may run into a neighbour within the avoidance horizon, going by its desired
// velocity and the neighbours' last velocities: sampling safe velocities costs most of a crowd step
// and is wasted on agents whose neighbours pass by or walk alongside. Touching neighbours that are
// not pressed closer are left to the push apart.
bool MayCollide(const std::vector<dtCrowdAgent*>& agents, const dtCrowdAgent& ag) {
  constexpr float kHorizon = 2.5f;  // seconds; the avoidance's own horizon
  constexpr float kMargin = 0.1f;
  for (int j = 0; j < ag.nneis; ++j) {
    const dtCrowdAgent& other = *agents[ag.neis[j].idx];
    const float px = other.npos[0] - ag.npos[0], pz = other.npos[2] - ag.npos[2];
    const float vx = ag.dvel[0] - other.vel[0], vz = ag.dvel[2] - other.vel[2];
    const float r = ag.params.radius + other.params.radius + kMargin;
    const float c = px * px + pz * pz - r * r;
    const float b = px * vx + pz * vz;
    if (b <= 0.0f) continue;     // moving apart or side by side
    if (c <= 0.0f) return true;  // touching and pressing closer
    const float a = vx * vx + vz * vz;
    const float disc = b * b - a * c;
    if (disc < 0.0f) continue;  // passes by
    if ((b - std::sqrt(disc)) < kHorizon * a) return true;
  }
  return false;
}

}  // namespace

void Crowd::QueryDeleter::operator()(dtNavMeshQuery* q) const {
  dtFreeNavMeshQuery(q);
}
void Crowd::QueryDeleter::operator()(dtObstacleAvoidanceQuery* q) const {
  dtFreeObstacleAvoidanceQuery(q);
}

Crowd::Crowd() = default;
Crowd::~Crowd() = default;

bool Crowd::Init(int capacity, const dtNavMesh* mesh, const float* placementExtents,
                 int searchStepsPerFrame) {
  _agents.clear();
  _agentStore.reset();
  _mesh = mesh;
  if (!mesh || capacity <= 0) return false;
  _query.reset(dtAllocNavMeshQuery());
  if (!_query || dtStatusFailed(_query->init(mesh, kCommonNodes))) return false;
  _avoidance.reset(dtAllocObstacleAvoidanceQuery());
  if (!_avoidance || !_avoidance->init(kMaxNeighbours, 8)) return false;
  if (!_planner.Init(mesh, capacity, kPlannerNodes)) return false;
  _agentStore.reset(new dtCrowdAgent[static_cast<size_t>(capacity)]);
  for (int i = 0; i < capacity; ++i) {
    dtCrowdAgent* ag = &_agentStore[i];
    if (!ag->corridor.init(kMaxPath)) return false;
    ag->active = false;
    _agents.push_back(ag);
  }
  _cornerMemos.assign(static_cast<size_t>(capacity), CornerMemo{});
  _held.assign(static_cast<size_t>(capacity), HeldSteering{});
  dtVcopy(_placementExtents, placementExtents);
  _searchStepsPerFrame = std::max(searchStepsPerFrame, 1);
  dtObstacleAvoidanceParams params{};
  params.velBias = 0.4f;
  params.weightDesVel = 2.0f;
  params.weightCurVel = 0.75f;
  params.weightSide = 0.75f;
  params.weightToi = 2.5f;
  params.horizTime = 2.5f;
  params.gridSize = 33;
  params.adaptiveDivs = 7;
  params.adaptiveRings = 2;
  params.adaptiveDepth = 5;
  for (dtObstacleAvoidanceParams& p : _avoidanceParams) p = params;
  return true;
}

void Crowd::SetAvoidanceParams(int type, const dtObstacleAvoidanceParams& params) {
  if (type >= 0 && type < kAvoidanceTypes) _avoidanceParams[type] = params;
}

// ---------------------------------------------------------------------------------------------
// Agents

const dtCrowdAgent* Crowd::Agent(int index) const {
  return index >= 0 && index < capacity() ? _agents[index] : nullptr;
}

dtCrowdAgent* Crowd::EditableAgent(int index) {
  return index >= 0 && index < capacity() ? _agents[index] : nullptr;
}

void Crowd::UpdateAgentParameters(int index, const dtCrowdAgentParams& params) {
  dtCrowdAgent* ag = EditableAgent(index);
  if (!ag) return;
  ag->params = params;
  ag->params.obstacleAvoidanceType =
      std::min<unsigned char>(params.obstacleAvoidanceType, kAvoidanceTypes - 1);
  ag->params.queryFilterType = std::min<unsigned char>(params.queryFilterType, kFilterTypes - 1);
}

int Crowd::AddAgent(const float* pos, const dtCrowdAgentParams& params) {
  int index = -1;
  for (int i = 0; i < capacity(); ++i) {
    if (!_agents[i]->active) {
      index = i;
      break;
    }
  }
  if (index < 0) return -1;
  dtCrowdAgent& ag = *_agents[index];
  UpdateAgentParameters(index, params);
  float nearest[3];
  dtVcopy(nearest, pos);
  dtPolyRef ref = 0;
  if (dtStatusFailed(_query->findNearestPoly(pos, _placementExtents, FilterOf(ag), &ref, nearest))) ref = 0;
  if (ref == 0) dtVcopy(nearest, pos);
  ag.corridor.reset(ref, nearest);
  ag.boundary.reset();
  ag.partial = false;
  ag.topologyOptTime = 0.0f;
  ag.targetReplanTime = 0.0f;
  ag.nneis = 0;
  dtVset(ag.dvel, 0.0f, 0.0f, 0.0f);
  dtVset(ag.nvel, 0.0f, 0.0f, 0.0f);
  dtVset(ag.vel, 0.0f, 0.0f, 0.0f);
  dtVset(ag.disp, 0.0f, 0.0f, 0.0f);
  dtVcopy(ag.npos, nearest);
  ag.desiredSpeed = 0.0f;
  ag.ncorners = 0;
  ag.state = ref != 0 ? DT_CROWDAGENT_STATE_WALKING : DT_CROWDAGENT_STATE_INVALID;
  ag.targetState = DT_CROWDAGENT_TARGET_NONE;
  ag.targetRef = 0;
  dtVset(ag.targetPos, 0.0f, 0.0f, 0.0f);
  ag.targetPathqRef = 0;
  ag.targetReplan = false;
  ag.active = true;
  _held[index] = HeldSteering{};
  return index;
}

void Crowd::RemoveAgent(int index) {
  dtCrowdAgent* ag = EditableAgent(index);
  if (!ag) return;
  ag->active = false;
  _planner.Cancel(index);
}

bool Crowd::RequestMoveTarget(int index, dtPolyRef ref, const float* pos) {
  dtCrowdAgent* ag = EditableAgent(index);
  if (!ag || !ag->active || ref == 0) return false;
  ag->targetRef = ref;
  dtVcopy(ag->targetPos, pos);
  ag->targetReplan = false;
  ag->targetState = DT_CROWDAGENT_TARGET_REQUESTING;
  _planner.Enqueue(index);
  return true;
}

bool Crowd::ResetMoveTarget(int index) {
  dtCrowdAgent* ag = EditableAgent(index);
  if (!ag) return false;
  ag->targetRef = 0;
  dtVset(ag->targetPos, 0.0f, 0.0f, 0.0f);
  dtVset(ag->dvel, 0.0f, 0.0f, 0.0f);
  ag->targetReplan = false;
  ag->targetState = DT_CROWDAGENT_TARGET_NONE;
  _planner.Cancel(index);
  return true;
}

void Crowd::Replan(int index) {
  dtCrowdAgent& ag = *_agents[index];
  ag.targetReplan = true;
  ag.targetState = DT_CROWDAGENT_TARGET_REQUESTING;
  _planner.Enqueue(index);
}

// ---------------------------------------------------------------------------------------------
// The step

void Crowd::Update(float deltaSeconds) {
  if (!_query || !(deltaSeconds > 0.0f)) return;
  ++_frame;
  _active.clear();
  for (int i = 0; i < capacity(); ++i) {
    if (_agents[i]->active && _agents[i]->state == DT_CROWDAGENT_STATE_WALKING) _active.push_back(i);
  }
  CheckPaths(deltaSeconds);
  _meshChanged = false;
  // Agents whose ground was cut away wait for their owner to put them back.
  std::erase_if(_active, [&](int i) { return _agents[i]->state != DT_CROWDAGENT_STATE_WALKING; });
  _planner.Update(_agents, _filters, _searchStepsPerFrame, deltaSeconds);
  OptimiseTopology(deltaSeconds);
  FindNeighbours();
  FindCorners();
  Steer();
  Avoid();
  Integrate(deltaSeconds);
  PushApart();
  MoveAlongSurface();
}

void Crowd::CheckPaths(float deltaSeconds) {
  for (const int index : _active) {
    dtCrowdAgent& ag = *_agents[index];
    ag.targetReplanTime += deltaSeconds;
    const bool following =
        ag.targetState != DT_CROWDAGENT_TARGET_NONE && ag.targetState != DT_CROWDAGENT_TARGET_FAILED;
    bool replan = false;
    if (_meshChanged) {
      // Cut or restored tiles have new polygons: the old ones are gone from every path.
      const dtQueryFilter* filter = FilterOf(ag);
      ag.boundary.reset();
      dtPolyRef agentRef = ag.corridor.getFirstPoly();
      if (!_query->isValidPolyRef(agentRef, filter)) {
        float nearest[3];
        agentRef = 0;
        if (dtStatusFailed(_query->findNearestPoly(ag.npos, _placementExtents, filter, &agentRef, nearest))) {
          agentRef = 0;
        }
        if (agentRef == 0) {
          ag.corridor.reset(0, ag.npos);
          ag.partial = false;
          ag.state = DT_CROWDAGENT_STATE_INVALID;
          _planner.Cancel(index);
          continue;
        }
        ag.corridor.fixPathStart(agentRef, nearest);
        dtVcopy(ag.npos, nearest);
        replan = true;
      }
      if (following && !_query->isValidPolyRef(ag.targetRef, filter)) {
        float nearest[3];
        dtPolyRef targetRef = 0;
        if (dtStatusFailed(
                _query->findNearestPoly(ag.targetPos, _placementExtents, filter, &targetRef, nearest))) {
          targetRef = 0;
        }
        if (targetRef == 0) {
          // The target is gone: stop where the agent stands.
          ag.corridor.reset(agentRef, ag.npos);
          ag.partial = false;
          ag.targetRef = 0;
          ag.targetState = DT_CROWDAGENT_TARGET_NONE;
          _planner.Cancel(index);
          continue;
        }
        ag.targetRef = targetRef;
        dtVcopy(ag.targetPos, nearest);
        replan = true;
      }
      if (following && !ag.corridor.isValid(kCheckLookAhead, _query.get(), filter)) {
        ag.corridor.trimInvalidPath(agentRef, ag.npos, _query.get(), filter);
        replan = true;
      }
    }
    // Near the end of a path that stops short of the target: the way may have opened meanwhile.
    if (ag.targetState == DT_CROWDAGENT_TARGET_VALID && ag.targetReplanTime > kReplanDelay &&
        ag.corridor.getPathCount() < kCheckLookAhead && ag.corridor.getLastPoly() != ag.targetRef) {
      replan = true;
    }
    if (replan && following) {
      ag.targetReplanTime = 0.0f;
      Replan(index);
    }
  }
}

void Crowd::OptimiseTopology(float deltaSeconds) {
  int best = -1;
  float bestTime = 0.0f;
  for (const int index : _active) {
    dtCrowdAgent& ag = *_agents[index];
    if ((ag.params.updateFlags & DT_CROWD_OPTIMIZE_TOPO) == 0 || ag.targetState != DT_CROWDAGENT_TARGET_VALID)
      continue;
    ag.topologyOptTime += deltaSeconds;
    if (ag.topologyOptTime >= kTopologyEvery && (best < 0 || ag.topologyOptTime > bestTime)) {
      best = index;
      bestTime = ag.topologyOptTime;
    }
  }
  if (best < 0) return;
  dtCrowdAgent& ag = *_agents[best];
  ag.corridor.optimizePathTopology(_query.get(), FilterOf(ag));
  ag.topologyOptTime = 0.0f;
}

void Crowd::FindNeighbours() {
  const size_t n = _active.size();
  _points.resize(n);
  _placeOf.assign(_agents.size(), -1);
  float maxRange = 0.0f;
  for (size_t k = 0; k < n; ++k) {
    const dtCrowdAgent& ag = *_agents[_active[k]];
    _points[k] = NeighbourGrid::Point{ag.npos[0], ag.npos[1], ag.npos[2], ag.params.height};
    _placeOf[_active[k]] = static_cast<int>(k);
    maxRange = std::max(maxRange, ag.params.collisionQueryRange);
  }
  _grid.Build(_points, maxRange);
  _neighbours.resize(n * kMaxNeighbours);
  _neighbourCount.resize(n);
  float distSq[kMaxNeighbours];
  for (size_t k = 0; k < n; ++k) {
    const int index = _active[k];
    dtCrowdAgent& ag = *_agents[index];
    std::uint32_t* places = &_neighbours[k * kMaxNeighbours];
    int count = 0;
    if (!TurnOf(index, _frame, 2) && ag.nneis > 0) {
      // Every other frame an agent keeps last frame's neighbours (those still walking): in a
      // sixtieth of a second the crowd around it barely changes, and the push apart and the
      // avoidance measure the distances afresh anyway.
      for (int j = 0; j < ag.nneis; ++j) {
        const int place = _placeOf[ag.neis[j].idx];
        if (place < 0 || ag.neis[j].idx == index) continue;
        const dtCrowdAgent& other = *_agents[ag.neis[j].idx];
        places[count] = static_cast<std::uint32_t>(place);
        ag.neis[count] = dtCrowdNeighbour{ag.neis[j].idx, dtVdist2DSqr(ag.npos, other.npos)};
        ++count;
      }
    } else {
      count = _grid.Nearest(static_cast<std::uint32_t>(k), ag.params.collisionQueryRange, kMaxNeighbours,
                            places, distSq);
      for (int j = 0; j < count; ++j) ag.neis[j] = dtCrowdNeighbour{_active[places[j]], distSq[j]};
    }
    _neighbourCount[k] = static_cast<std::uint8_t>(count);
    ag.nneis = count;
  }
}

// Short cuts fall on frames where the agent's corners would otherwise be kept (see
// CornersStillHold), so they also give it fresh corners once more in four frames.
bool Crowd::OptimisesNow(int index) const {
  return (_agents[index]->params.updateFlags & DT_CROWD_OPTIMIZE_VIS) != 0 &&
         TurnOf(index, _frame - 1, kOptimiseEvery);
}

bool Crowd::CornersStillHold(int index) const {
  const dtCrowdAgent& ag = *_agents[index];
  const CornerMemo& memo = _cornerMemos[index];
  // Every other frame, and only while the path is the one they were found on and the first corner
  // is still well ahead: a few centimetres of walking do not change which corners the path has.
  if (TurnOf(index, _frame, 2) || ag.ncorners == 0) return false;
  if (OptimisesNow(index)) return false;
  if (memo.first != ag.corridor.getFirstPoly() || memo.last != ag.corridor.getLastPoly() ||
      memo.count != ag.corridor.getPathCount() || !dtVequal(memo.target, ag.corridor.getTarget())) {
    return false;
  }
  return dtVdist2DSqr(ag.npos, ag.cornerVerts) > dtSqr(kCornerReuseDistance);
}

void Crowd::FindCorners() {
  for (const int index : _active) {
    dtCrowdAgent& ag = *_agents[index];
    if (ag.targetState == DT_CROWDAGENT_TARGET_NONE) {
      ag.ncorners = 0;
      continue;
    }
    if (CornersStillHold(index)) continue;
    const dtQueryFilter* filter = FilterOf(ag);
    ag.ncorners = ag.corridor.findCorners(ag.cornerVerts, ag.cornerFlags, ag.cornerPolys, kMaxCorners,
                                          _query.get(), filter);
    // A short cut to the corner after next when it is in plain sight, now and then.
    if (OptimisesNow(index) && ag.ncorners > 0) {
      const float* next = &ag.cornerVerts[std::min(1, ag.ncorners - 1) * 3];
      ag.corridor.optimizePathVisibility(next, ag.params.pathOptimizationRange, _query.get(), filter);
    }
    CornerMemo& memo = _cornerMemos[index];
    memo.first = ag.corridor.getFirstPoly();
    memo.last = ag.corridor.getLastPoly();
    memo.count = ag.corridor.getPathCount();
    dtVcopy(memo.target, ag.corridor.getTarget());
  }
}

void Crowd::Steer() {
  for (const int index : _active) {
    dtCrowdAgent& ag = *_agents[index];
    if (ag.targetState == DT_CROWDAGENT_TARGET_NONE) {
      dtVset(ag.dvel, 0.0f, 0.0f, 0.0f);
      ag.desiredSpeed = 0.0f;
      continue;
    }
    float dir[3];
    SteerDirection(ag, (ag.params.updateFlags & DT_CROWD_ANTICIPATE_TURNS) != 0, dir);
    // Slowing down over the last two radii of the path.
    const float slowDownRadius = ag.params.radius * 2.0f;
    const float speedScale =
        slowDownRadius > 0.0f ? DistanceToGoal(ag, slowDownRadius) / slowDownRadius : 1.0f;
    ag.desiredSpeed = ag.params.maxSpeed;
    dtVscale(ag.dvel, dir, ag.desiredSpeed * speedScale);
  }
}

void Crowd::Avoid() {
  for (const int index : _active) {
    dtCrowdAgent& ag = *_agents[index];
    // Skipped while standing (nothing to avoid, and the sampler needs a speed) and while no
    // neighbour is on a collision course.
    HeldSteering& held = _held[index];
    if ((ag.params.updateFlags & DT_CROWD_OBSTACLE_AVOIDANCE) == 0 || ag.desiredSpeed <= 0.01f ||
        !MayCollide(_agents, ag)) {
      held.valid = false;
      dtVcopy(ag.nvel, ag.dvel);
      continue;
    }
    if (held.valid && !TurnOf(index, _frame, kAvoidEvery)) {
      // Between samples: head for the last choice (the integration limits the turn as usual).
      dtVcopy(ag.nvel, held.velocity);
      const float speed = dtVlen(ag.nvel);
      if (speed > ag.desiredSpeed) dtVscale(ag.nvel, ag.nvel, ag.desiredSpeed / speed);
      continue;
    }
    // The walls near the agent, gathered again once it has walked a quarter of its range.
    const float range = ag.params.collisionQueryRange;
    if (dtVdist2DSqr(ag.npos, ag.boundary.getCenter()) > dtSqr(range * 0.25f)) {
      ag.boundary.update(ag.corridor.getFirstPoly(), ag.npos, range, _query.get(), FilterOf(ag));
    }
    _avoidance->reset();
    for (int j = 0; j < ag.nneis; ++j) {
      const dtCrowdAgent& other = *_agents[ag.neis[j].idx];
      _avoidance->addCircle(other.npos, other.params.radius, other.vel, other.dvel);
    }
    for (int j = 0; j < ag.boundary.getSegmentCount(); ++j) {
      const float* s = ag.boundary.getSegment(j);
      if (dtTriArea2D(ag.npos, s, s + 3) < 0.0f) continue;  // faces away
      _avoidance->addSegment(s, s + 3);
    }
    _avoidance->sampleVelocityAdaptive(ag.npos, ag.params.radius, ag.desiredSpeed, ag.vel, ag.dvel, ag.nvel,
                                       &_avoidanceParams[ag.params.obstacleAvoidanceType], nullptr);
    dtVcopy(held.velocity, ag.nvel);
    held.valid = true;
  }
}

void Crowd::Integrate(float deltaSeconds) {
  for (const int index : _active) {
    dtCrowdAgent& ag = *_agents[index];
    const float maxDelta = ag.params.maxAcceleration * deltaSeconds;
    float dv[3];
    dtVsub(dv, ag.nvel, ag.vel);
    const float ds = dtVlen(dv);
    if (ds > maxDelta) dtVscale(dv, dv, maxDelta / ds);
    dtVadd(ag.vel, ag.vel, dv);
    if (dtVlen(ag.vel) > 0.0001f) {
      dtVmad(ag.npos, ag.npos, ag.vel, deltaSeconds);
    } else {
      dtVset(ag.vel, 0.0f, 0.0f, 0.0f);
    }
  }
}

void Crowd::PushApart() {
  const size_t n = _active.size();
  _px.resize(n);
  _pz.resize(n);
  _radius.resize(n);
  _dispX.resize(n);
  _dispZ.resize(n);
  for (size_t k = 0; k < n; ++k) {
    const dtCrowdAgent& ag = *_agents[_active[k]];
    _px[k] = ag.npos[0];
    _pz[k] = ag.npos[2];
    _radius[k] = ag.params.radius;
  }
  for (int pass = 0; pass < kPushApartPasses; ++pass) {
    for (size_t k = 0; k < n; ++k) {
      float dx = 0.0f, dz = 0.0f, weight = 0.0f;
      const std::uint32_t* near = &_neighbours[k * kMaxNeighbours];
      for (int j = 0; j < _neighbourCount[k]; ++j) {
        const std::uint32_t m = near[j];
        float ox = _px[k] - _px[m];
        float oz = _pz[k] - _pz[m];
        const float reach = _radius[k] + _radius[m];
        const float distSq = ox * ox + oz * oz;
        if (distSq > reach * reach) continue;
        const float dist = std::sqrt(distSq);
        float push;
        if (dist < 0.0001f) {
          // On top of each other: part sideways to the way each wants to go, in opposite senses.
          const dtCrowdAgent& ag = *_agents[_active[k]];
          const float sense = k > m ? -1.0f : 1.0f;
          ox = ag.dvel[2] * sense;
          oz = -ag.dvel[0] * sense;
          push = 0.01f;
        } else {
          push = (reach - dist) * 0.5f * kPushApartShare / dist;
        }
        dx += ox * push;
        dz += oz * push;
        weight += 1.0f;
      }
      const float scale = weight > 0.0f ? 1.0f / weight : 0.0f;
      _dispX[k] = dx * scale;
      _dispZ[k] = dz * scale;
    }
    for (size_t k = 0; k < n; ++k) {
      _px[k] += _dispX[k];
      _pz[k] += _dispZ[k];
    }
  }
  for (size_t k = 0; k < n; ++k) {
    dtCrowdAgent& ag = *_agents[_active[k]];
    ag.npos[0] = _px[k];
    ag.npos[2] = _pz[k];
  }
}

void Crowd::MoveAlongSurface() {
  for (const int index : _active) {
    dtCrowdAgent& ag = *_agents[index];
    ag.corridor.movePosition(ag.npos, _query.get(), FilterOf(ag));
    dtVcopy(ag.npos, ag.corridor.getPos());
    // Without a target the corridor is just where the agent stands.
    if (ag.targetState == DT_CROWDAGENT_TARGET_NONE) {
      ag.corridor.reset(ag.corridor.getFirstPoly(), ag.npos);
      ag.partial = false;
    }
  }
}

}  // namespace burrow
