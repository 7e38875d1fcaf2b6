#include "engine/navigation/path_planner.hpp"

#include <algorithm>

#include <DetourCommon.h>

#include "engine/navigation/crowd.hpp"

namespace burrow {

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
  _searching = -1;
  _path.resize(Crowd::kMaxPath);
  return true;
}

void PathPlanner::Enqueue(int index) {
  if (index < 0 || static_cast<size_t>(index) >= _tickets.size() || _tickets[index] != 0) return;
  if (_nextTicket == 0) _nextTicket = 1;
  _tickets[index] = _nextTicket++;
  _queue.push_back(Entry{index, _tickets[index]});
}

void PathPlanner::Cancel(int index) {
  if (index < 0 || static_cast<size_t>(index) >= _tickets.size()) return;
  _tickets[index] = 0;  // its queue entry is skipped when reached
  if (_searching == index) _searching = -1;
}

bool PathPlanner::StartNext(const std::vector<dtCrowdAgent*>& agents, const dtQueryFilter* filters) {
  while (_head < _queue.size()) {
    const Entry entry = _queue[_head++];
    if (_tickets[entry.index] != entry.ticket) continue;  // cancelled, or queued again later
    _tickets[entry.index] = 0;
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

void PathPlanner::Update(const std::vector<dtCrowdAgent*>& agents, const dtQueryFilter* filters, int steps) {
  if (!_query) return;
  bool first = true;
  while (steps > 0 || first) {
    if (_searching < 0 && !StartNext(agents, filters)) return;
    first = false;
    int done = 0;
    const dtStatus status = _query->updateSlicedFindPath(std::max(steps, 1), &done);
    steps -= std::max(done, 1);
    if (dtStatusInProgress(status)) continue;  // out of steps: goes on next frame
    if (_searching >= 0) Finish(_searching, *agents[_searching]);
    _searching = -1;
  }
}

void PathPlanner::Finish(int index, dtCrowdAgent& ag) {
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
  if (!current) return;
  ag.targetState = valid ? DT_CROWDAGENT_TARGET_VALID : DT_CROWDAGENT_TARGET_FAILED;
  ag.partial = valid && partial;
  ag.targetReplan = false;
  ag.targetReplanTime = 0.0f;
}

}  // namespace burrow
