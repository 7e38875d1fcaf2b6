#pragma once
// Searches the crowd agents' paths, one search at a time on a query of its own, first come first
// served, within a budget of search steps per frame: a burst of requests (a wave spawning, a
// gate closing on a crowd) spreads over frames instead of stalling one, and a long search
// simply continues next frame. An agent keeps walking its old path meanwhile.
// The budget alone would starve a big crowd (ten thousand chasers ask faster than a fixed budget
// serves), so every request also carries a deadline, kMaxWaitSeconds after it was made: each frame
// starts at least as many searches as it takes to serve the last one waiting by its deadline,
// spread evenly over the frames left, and anything already due is served at once.

#include <cstdint>
#include <memory>
#include <vector>

#include <DetourCrowd.h>
#include <DetourNavMeshQuery.h>

namespace burrow {

class PathPlanner {
 public:
  // The longest a request waits for its search to start, at any crowd size.
  static constexpr float kMaxWaitSeconds = 0.5f;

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

  // One frame of deltaSeconds: runs searches for `steps` search steps (at least one search
  // advances), and beyond that as many whole searches as the deadlines ask for. A finished search
  // sets the agent's corridor and, unless the agent asked again meanwhile for a target the new
  // path cannot simply be stretched to, its target state: valid (partial when the target cannot be
  // reached or the search ran out of nodes) or failed.
  void Update(const std::vector<dtCrowdAgent*>& agents, const dtQueryFilter* filters, int steps,
              float deltaSeconds);

  // Searches started since Init (tests and benchmarks watch the planner's work with it).
  std::uint64_t SearchesStarted() const { return _searchesStarted; }
  int Waiting() const { return _waiting; }

 private:
  struct QueryDeleter {
    void operator()(dtNavMeshQuery* q) const;
  };
  struct Entry {
    int index;
    std::uint32_t ticket;
    double deadline;  // planner clock, seconds
  };

  bool StartNext(const std::vector<dtCrowdAgent*>& agents, const dtQueryFilter* filters);
  // Runs the search under way for up to `steps` steps (no limit when negative); true when it ended.
  bool Advance(const std::vector<dtCrowdAgent*>& agents, const dtQueryFilter* filters, int steps, int& used);
  // Searches this frame must start beyond the step budget to meet the deadlines.
  int Quota(float deltaSeconds) const;
  bool HeadIsDue();
  void Finish(int index, dtCrowdAgent& ag, const dtQueryFilter* filters);
  bool Stretch(int index, dtCrowdAgent& ag, const dtQueryFilter* filters);

  std::unique_ptr<dtNavMeshQuery, QueryDeleter> _query;
  std::vector<Entry> _queue;
  size_t _head = 0;
  std::vector<std::uint32_t> _tickets;  // by agent: its waiting entry's ticket, 0 when not waiting
  std::uint32_t _nextTicket = 1;
  int _waiting = 0;     // live entries in the queue
  double _clock = 0.0;  // seconds of planner updates
  std::uint64_t _searchesStarted = 0;
  // The search under way: for whom, towards what.
  int _searching = -1;
  double _searchDeadline = 0.0;
  dtPolyRef _endRef = 0;
  float _endPos[3] = {0.0f, 0.0f, 0.0f};
  std::vector<dtPolyRef> _path;
};

}  // namespace burrow
