#include "engine/navigation/path_planner.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include <DetourCommon.h>

#include "engine/navigation/crowd.hpp"

namespace burrow {
namespace {

// A whole search, as a deadline asks for: the node pool bounds it.
constexpr int kWholeSearch = std::numeric_limits<int>::max();
// How close the stretched end of a fresh path must come to a target asked for meanwhile.
constexpr float kStretchTolerance = 1e-3f;

}  // namespace

void PathPlanner::QueryDeleter::operator()(dtNavMeshQuery* q) const {
  dtFreeNavMeshQuery(q);
}

PathPlanner::PathPlanner() = default;
PathPlanner::~PathPlanner() = default;

bool PathPlanner::Init(const dtNavMesh* mesh, int agentCapacity, int maxNodes) {
  _query.reset(dtAllocNavMeshQuery());
  if (!_query || dtStatusFailed(_query->init(mesh, maxNodes))) {
    _query.reset();
    return false;
  }
  _queue.clear();
  _head = 0;
  _tickets.assign(static_cast<size_t>(agentCapacity), 0u);
  _waiting = 0;
  _clock = 0.0;
  _searchesStarted = 0;
  _searching = -1;
  _path.resize(Crowd::kMaxPath);
  return true;
}

void PathPlanner::Enqueue(int index) {
  if (index < 0 || static_cast<size_t>(index) >= _tickets.size() || _tickets[index] != 0) return;
  if (_nextTicket == 0) _nextTicket = 1;
  _tickets[index] = _nextTicket++;
  _queue.push_back(Entry{index, _tickets[index], _clock + kMaxWaitSeconds});
  ++_waiting;
}

void PathPlanner::Cancel(int index) {
  if (index < 0 || static_cast<size_t>(index) >= _tickets.size()) return;
  if (_tickets[index] != 0) --_waiting;
  _tickets[index] = 0;  // its queue entry is skipped when reached
  if (_searching == index) _searching = -1;
}

bool PathPlanner::StartNext(const std::vector<dtCrowdAgent*>& agents, const dtQueryFilter* filters) {
  while (_head < _queue.size()) {
    const Entry entry = _queue[_head++];
    if (_tickets[entry.index] != entry.ticket) continue;  // cancelled, or queued again later
    _tickets[entry.index] = 0;
    --_waiting;
    dtCrowdAgent& ag = *agents[entry.index];
    if (!ag.active || ag.targetState != DT_CROWDAGENT_TARGET_REQUESTING) continue;
    const dtPolyRef start = ag.corridor.getFirstPoly();
    const dtQueryFilter* filter = &filters[ag.params.queryFilterType];
    if (start == 0 || ag.targetRef == 0 ||
        dtStatusFailed(_query->initSlicedFindPath(start, ag.targetRef, ag.npos, ag.targetPos, filter))) {
      ag.targetState = DT_CROWDAGENT_TARGET_FAILED;
      continue;
    }
    _searching = entry.index;
    _searchDeadline = entry.deadline;
    ++_searchesStarted;
    _endRef = ag.targetRef;
    dtVcopy(_endPos, ag.targetPos);
    ag.targetState = DT_CROWDAGENT_TARGET_WAITING_FOR_PATH;
    return true;
  }
  // Everything waiting was taken: drop the spent entries.
  _queue.clear();
  _head = 0;
  return false;
}

bool PathPlanner::HeadIsDue() {
  while (_head < _queue.size() && _tickets[_queue[_head].index] != _queue[_head].ticket) ++_head;
  return _head < _queue.size() && _queue[_head].deadline <= _clock;
}

int PathPlanner::Quota(float deltaSeconds) const {
  if (_waiting == 0 || _queue.empty() || !(deltaSeconds > 0.0f)) return 0;
  // Serving the last one in line by its deadline serves everyone before it by theirs.
  const double framesLeft = std::max(1.0, std::floor((_queue.back().deadline - _clock) / deltaSeconds));
  return static_cast<int>(std::ceil(static_cast<double>(_waiting) / framesLeft));
}

bool PathPlanner::Advance(const std::vector<dtCrowdAgent*>& agents, const dtQueryFilter* filters, int steps,
                          int& used) {
  used = 0;
  const dtStatus status = _query->updateSlicedFindPath(steps, &used);
  used = std::max(used, 1);
  if (dtStatusInProgress(status)) return false;  // out of steps: goes on next frame
  const int index = _searching;
  _searching = -1;
  Finish(index, *agents[index], filters);
  return true;
}

void PathPlanner::Update(const std::vector<dtCrowdAgent*>& agents, const dtQueryFilter* filters, int steps,
                         float deltaSeconds) {
  if (!_query) return;
  if (deltaSeconds > 0.0f) _clock += deltaSeconds;
  const int quota = Quota(deltaSeconds);
  int started = 0;
  bool first = true;
  for (;;) {
    const bool onBudget = steps > 0 || first;
    if (_searching < 0) {
      if (!onBudget && started >= quota && !HeadIsDue()) return;
      if (!StartNext(agents, filters)) return;
      ++started;
    } else if (!onBudget && started >= quota && _searchDeadline > _clock) {
      return;
    }
    first = false;
    int used = 0;
    Advance(agents, filters, onBudget ? std::max(steps, 1) : kWholeSearch, used);
    if (onBudget) steps -= used;
  }
}

void PathPlanner::Finish(int index, dtCrowdAgent& ag, const dtQueryFilter* filters) {
  int count = 0;
  const dtStatus status =
      _query->finalizeSlicedFindPath(_path.data(), &count, static_cast<int>(_path.size()));
  // Asked again while this search ran: the new request stays queued; the path found is still the
  // best thing to walk meanwhile.
  const bool current = ag.targetState == DT_CROWDAGENT_TARGET_WAITING_FOR_PATH;
  const bool found = dtStatusSucceed(status) && count > 0;
  // The search started where the agent stood; only a push during a search spanning frames moves
  // it off that polygon, and then the path no longer starts under it.
  if (found && _path[0] != ag.corridor.getFirstPoly()) {
    if (current) {
      ag.targetState = DT_CROWDAGENT_TARGET_REQUESTING;
      Enqueue(index);
    }
    return;
  }
  float target[3];
  dtVcopy(target, _endPos);
  bool partial = dtStatusDetail(status, DT_PARTIAL_RESULT);
  bool valid = found;
  if (valid && _path[count - 1] != _endRef) {
    // The target cannot be reached: walk as close as the path gets.
    partial = true;
    valid = dtStatusSucceed(_query->closestPointOnPoly(_path[count - 1], _endPos, target, nullptr));
  }
  if (valid) {
    ag.corridor.setCorridor(target, _path.data(), count);
    ag.boundary.reset();
  }
  if (!current && !(valid && !partial && Stretch(index, ag, filters))) return;
  ag.targetState = valid ? DT_CROWDAGENT_TARGET_VALID : DT_CROWDAGENT_TARGET_FAILED;
  ag.partial = valid && partial;
  ag.targetReplan = false;
  ag.targetReplanTime = 0.0f;
}

// A chaser asks again every step, so its request is usually renewed while its search runs: when
// the fresh path's end slides along the surface onto the new target, that path serves the new
// request too, instead of a second search at the back of the queue.
bool PathPlanner::Stretch(int index, dtCrowdAgent& ag, const dtQueryFilter* filters) {
  if (ag.targetState != DT_CROWDAGENT_TARGET_REQUESTING || _tickets[index] == 0) return false;
  if (!ag.corridor.moveTargetPosition(ag.targetPos, _query.get(), &filters[ag.params.queryFilterType]))
    return false;
  if (dtVdist(ag.corridor.getTarget(), ag.targetPos) > kStretchTolerance) return false;
  Cancel(index);
  ag.targetRef = ag.corridor.getLastPoly();
  return true;
}

}  // namespace burrow
