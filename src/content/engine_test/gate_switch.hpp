#pragma once
// A gate in a wall: closed, its NavMeshObstacle cuts the passage out of the navigation mesh, its box
// collider stands in the way and its mesh is drawn; open, all three are off and the ground is walkable
// again. The passage changes at once, so agents replan on their next path update.

#include "engine/scene/behaviour.hpp"

namespace burrow {

class GateSwitch final : public Behaviour {
 public:
  // Scene value: how the gate starts.
  bool _closed = false;

  bool isClosed() const { return _closed; }
  void Open() { SetClosed(false); }
  void Close() { SetClosed(true); }
  void SetClosed(bool closed);

 protected:
  void Awake() override { Apply(); }

 private:
  void Apply();
};

}  // namespace burrow
