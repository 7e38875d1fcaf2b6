#pragma once
// A view's binding: enabled, it follows its observable and shows the current value; disabled, it
// stops following; destroyed, it lets go for good.

#include "game/mvvm/i_destroyable_binding.hpp"

namespace burrow {

class ILifecycleBinding : public IDestroyableBinding {
 public:
  virtual void Enable() = 0;
  virtual void Disable() = 0;
};

}  // namespace burrow
