#pragma once
// A system the level controller calls once per physics step.
// The level collects these with Context::GetSystems and calls them in registration order.

namespace burrow {

class IFixedUpdateSystem {
 public:
  virtual ~IFixedUpdateSystem() = default;

  // time: physics-step time in seconds; deltaTime: the fixed step length in seconds.
  virtual void OnFixedUpdate(float time, float deltaTime) = 0;

 protected:
  IFixedUpdateSystem() = default;
  IFixedUpdateSystem(const IFixedUpdateSystem&) = default;
  IFixedUpdateSystem& operator=(const IFixedUpdateSystem&) = default;
};

}  // namespace burrow
