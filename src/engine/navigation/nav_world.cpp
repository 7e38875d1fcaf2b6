/*
 * Steers agents over a navigation mesh with a Detour crowd and cuts obstacle boxes into that mesh.
 * Agents and obstacles sit in reusable slots reached through handles that carry a generation. A
 * living agent holds a filter slot for its area mask, and a crowd index only while it is placed on
 * the mesh. SetMesh swaps the mesh and puts obstacles and agents back on the new one. Update
 * places waiting agents, caps speeds for braking, steps the crowd and copies positions and
 * velocities back, which State then reports.
 */
#include "engine/navigation/nav_world.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include <DetourCrowd.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include "engine/log/debug.hpp"
#include "engine/navigation/crowd.hpp"

namespace burrow {
namespace {

constexpr float kInfinity = std::numeric_limits<float>::infinity();
// A path end closer than this counts as reached: the crowd creeps the last bit exponentially.
constexpr float kArrivalTolerance = 0.05f;
// External moves are walked in steps of at most this length so long moves still slide properly.
constexpr float kSlideStep = 1.0f;
// A move longer than 256 units gets longer steps instead of more of them: 512 units are walked in
// 256 steps of 2.
constexpr int kMaxSlideSteps = 256;
// Braking plans with part of the acceleration so the crowd's integration can follow the curve.
constexpr float kBrakingShare = 0.6f;
constexpr int kFilterSlots = DT_CROWD_MAX_QUERY_FILTER_TYPE;

// Detour keeps polygon flags in 16 bits. The mask -1 (every area) becomes 0xffff, so masks that
// differ only in higher bits compare equal.
int NormalisedMask(int mask) {
  return mask & 0xffff;
}

// A polygon passes when it shares at least one bit with the mask, so a mask of 0 lets nothing
// pass.
dtQueryFilter MakeFilter(int areaMask) {
  dtQueryFilter filter;
  filter.setIncludeFlags(static_cast<unsigned short>(NormalisedMask(areaMask)));
  filter.setExcludeFlags(0);
  return filter;
}

bool Finite(const glm::vec3& v) {
  return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

glm::vec3 ToVec(const float* v) {
  return glm::vec3(v[0], v[1], v[2]);
}

// Brings an angle into [-180, 180): 190 becomes fmod(370, 360) - 180 = -170.
float WrapDegrees(float degrees) {
  float d = std::fmod(degrees + 180.0f, 360.0f);
  if (d < 0.0f) d += 360.0f;
  return d - 180.0f;
}

bool PathPending(const dtCrowdAgent& ag) {
  return ag.targetState == DT_CROWDAGENT_TARGET_REQUESTING ||
         ag.targetState == DT_CROWDAGENT_TARGET_WAITING_FOR_QUEUE ||
         ag.targetState == DT_CROWDAGENT_TARGET_WAITING_FOR_PATH;
}

// Length of the rest of the crowd agent's path, from its latest corners.
float RemainingDistance(const dtCrowdAgent& ag) {
  // Infinity stands for a length not known yet. It keeps State from reporting arrival and Update
  // from braking.
  if (PathPending(ag)) return kInfinity;
  if (ag.targetState != DT_CROWDAGENT_TARGET_VALID) return 0.0f;
  // Without corners to follow, the straight line to the end of the corridor is the best measure.
  if (ag.ncorners == 0) return glm::distance(ToVec(ag.npos), ToVec(ag.corridor.getTarget()));
  float total = glm::distance(ToVec(ag.npos), ToVec(&ag.cornerVerts[0]));
  for (int i = 1; i < ag.ncorners; ++i) {
    total += glm::distance(ToVec(&ag.cornerVerts[(i - 1) * 3]), ToVec(&ag.cornerVerts[i * 3]));
  }
  // The crowd holds only the next few corners. Unless the last of them is the path's end, the sum
  // covers just the first part and would make the agent brake too early.
  return (ag.cornerFlags[ag.ncorners - 1] & DT_STRAIGHTPATH_END) ? total : kInfinity;
}

// Finite values are raised to their lower limit and others are replaced from the fallback: a speed
// of -3 becomes 0, a speed of NaN becomes the fallback's speed.
NavAgentSettings Sanitised(const NavAgentSettings& in, const NavAgentSettings& fallback) {
  NavAgentSettings s = in;
  auto fix = [](float& v, float old, float lo) { v = std::isfinite(v) ? std::max(v, lo) : old; };
  fix(s.speed, fallback.speed, 0.0f);
  fix(s.acceleration, fallback.acceleration, 0.0f);
  fix(s.angularSpeed, fallback.angularSpeed, 0.0f);
  fix(s.stoppingDistance, fallback.stoppingDistance, 0.0f);
  fix(s.radius, fallback.radius, 0.01f);
  fix(s.height, fallback.height, 0.01f);
  if (!std::isfinite(s.baseOffset)) s.baseOffset = fallback.baseOffset;
  return s;
}

}  // namespace

// One agent slot. The generation outlives the agent, so handles to an earlier user of the slot no
// longer match.
struct NavWorld::Agent {
  std::uint32_t generation = 1;
  bool alive = false;
  NavAgentSettings settings;
  bool enabled = false;
  // On the mesh while placed; otherwise where the object stands minus the base offset.
  glm::vec3 meshPosition{0.0f};
  float yaw = 0.0f;
  // Index in the present crowd, -1 while not placed. It means nothing in another crowd, so it must
  // be cleared before the crowd is dropped.
  int crowdIndex = -1;
  // Held from creation to destruction, also while the agent is disabled or off the mesh.
  int filterSlot = -1;
  // These two flags limit the warnings to one for each spell off the mesh; Place clears both.
  bool reportedOffMesh = false;
  bool reportedNotPlaced = false;
  // The destination as asked for (re-projected when the path is searched again) and as put on the mesh.
  std::optional<glm::vec3> requested;
  std::optional<glm::vec3> destination;
  glm::vec3 velocity{0.0f};
  // Path length left to walk, infinity while it is not known.
  float remaining = 0.0f;
};

struct NavWorld::Obstacle {
  std::uint32_t generation = 1;
  bool alive = false;
  NavBox box;
  bool enabled = false;
  // Id of the cut in the current mesh; 0 means there is nothing to remove.
  std::uint32_t carveId = 0;
};

NavWorld::NavWorld(const NavWorldSettings& settings) : _settings(settings), _filters(kFilterSlots) {
  // At least 1, because Place grows a full crowd by doubling its capacity and doubling 0 would get
  // nowhere.
  _settings.initialAgentCapacity = std::max(_settings.initialAgentCapacity, 1);
  _settings.pathSearchStepsPerFrame = std::max(_settings.pathSearchStepsPerFrame, 1);
  if (!std::isfinite(_settings.maxAgentRadius) || _settings.maxAgentRadius <= 0.0f)
    _settings.maxAgentRadius = 1.0f;
}

// Defaulted here rather than in the header because Agent and Obstacle are complete types only from
// this point on.
NavWorld::~NavWorld() = default;

// ---------------------------------------------------------------------------------------------
// Lookup

NavWorld::Agent* NavWorld::Find(NavAgentHandle agent) {
  // A stale handle fails on the generation: once the agent in slot 3 with generation 1 is
  // destroyed, the slot goes on to generation 2 and the handle {3, 1} finds nothing.
  if (!agent || agent.index >= _agents.size()) return nullptr;
  Agent& a = _agents[agent.index];
  return a.alive && a.generation == agent.generation ? &a : nullptr;
}

const NavWorld::Agent* NavWorld::Find(NavAgentHandle agent) const {
  return const_cast<NavWorld*>(this)->Find(agent);
}

NavWorld::Obstacle* NavWorld::Find(NavObstacleHandle obstacle) {
  if (!obstacle || obstacle.index >= _obstacles.size()) return nullptr;
  Obstacle& o = _obstacles[obstacle.index];
  return o.alive && o.generation == obstacle.generation ? &o : nullptr;
}

const NavWorld::Obstacle* NavWorld::Find(NavObstacleHandle obstacle) const {
  return const_cast<NavWorld*>(this)->Find(obstacle);
}

bool NavWorld::Contains(NavAgentHandle agent) const {
  return Find(agent) != nullptr;
}
bool NavWorld::Contains(NavObstacleHandle obstacle) const {
  return Find(obstacle) != nullptr;
}

// ---------------------------------------------------------------------------------------------
// Crowd plumbing

int NavWorld::AcquireFilter(int areaMask) {
  // The crowd has a fixed number of filters, so agents with the same mask share one and users
  // counts them. A shared slot is looked for first; a free one is taken only when there is none.
  // Returns -1 when all are taken by other masks.
  const int mask = NormalisedMask(areaMask);
  for (int i = 0; i < kFilterSlots; ++i) {
    if (_filters[i].users > 0 && _filters[i].mask == mask) {
      ++_filters[i].users;
      return i;
    }
  }
  for (int i = 0; i < kFilterSlots; ++i) {
    if (_filters[i].users == 0) {
      _filters[i] = FilterSlot{mask, 1};
      // Without a crowd the slot is only noted; RebuildCrowd copies the slots in use into the
      // crowd it makes.
      if (_crowd) *_crowd->EditableFilter(i) = MakeFilter(mask);
      return i;
    }
  }
  Debug::LogErrorF("Navigation: more than {0} different area masks in use; mask {1} refused", kFilterSlots,
                   areaMask);
  return -1;
}

// The filter stays in the crowd until AcquireFilter gives the slot to another mask. A slot of -1
// is ignored.
void NavWorld::ReleaseFilter(int slot) {
  if (slot >= 0 && slot < kFilterSlots && _filters[slot].users > 0) --_filters[slot].users;
}

bool NavWorld::EnsureCrowd() {
  if (!_mesh) return false;
  // SetMesh drops the crowd but leaves _crowdCapacity alone, so a crowd that has grown keeps its
  // size across a change of mesh.
  if (!_crowd) RebuildCrowd(std::max(_settings.initialAgentCapacity, _crowdCapacity));
  return _crowd != nullptr;
}

// Replaces the crowd with one of the given capacity and moves the placed agents over. When the new
// crowd cannot be created, all agents are left unplaced and _crowd is null, and the next
// EnsureCrowd tries again.
void NavWorld::RebuildCrowd(int capacity) {
  // Take everybody out of the old crowd, keeping where they stand and how fast they go.
  std::vector<std::pair<std::uint32_t, glm::vec3>> moving;
  for (std::uint32_t i = 0; i < _agents.size(); ++i) {
    Agent& a = _agents[i];
    if (!a.alive || a.crowdIndex < 0) continue;
    moving.emplace_back(i, ToVec(_crowd->Agent(a.crowdIndex)->vel));
    a.meshPosition = ToVec(_crowd->Agent(a.crowdIndex)->npos);
    a.crowdIndex = -1;
  }
  // The old crowd's count is saved before it goes, so PathSearchesStarted does not fall back.
  if (_crowd) _searchesOfOldCrowds += _crowd->PathSearchesStarted();
  _crowd.reset();
  _crowdCapacity = 0;
  if (!_mesh) return;

  auto crowd = std::make_unique<Crowd>();
  const float r = _settings.maxAgentRadius;
  const float placement[3] = {r * 2.0f, r * 1.5f, r * 2.0f};
  if (!crowd->Init(capacity, _mesh->Detour(), placement, _settings.pathSearchStepsPerFrame)) {
    Debug::LogError("Navigation: the agent crowd could not be created");
    return;
  }
  // Avoidance qualities Low, Medium, Good, High: more velocity samples cost more time. One ring of
  // directions per pass, each pass closing in around the best of the last (7, 14, 18, 27 samples):
  // in crowds this steers as well as two rings per pass at a little over half the samples.
  dtObstacleAvoidanceParams params = crowd->AvoidanceParams(0);
  const unsigned char samples[4][3] = {{6, 1, 1}, {6, 1, 2}, {8, 1, 2}, {8, 1, 3}};
  for (int q = 0; q < 4; ++q) {
    params.velBias = 0.5f;
    params.adaptiveDivs = samples[q][0];
    params.adaptiveRings = samples[q][1];
    params.adaptiveDepth = samples[q][2];
    crowd->SetAvoidanceParams(q, params);
  }
  // The new crowd starts without our masks, and the agents added below refer to these slots by
  // number.
  for (int i = 0; i < kFilterSlots; ++i) {
    if (_filters[i].users > 0) *crowd->EditableFilter(i) = MakeFilter(_filters[i].mask);
  }
  _crowd = std::move(crowd);
  _crowdCapacity = capacity;

  for (const auto& [slot, velocity] : moving) {
    Agent& a = _agents[slot];
    const dtQueryFilter filter = MakeFilter(a.settings.areaMask);
    const NavMesh::Nearest nearest = _mesh->FindNearest(a.meshPosition, _settings.placementExtents, filter);
    // An agent that finds no ground here stays unplaced, and Update keeps trying to place it.
    if (nearest.polyRef == 0 || !Place(a, nearest.position)) continue;
    dtCrowdAgent* ag = _crowd->EditableAgent(a.crowdIndex);
    // Place takes agents in at rest, so the saved velocity is put back to let them walk on without
    // a stop.
    ag->vel[0] = velocity.x;
    ag->vel[1] = velocity.y;
    ag->vel[2] = velocity.z;
    // The path was lost with the old crowd and has to be searched again.
    if (a.requested) RequestTarget(a);
  }
}

dtCrowdAgentParams NavWorld::CrowdParams(const Agent& agent) const {
  const NavAgentSettings& s = agent.settings;
  dtCrowdAgentParams p{};
  p.radius = s.radius;
  p.height = s.height;
  p.maxAcceleration = s.acceleration;
  p.maxSpeed = s.speed;
  // Neighbours and walls within this range are considered by avoidance.
  p.collisionQueryRange = s.radius * 4.0f;
  // Both ranges grow with the agent: a radius of 0.5 gives 2 units for neighbours and 15 for
  // straightening the path.
  p.pathOptimizationRange = s.radius * 30.0f;
  p.separationWeight = 0.0f;
  p.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO;
  if (s.avoidance != AvoidanceQuality::None) {
    p.updateFlags |= DT_CROWD_OBSTACLE_AVOIDANCE;
    // The enum value less one picks one of the four parameter sets that RebuildCrowd stores under
    // 0 to 3.
    p.obstacleAvoidanceType = static_cast<unsigned char>(static_cast<int>(s.avoidance) - 1);
  }
  // Needs a real slot, as -1 would turn into 255. CreateAgent ensures this by refusing an agent
  // that gets no slot.
  p.queryFilterType = static_cast<unsigned char>(agent.filterSlot);
  p.userData = nullptr;
  return p;
}

void NavWorld::ApplyCrowdParams(Agent& agent) {
  // This sets maxSpeed back to the full speed, so a braking cap is lost until the next Update
  // works it out again.
  if (agent.crowdIndex < 0) return;
  const dtCrowdAgentParams p = CrowdParams(agent);
  _crowd->UpdateAgentParameters(agent.crowdIndex, p);
}

// Adds an unplaced agent to the crowd at a point already found on the mesh. On success the agent
// takes the position the crowd gave it, which may differ slightly from meshPoint. On failure
// crowdIndex stays -1.
bool NavWorld::Place(Agent& agent, const glm::vec3& meshPoint) {
  if (!EnsureCrowd()) return false;
  const dtCrowdAgentParams p = CrowdParams(agent);
  const float pos[3] = {meshPoint.x, meshPoint.y, meshPoint.z};
  int index = _crowd->AddAgent(pos, p);
  if (index < 0) {
    // The crowd is full, so it is rebuilt at twice the size. This agent has no crowd index yet and
    // is not among those moved over, which is why it is added again afterwards.
    RebuildCrowd(_crowdCapacity * 2);
    if (!_crowd) return false;
    index = _crowd->AddAgent(pos, p);
    if (index < 0) return false;
  }
  // The crowd took the agent but found no polygon under it. It is removed again so that it does
  // not use up a place.
  if (_crowd->Agent(index)->state == DT_CROWDAGENT_STATE_INVALID) {
    _crowd->RemoveAgent(index);
    return false;
  }
  agent.crowdIndex = index;
  ApplyCrowdParams(agent);
  agent.meshPosition = ToVec(_crowd->Agent(index)->npos);
  agent.velocity = glm::vec3(0.0f);
  agent.reportedOffMesh = false;
  agent.reportedNotPlaced = false;
  return true;
}

// Returns whether the agent is on the mesh afterwards, so an agent already placed gives true.
// Update passes report = false to retry every frame without a warning.
bool NavWorld::TryPlace(Agent& agent, bool report) {
  if (!_mesh || !agent.enabled || agent.crowdIndex >= 0) return agent.crowdIndex >= 0;
  const dtQueryFilter filter = MakeFilter(agent.settings.areaMask);
  const NavMesh::Nearest nearest = _mesh->FindNearest(agent.meshPosition, _settings.placementExtents, filter);
  if (nearest.polyRef != 0 && Place(agent, nearest.position)) return true;
  if (report && !agent.reportedOffMesh) {
    agent.reportedOffMesh = true;
    // The base offset is added back so that the message names the point where the object stands.
    const glm::vec3 p = agent.meshPosition + glm::vec3(0.0f, agent.settings.baseOffset, 0.0f);
    Debug::LogWarningF(
        "Navigation agent at ({0:.2f}, {1:.2f}, {2:.2f}) is not close enough to the navigation mesh", p.x,
        p.y, p.z);
  }
  return false;
}

// Keeps the last position on the mesh as the starting point for a later placement. The requested
// destination is left alone, which Relocate depends on.
void NavWorld::Unplace(Agent& agent) {
  if (agent.crowdIndex < 0) return;
  agent.meshPosition = ToVec(_crowd->Agent(agent.crowdIndex)->npos);
  _crowd->RemoveAgent(agent.crowdIndex);
  agent.crowdIndex = -1;
  agent.velocity = glm::vec3(0.0f);
}

// Starts from the point as asked for, not from the earlier projection, because the nearest
// walkable ground may have changed with the mask or the mesh.
bool NavWorld::RequestTarget(Agent& agent) {
  if (agent.crowdIndex < 0 || !agent.requested) return false;
  const dtQueryFilter filter = MakeFilter(agent.settings.areaMask);
  const NavMesh::Nearest nearest = _mesh->FindNearest(*agent.requested, _settings.destinationExtents, filter);
  if (nearest.polyRef == 0) {
    // With no ground near the target the trip is given up, in the crowd as well as here, so State
    // reports no path.
    _crowd->ResetMoveTarget(agent.crowdIndex);
    agent.requested.reset();
    agent.destination.reset();
    return false;
  }
  const float pos[3] = {nearest.position.x, nearest.position.y, nearest.position.z};
  _crowd->RequestMoveTarget(agent.crowdIndex, static_cast<dtPolyRef>(nearest.polyRef), pos);
  agent.destination = nearest.position;
  agent.remaining = kInfinity;
  return true;
}

// Needs a placed agent. False when the polygon is gone, for example after its tile was rebuilt,
// and when it shares no bit with the mask: flags 16 against mask 1 | 32 give 0.
bool NavWorld::StandsOnItsAreas(const Agent& agent) const {
  const dtCrowdAgent* ag = _crowd->Agent(agent.crowdIndex);
  const dtPolyRef ref = ag->corridor.getFirstPoly();
  unsigned short flags = 0;
  if (ref == 0 || dtStatusFailed(_mesh->Detour()->getPolyFlags(ref, &flags))) return false;
  return (flags & NormalisedMask(agent.settings.areaMask)) != 0;
}

// The agent may end up unplaced or under another crowd index, so callers must look at crowdIndex
// again and fetch the crowd agent anew.
void NavWorld::Relocate(Agent& agent) {
  // Off its areas (mask changed, ground cut away): start again from the nearest good ground.
  Unplace(agent);
  if (TryPlace(agent, true) && agent.requested) RequestTarget(agent);
}

// Walks the agent along the mesh toward the target, so that walls stop or deflect it. An agent
// without ground just takes the target as its position.
void NavWorld::SlideTo(Agent& agent, const glm::vec3& meshTarget) {
  if (!StandsOnItsAreas(agent)) Relocate(agent);
  if (agent.crowdIndex < 0) {
    agent.meshPosition = meshTarget;
    return;
  }
  dtCrowdAgent* ag = _crowd->EditableAgent(agent.crowdIndex);
  const dtQueryFilter* filter = _crowd->Filter(agent.filterSlot);
  const glm::vec3 from = ToVec(ag->npos);
  const glm::vec3 delta = meshTarget - from;
  const float horizontal = std::sqrt(delta.x * delta.x + delta.z * delta.z);
  // A horizontal move of 2.5 gives 3 steps, and a purely vertical one still gets 1.
  const int steps = std::clamp(static_cast<int>(std::ceil(horizontal / kSlideStep)), 1, kMaxSlideSteps);
  for (int i = 1; i <= steps; ++i) {
    // Each point lies on the straight line from the start, not from where the last step ended, so
    // an agent deflected by a wall is drawn back to the line once it is past.
    const glm::vec3 p = from + delta * (static_cast<float>(i) / static_cast<float>(steps));
    const float target[3] = {p.x, p.y, p.z};
    if (!ag->corridor.movePosition(target, _mesh->Query(), filter)) break;
  }
  const float* pos = ag->corridor.getPos();
  // The corridor has moved but the crowd agent has not. Both must agree, or the crowd would go on
  // from the old place.
  ag->npos[0] = pos[0];
  ag->npos[1] = pos[1];
  ag->npos[2] = pos[2];
  agent.meshPosition = ToVec(pos);
}

// ---------------------------------------------------------------------------------------------
// Mesh

void NavWorld::SetMesh(std::unique_ptr<NavMesh> mesh) {
  for (Agent& a : _agents) {
    if (!a.alive) continue;
    // Agents leave while the old crowd still exists, because Unplace reads their positions from
    // it. Their destinations belonged to the old ground and are dropped.
    Unplace(a);
    a.requested.reset();
    a.destination.reset();
    a.remaining = 0.0f;
  }
  if (_crowd) _searchesOfOldCrowds += _crowd->PathSearchesStarted();
  // The crowd works on the old mesh's Detour data, so it goes before the mesh is replaced.
  _crowd.reset();
  // The ids belong to the old mesh. Left in place they would make Carve take the obstacles for
  // already cut.
  for (Obstacle& o : _obstacles) o.carveId = 0;
  _mesh = std::move(mesh);
  if (!_mesh) return;
  // Obstacles are cut before agents are placed, so that no agent is put on ground about to
  // disappear.
  for (Obstacle& o : _obstacles) {
    if (o.alive) Carve(o);
  }
  EnsureCrowd();
  for (Agent& a : _agents) {
    if (a.alive) TryPlace(a, true);
  }
}

// ---------------------------------------------------------------------------------------------
// Agents

NavAgentHandle NavWorld::CreateAgent(const glm::vec3& position, const NavAgentSettings& settings,
                                     bool enabled) {
  const NavAgentSettings s = Sanitised(settings, NavAgentSettings{});
  // The filter is taken before a slot in _agents, so a refusal leaves nothing to undo.
  const int filterSlot = AcquireFilter(s.areaMask);
  if (filterSlot < 0) return {};
  std::uint32_t index;
  if (!_freeAgents.empty()) {
    index = _freeAgents.back();
    _freeAgents.pop_back();
  } else {
    index = static_cast<std::uint32_t>(_agents.size());
    _agents.emplace_back();
  }
  Agent& a = _agents[index];
  // The slot is reset to defaults except for its generation, which must stay ahead of the handles
  // given out earlier.
  const std::uint32_t generation = a.generation;
  a = Agent{};
  a.generation = generation;
  a.alive = true;
  a.settings = s;
  a.filterSlot = filterSlot;
  a.enabled = enabled;
  a.meshPosition = Finite(position) ? position - glm::vec3(0.0f, s.baseOffset, 0.0f) : glm::vec3(0.0f);
  ++_liveAgents;
  // Failing to find ground is no error here: the handle is valid, and Update goes on trying while
  // the agent is enabled.
  TryPlace(a, true);
  return NavAgentHandle{index, generation};
}

void NavWorld::DestroyAgent(NavAgentHandle agent) {
  Agent* a = Find(agent);
  if (!a) return;
  Unplace(*a);
  ReleaseFilter(a->filterSlot);
  a->alive = false;
  a->requested.reset();
  a->destination.reset();
  // Makes all handles to this agent stale. Generations start at 1, and 0 is skipped when the
  // counter wraps.
  if (++a->generation == 0) a->generation = 1;
  _freeAgents.push_back(agent.index);
  --_liveAgents;
}

std::optional<NavAgentSettings> NavWorld::Settings(NavAgentHandle agent) const {
  const Agent* a = Find(agent);
  if (!a) return std::nullopt;
  return a->settings;
}

void NavWorld::SetSettings(NavAgentHandle agent, const NavAgentSettings& settings) {
  Agent* a = Find(agent);
  if (!a) return;
  // Values that are not finite keep the agent's current setting rather than the default.
  NavAgentSettings s = Sanitised(settings, a->settings);
  const bool maskChanged = NormalisedMask(s.areaMask) != NormalisedMask(a->settings.areaMask);
  if (maskChanged) {
    // The new slot is taken before the old one is released. If none is free, the agent keeps its
    // old mask while its other settings still change.
    const int slot = AcquireFilter(s.areaMask);
    if (slot < 0) {
      s.areaMask = a->settings.areaMask;
    } else {
      ReleaseFilter(a->filterSlot);
      a->filterSlot = slot;
    }
  }
  // The mesh point stays; a new base offset only lifts or lowers the object.
  a->settings = s;
  if (a->crowdIndex < 0) return;
  ApplyCrowdParams(*a);
  if (maskChanged && !StandsOnItsAreas(*a)) {
    Relocate(*a);
  } else if (maskChanged && a->requested) {
    // The ground under the agent is still allowed, but the path may cross areas that no longer
    // are, or miss ones newly opened.
    RequestTarget(*a);
  }
}

NavAgentState NavWorld::State(NavAgentHandle agent) const {
  NavAgentState state;
  const Agent* a = Find(agent);
  if (!a) return state;
  state.position = a->meshPosition + glm::vec3(0.0f, a->settings.baseOffset, 0.0f);
  state.yawDegrees = a->yaw;
  state.enabled = a->enabled;
  state.onNavMesh = a->crowdIndex >= 0;
  // An agent off the mesh reports only its position, yaw and enabled flag; the rest stays at the
  // defaults.
  if (a->crowdIndex < 0) return state;
  const dtCrowdAgent* ag = _crowd->Agent(a->crowdIndex);
  state.velocity = a->velocity;
  state.hasPath = a->destination.has_value() && ag->targetState != DT_CROWDAGENT_TARGET_NONE &&
                  ag->targetState != DT_CROWDAGENT_TARGET_FAILED;
  state.pathPending = state.hasPath && PathPending(*ag);
  state.pathPartial = state.hasPath && ag->partial;
  state.remainingDistance = state.hasPath ? a->remaining : 0.0f;
  // A stopping distance of 0 still arrives within 0.05. The distance runs along the path found, so
  // a partial path can arrive at its own end with pathPartial set.
  state.arrived = state.hasPath && !state.pathPending &&
                  state.remainingDistance <= std::max(a->settings.stoppingDistance, kArrivalTolerance);
  if (state.hasPath) state.destination = a->destination;
  return state;
}

void NavWorld::SetEnabled(NavAgentHandle agent, bool enabled) {
  Agent* a = Find(agent);
  if (!a || a->enabled == enabled) return;
  a->enabled = enabled;
  // Switching in either direction forgets the destination; an agent enabled again stands until it
  // is given a new one.
  a->requested.reset();
  a->destination.reset();
  a->remaining = 0.0f;
  if (enabled) {
    a->reportedOffMesh = false;
    TryPlace(*a, true);
  } else {
    Unplace(*a);
  }
}

// Returns false, leaving the current path alone, when there is no ground near the target. True
// means the walk was accepted, not that the path is complete: the search may still be running.
bool NavWorld::SetDestination(NavAgentHandle agent, const glm::vec3& target) {
  Agent* a = Find(agent);
  if (!a || !Finite(target)) return false;
  if (a->crowdIndex < 0) {
    if (!a->reportedNotPlaced) {
      a->reportedNotPlaced = true;
      Debug::LogWarning("Navigation agent cannot walk: it is disabled or not on the navigation mesh");
    }
    return false;
  }
  const dtQueryFilter filter = MakeFilter(a->settings.areaMask);
  const NavMesh::Nearest nearest = _mesh->FindNearest(target, _settings.destinationExtents, filter);
  if (nearest.polyRef == 0) return false;

  dtCrowdAgent* ag = _crowd->EditableAgent(a->crowdIndex);
  // Sliding the end only makes sense on a finished, complete path. A pending or partial one goes
  // to a full search below.
  const bool following = ag->targetState == DT_CROWDAGENT_TARGET_VALID && !ag->partial &&
                         ag->corridor.getPathCount() > 0 && a->destination.has_value();
  a->requested = target;
  if (following) {
    const float moved = glm::distance(*a->destination, nearest.position);
    if (moved < 1e-4f) return true;
    // A chased target moves a little every step: slide the path's end instead of searching again.
    if (moved <= 1.0f) {
      const float pos[3] = {nearest.position.x, nearest.position.y, nearest.position.z};
      // The end slides along the mesh and can be held up by a wall. Only when it really reached
      // the wanted point is the shortcut taken; otherwise the full search follows.
      if (ag->corridor.moveTargetPosition(pos, _mesh->Query(), _crowd->Filter(a->filterSlot))) {
        const glm::vec3 reached = ToVec(ag->corridor.getTarget());
        if (glm::distance(reached, nearest.position) < 1e-3f) {
          // The crowd's own record of the target has to match the corridor's new end.
          ag->targetRef = ag->corridor.getLastPoly();
          ag->targetPos[0] = reached.x;
          ag->targetPos[1] = reached.y;
          ag->targetPos[2] = reached.z;
          a->destination = reached;
          return true;
        }
      }
    }
  }
  const float pos[3] = {nearest.position.x, nearest.position.y, nearest.position.z};
  if (!_crowd->RequestMoveTarget(a->crowdIndex, static_cast<dtPolyRef>(nearest.polyRef), pos)) return false;
  a->destination = nearest.position;
  // Hides the distance of the former path, which might otherwise count as arrival at the new
  // destination.
  a->remaining = kInfinity;
  return true;
}

void NavWorld::ResetPath(NavAgentHandle agent) {
  Agent* a = Find(agent);
  if (!a) return;
  a->requested.reset();
  a->destination.reset();
  a->remaining = 0.0f;
  if (a->crowdIndex >= 0) _crowd->ResetMoveTarget(a->crowdIndex);
}

// The offset is added to the agent's mesh position. True means the agent is still on the mesh,
// even if a wall cut the move short.
bool NavWorld::Move(NavAgentHandle agent, const glm::vec3& offset) {
  Agent* a = Find(agent);
  if (!a || a->crowdIndex < 0 || !Finite(offset)) return false;
  SlideTo(*a, a->meshPosition + offset);
  return a->crowdIndex >= 0;
}

void NavWorld::SetPosition(NavAgentHandle agent, const glm::vec3& position) {
  Agent* a = Find(agent);
  if (!a || !Finite(position)) return;
  const glm::vec3 meshTarget = position - glm::vec3(0.0f, a->settings.baseOffset, 0.0f);
  if (a->crowdIndex < 0) {
    // Off the mesh there is nothing to slide along; the new point is where the next placement
    // looks for ground.
    a->meshPosition = meshTarget;
    return;
  }
  SlideTo(*a, meshTarget);
}

bool NavWorld::Warp(NavAgentHandle agent, const glm::vec3& position) {
  Agent* a = Find(agent);
  if (!a || !a->enabled || !_mesh || !Finite(position)) return false;
  const glm::vec3 meshTarget = position - glm::vec3(0.0f, a->settings.baseOffset, 0.0f);
  const dtQueryFilter filter = MakeFilter(a->settings.areaMask);
  const NavMesh::Nearest nearest = _mesh->FindNearest(meshTarget, _settings.placementExtents, filter);
  // The search comes before Unplace, so a target without ground leaves the agent and its path as
  // they were.
  if (nearest.polyRef == 0) return false;
  Unplace(*a);
  a->requested.reset();
  a->destination.reset();
  a->remaining = 0.0f;
  if (Place(*a, nearest.position)) return true;
  // By now the agent has been taken off its old place, so it waits at the requested point for
  // Update to try again.
  a->meshPosition = meshTarget;
  return false;
}

void NavWorld::SetYaw(NavAgentHandle agent, float yawDegrees) {
  Agent* a = Find(agent);
  if (a && std::isfinite(yawDegrees)) a->yaw = WrapDegrees(yawDegrees);
}

// ---------------------------------------------------------------------------------------------
// Obstacles

void NavWorld::Carve(Obstacle& obstacle) {
  // Does nothing for a disabled obstacle or one already cut, so callers may call it without
  // checking.
  if (!_mesh || !obstacle.enabled || obstacle.carveId != 0) return;
  obstacle.carveId = _mesh->AddCarve(obstacle.box);
  if (_crowd) _crowd->MeshChanged();
}

void NavWorld::Uncarve(Obstacle& obstacle) {
  if (!_mesh || obstacle.carveId == 0) return;
  _mesh->RemoveCarve(obstacle.carveId);
  obstacle.carveId = 0;
  if (_crowd) _crowd->MeshChanged();
}

NavObstacleHandle NavWorld::CreateObstacle(const NavBox& box, bool enabled) {
  std::uint32_t index;
  if (!_freeObstacles.empty()) {
    index = _freeObstacles.back();
    _freeObstacles.pop_back();
  } else {
    index = static_cast<std::uint32_t>(_obstacles.size());
    _obstacles.emplace_back();
  }
  Obstacle& o = _obstacles[index];
  const std::uint32_t generation = o.generation;
  o = Obstacle{};
  o.generation = generation;
  o.alive = true;
  o.box = box;
  o.enabled = enabled;
  Carve(o);
  return NavObstacleHandle{index, generation};
}

void NavWorld::DestroyObstacle(NavObstacleHandle obstacle) {
  Obstacle* o = Find(obstacle);
  if (!o) return;
  // The cut is removed first, because its id is lost when the slot is used again.
  Uncarve(*o);
  o->alive = false;
  if (++o->generation == 0) o->generation = 1;
  _freeObstacles.push_back(obstacle.index);
}

void NavWorld::SetObstacleEnabled(NavObstacleHandle obstacle, bool enabled) {
  Obstacle* o = Find(obstacle);
  if (!o || o->enabled == enabled) return;
  o->enabled = enabled;
  if (enabled) {
    Carve(*o);
  } else {
    Uncarve(*o);
  }
}

void NavWorld::SetObstacleBox(NavObstacleHandle obstacle, const NavBox& box) {
  Obstacle* o = Find(obstacle);
  if (!o) return;
  // The old cut goes before the new one is made, as an obstacle holds one id at a time. For a
  // disabled obstacle both calls do nothing and the box is kept for later.
  Uncarve(*o);
  o->box = box;
  Carve(*o);
}

std::optional<NavBox> NavWorld::ObstacleBox(NavObstacleHandle obstacle) const {
  const Obstacle* o = Find(obstacle);
  if (!o) return std::nullopt;
  return o->box;
}

bool NavWorld::IsObstacleEnabled(NavObstacleHandle obstacle) const {
  const Obstacle* o = Find(obstacle);
  return o && o->enabled;
}

// ---------------------------------------------------------------------------------------------
// Simulation

std::uint64_t NavWorld::PathSearchesStarted() const {
  return _searchesOfOldCrowds + (_crowd ? _crowd->PathSearchesStarted() : 0);
}

void NavWorld::Update(float deltaSeconds) {
  // Written as a negation so that NaN is refused along with zero and negative times.
  if (!(deltaSeconds > 0.0f) || !std::isfinite(deltaSeconds) || !EnsureCrowd()) return;

  for (Agent& a : _agents) {
    if (!a.alive || !a.enabled) continue;
    if (a.crowdIndex < 0) {
      TryPlace(a, false);
      continue;
    }
    // Braking: cap the speed so the agent can still stop at its stopping distance.
    dtCrowdAgent* ag = _crowd->EditableAgent(a.crowdIndex);
    const NavAgentSettings& s = a.settings;
    float cap = s.speed;
    if (a.destination && ag->targetState == DT_CROWDAGENT_TARGET_VALID) {
      const float rest = RemainingDistance(*ag) - s.stoppingDistance;
      if (rest <= 0.0f) {
        // Inside the stopping distance the agent is held still even without autoBraking.
        cap = 0.0f;
      } else if (s.autoBraking && std::isfinite(rest)) {
        // Speed from which the remaining distance is just enough to stop, from v * v = 2 * a * d.
        // With acceleration 10 and 3 units left, the root of 2 * 0.6 * 10 * 3 = 36 gives 6; a
        // slower agent keeps its own speed.
        cap = std::min(cap, std::sqrt(2.0f * kBrakingShare * s.acceleration * rest));
      }
    }
    ag->params.maxSpeed = cap;
  }

  // The caps must be in place before this step, and the loop below reads what it produced.
  _crowd->Update(deltaSeconds);

  for (Agent& a : _agents) {
    if (!a.alive || a.crowdIndex < 0) continue;
    const dtCrowdAgent* ag = _crowd->Agent(a.crowdIndex);
    // The agent lost its polygon during the step, so nearby ground is looked for instead of
    // copying its state.
    if (ag->state == DT_CROWDAGENT_STATE_INVALID) {
      Relocate(a);
      continue;
    }
    a.meshPosition = ToVec(ag->npos);
    a.velocity = ToVec(ag->vel);
    if (a.destination && ag->targetState == DT_CROWDAGENT_TARGET_FAILED) {
      // No path was found. The destination is dropped, and State reports no path from now on.
      a.requested.reset();
      a.destination.reset();
    }
    a.remaining = RemainingDistance(*ag);
    if (a.settings.updateRotation) {
      const float planar = a.velocity.x * a.velocity.x + a.velocity.z * a.velocity.z;
      // Below 0.01 units per second the direction is mostly noise, so a standing agent keeps its
      // yaw.
      if (planar > 1e-4f) {
        const float wanted = glm::degrees(std::atan2(a.velocity.x, a.velocity.z));
        const float step = a.settings.angularSpeed * deltaSeconds;
        // Turns the short way round, by one step at most. From 170 toward -170 the difference is
        // 20; with 120 degrees per second and 0.1 seconds the step is 12, and 182 wraps to -178.
        a.yaw = WrapDegrees(a.yaw + std::clamp(WrapDegrees(wanted - a.yaw), -step, step));
      }
    }
  }
}

}  // namespace burrow
