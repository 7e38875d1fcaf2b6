#include "game/triggers/spend_trigger.hpp"

namespace burrow {

void SpendTrigger::OnTriggerStart() {
  Observe(ActiveModel().RunSignal(), Callback<void()>::Bind<&SpendTrigger::OnRun>(this));
  Observe(GetParentObject()->RequirementFilledSignal(),
          Callback<void()>::Bind<&SpendTrigger::OnRequirementFilled>(this));
}

void SpendTrigger::OnRun() {
  if (ISpendable* spendable = GetParentObject()) spendable->Spend();
}

void SpendTrigger::Exit(Collider*) {
  if (ISpendable* spendable = GetParentObject()) spendable->OnSpendStop();
}

// Paid in full: nothing is left to pay, so the visit ends here rather than when the player leaves.
void SpendTrigger::OnRequirementFilled() {
  ForceExit();
}

}  // namespace burrow
