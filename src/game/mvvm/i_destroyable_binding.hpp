#pragma once
// A subscription record: destroying it ends the subscription it stands for. Destroying twice is
// harmless.

namespace burrow {

class IDestroyableBinding {
 public:
  virtual ~IDestroyableBinding() = default;

  virtual void Destroy() = 0;

 protected:
  IDestroyableBinding() = default;
  IDestroyableBinding(const IDestroyableBinding&) = default;
  IDestroyableBinding& operator=(const IDestroyableBinding&) = default;
};

}  // namespace burrow
