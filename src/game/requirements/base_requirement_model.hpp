#pragma once
// The part every requirement shares: one observable flag, and the model notifying its observers
// whenever the flag changes.

#include "game/mvvm/observable_model.hpp"
#include "game/mvvm/observable_value.hpp"
#include "game/requirements/i_requirement_model.hpp"

namespace burrow {

class BaseRequirementModel : public ObservableModel<IRequirementModel>, public IRequirementModel {
 public:
  // The flag dies before the base's subscription list: undo the child subscription first.
  ~BaseRequirementModel() override { Destroy(); }

  IObservableValue<bool>& IsActive() override { return _isActive; }

 protected:
  explicit BaseRequirementModel(bool isActive) : _isActive(isActive) { RegisterChildObservable(_isActive); }

  void SetActive(bool active) { _isActive.Setup(active); }
  bool Active() const { return _isActive.Value(); }

 private:
  ObservableValue<bool> _isActive;
};

}  // namespace burrow
