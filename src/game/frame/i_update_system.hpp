#pragma once
// A system the level controller calls once per rendered frame.
// The level collects these with Context::GetSystems and calls them in registration order.

namespace burrow {

class IUpdateSystem {
 public:
  virtual ~IUpdateSystem() = default;

  // time: seconds since the game started; timeDelta: seconds since the previous frame.
  virtual void OnUpdate(float time, float timeDelta) = 0;

 protected:
  IUpdateSystem() = default;
  IUpdateSystem(const IUpdateSystem&) = default;
  IUpdateSystem& operator=(const IUpdateSystem&) = default;
};

}  // namespace burrow
