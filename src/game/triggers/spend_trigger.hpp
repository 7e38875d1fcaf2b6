#pragma once
// A pay zone: while the player stands in it (and is not fighting) it pays one step of the price
// per run; leaving, or the price being filled, stops the paying.

#include "game/economy/i_spendable.hpp"
#include "game/triggers/base_trigger.hpp"

namespace burrow {

class SpendTrigger final : public BaseTrigger<ISpendable> {
 protected:
  std::string_view KindName() const override { return "SpendTrigger"; }
  std::string_view InterfaceName() const override { return "ISpendable"; }

  void OnTriggerStart() override;
  void Exit(Collider* collider) override;

 private:
  void OnRun();
  void OnRequirementFilled();
};

}  // namespace burrow
