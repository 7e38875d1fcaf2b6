#include "game/triggers/cta_trigger.hpp"

#include <memory>

#include "game/canvas/canvas_system.hpp"
#include "game/triggers/cta_trigger_view.hpp"

namespace burrow {
namespace {

void ReleaseButton(GameObject& view, void*) {
  if (auto* button = view.GetComponent<CtaTriggerView>()) button->DestroyViewModel();
}

}  // namespace

CtaTrigger::CtaTrigger() : _button(VIEW_ADDRESS, HudLayer::Front, &SetUpButton, &ReleaseButton) {}

void CtaTrigger::Inject(Injector& in) {
  BaseTrigger::Inject(in);
  in(_canvasSystem);
}

void CtaTrigger::OnTriggerStart() {
  Observe(ActiveModel().RunSignal(), Callback<void()>::Bind<&CtaTrigger::OnRun>(this));
}

bool CtaTrigger::CanInteract() {
  const IInteractable* place = GetParentObject();
  return place != nullptr && place->CanInteract();
}

void CtaTrigger::Exit(Collider*) {
  _button.Hide();
}

void CtaTrigger::OnRun() {
  if (GetParentObject() != nullptr) _button.Show(_canvasSystem, transform(), *this, this);
}

void CtaTrigger::SetUpButton(GameObject& view, void* trigger) {
  auto* self = static_cast<CtaTrigger*>(trigger);
  IInteractable* place = self->GetParentObject();
  auto* button = view.GetComponent<CtaTriggerView>();
  if (button == nullptr || place == nullptr) return;
  const Ref<CtaTrigger> alive(self);
  button->Setup(std::make_unique<CtaTriggerViewModel>(
      [alive] {
        if (CtaTrigger* zone = alive.Get()) zone->OnTapped();
      },
      place->ShowBadge()));
}

void CtaTrigger::OnTapped() {
  if (IInteractable* place = GetParentObject()) place->Interact();
  // The tap is still being handled by the button's binding: the view model (and the command
  // running now) stays until the view is set up again, so handing the view back here is safe.
  _button.Hide();
}

void CtaTrigger::OnDestroyImplementation() {
  _button.Hide();
  BaseTrigger::OnDestroyImplementation();
}

}  // namespace burrow
