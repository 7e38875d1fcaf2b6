#pragma once
// Searches the crowd agents' paths, one search at a time on a query of its own, first come first
// served, within a budget of search steps per frame: a burst of requests (a wave spawning, a
// gate closing on a crowd) spreads over a few frames instead of stalling one, and a long search
// simply continues next frame. An agent keeps walking its old path meanwhile.

#include <cstdint>
#include <memory>
#include <vector>

#include <DetourCrowd.h>
#include <DetourNavMeshQuery.h>

namespace burrow {

class PathPlanner {
 public:
  PathPlanner();
  ~PathPlanner();
  PathPlanner(const PathPlanner&) = delete;
  PathPlanner& operator=(const PathPlanner&) = delete;

  // maxNodes bounds one search's memory; a search that runs out gives the best partial path.
  bool Init(const dtNavMesh* mesh, int agentCapacity, int maxNodes);

  // Queues the agent for a search towards its targetRef / targetPos; an agent already waiting
  // keeps its place. The search reads the agent when it starts.
  void Enqueue(int index);
  // Forgets the agent's request (and the result of a search running for it).
  void Cancel(int index);

  // Runs searches for at most `steps` search steps (at least one search advances). A finished
  // search sets the agent's corridor and, unless the agent asked again meanwhile, its target
  // state: valid (partial when the target cannot be reached or the search ran out of nodes) or
  // failed.
  void Update(const std::vector<dtCrowdAgent*>& agents, const dtQueryFilter* filters, int steps);

 private:
  struct QueryDeleter {
    void operator()(dtNavMeshQuery* q) const;
  };
  struct Entry {
    int index;
    std::uint32_t ticket;
  };

  bool StartNext(const std::vector<dtCrowdAgent*>& agents, const dtQueryFilter* filters);
  void Finish(int index, dtCrowdAgent& ag);

  std::unique_ptr<dtNavMeshQuery, QueryDeleter> _query;
  std::vector<Entry> _queue;
  size_t _head = 0;
  std::vector<std::uint32_t> _tickets;  // by agent: its waiting entry's ticket, 0 when not waiting
  std::uint32_t _nextTicket = 1;
  // The search under way: for whom, towards what.
  int _searching = -1;
  dtPolyRef _endRef = 0;
  float _endPos[3] = {0.0f, 0.0f, 0.0f};
  std::vector<dtPolyRef> _path;
};

}  // namespace burrow
