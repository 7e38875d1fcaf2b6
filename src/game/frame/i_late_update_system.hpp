#pragma once
// A system the level controller calls once per rendered frame, after all per-frame work of the scene
// (cameras, bodies and markers that follow what moved this frame).
// The level collects these with Context::GetSystems and calls them in registration order.

namespace burrow {

class ILateUpdateSystem {
 public:
  virtual ~ILateUpdateSystem() = default;

  // time: seconds since the game started; deltaTime: seconds since the previous frame.
  virtual void OnLateUpdate(float time, float deltaTime) = 0;

 protected:
  ILateUpdateSystem() = default;
  ILateUpdateSystem(const ILateUpdateSystem&) = default;
  ILateUpdateSystem& operator=(const ILateUpdateSystem&) = default;
};

}  // namespace burrow
