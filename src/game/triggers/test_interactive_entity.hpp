#pragma once
// A stand-in place for test levels: walking into its interaction zone logs "Interact!" once the
// wait has run out. Always usable, never badged.

#include "engine/scene/behaviour.hpp"
#include "game/mvvm/observable_value.hpp"
#include "game/triggers/i_interactable.hpp"

namespace burrow {

class TestInteractiveEntity final : public Behaviour, public IInteractable {
 public:
  IObservableValue<bool>& ShowBadge() override { return _showBadge; }
  void Interact() override;
  bool CanInteract() const override { return true; }

 private:
  ObservableValue<bool> _showBadge{false};
};

}  // namespace burrow
