/*
 * Entering asks the presenter for a ring that reads this zone's model. The model's run signal then
 * uses the place and hides the ring, while leaving early or destruction hides it without using the
 * place.
 */
#include "game/triggers/interaction_trigger.hpp"

#include <memory>

#include "game/canvas/canvas_system.hpp"
#include "game/triggers/base_trigger_view.hpp"

namespace burrow {
namespace {

// The void pointer must have started out as an ITriggerModel*, because a cast back from void
// adjusts no address.
void SetUpRing(GameObject& view, void* model) {
  if (auto* ring = view.GetComponent<BaseTriggerView>())
    ring->Setup(std::make_unique<BaseTriggerViewModel>(*static_cast<ITriggerModel*>(model)));
}

void ReleaseRing(GameObject& view, void*) {
  if (auto* ring = view.GetComponent<BaseTriggerView>()) ring->DestroyViewModel();
}

}  // namespace

InteractionTrigger::InteractionTrigger() : _view(VIEW_ADDRESS, HudLayer::Rear, &SetUpRing, &ReleaseRing) {}

void InteractionTrigger::Inject(Injector& in) {
  BaseTrigger::Inject(in);
  in(_canvasSystem);
}

void InteractionTrigger::OnTriggerStart() {
  Observe(ActiveModel().RunSignal(), Callback<void()>::Bind<&InteractionTrigger::OnRun>(this));
}

bool InteractionTrigger::CanInteract() {
  const IInteractable* place = GetParentObject();
  return place != nullptr && place->CanInteract();
}

// With the flag off combat is never asked about; with it on, a tick is allowed only out of combat.
bool InteractionTrigger::CanTick() {
  return !_checkIfCanTick || !PlayerInCombat();
}

void InteractionTrigger::Enter(Collider*) {
  ShowView();
}

void InteractionTrigger::Exit(Collider*) {
  _view.Hide();
}

void InteractionTrigger::OnRun() {
  if (IInteractable* place = GetParentObject()) place->Interact();
  _view.Hide();
}

void InteractionTrigger::ShowView() {
  _view.Show(_canvasSystem, transform(), *this, Model());
}

void InteractionTrigger::OnDestroyImplementation() {
  _view.Hide();
  BaseTrigger::OnDestroyImplementation();
}

}  // namespace burrow
