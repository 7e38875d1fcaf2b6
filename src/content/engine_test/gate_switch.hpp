#pragma once
// A gate in a wall: closed, its NavMeshObstacle cuts the passage out of the navigation mesh, its box
// collider stands in the way and its mesh is drawn; open, all three are off and the ground is walkable
// again. The passage changes at once, so agents replan on their next path update. An opening may be
// timed: the gate shuts by itself after so many seconds of game time (a wait on the Scheduler).

#include "engine/scene/behaviour.hpp"
#include "engine/scheduler/scheduler.hpp"

namespace burrow {

class GateSwitch final : public Behaviour {
 public:
  // Scene value: how the gate starts.
  bool _closed = false;

  bool isClosed() const { return _closed; }
  // Opens; with a positive time it closes again after that many seconds of game time.
  void Open(float closeAfterSeconds = 0.0f);
  // Closes now (a timed opening is forgotten).
  void Close() { SetClosed(true); }
  void SetClosed(bool closed);

 protected:
  void Awake() override { Apply(); }
  void OnDestroy() override { CancelTimer(); }

 private:
  void Apply();
  void CancelTimer();

  ScheduleHandle _closeTimer;
};

}  // namespace burrow
