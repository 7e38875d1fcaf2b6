/*
 * Turns a run of the zone into ToggleOn, and leaving or the place's own done signal into
 * ToggleOff.
 */
#include "game/triggers/toggle_trigger.hpp"

namespace burrow {

void ToggleTrigger::OnTriggerStart() {
  Observe(ActiveModel().RunSignal(), Callback<void()>::Bind<&ToggleTrigger::OnRun>(this));
  Observe(GetParentObject()->InteractionDoneSignal(),
          Callback<void()>::Bind<&ToggleTrigger::OnInteractionDone>(this));
  // Following the mount is optional: without heroes, a player manager or a mount observable, the
  // zone just ignores mounting.
  IPlayerManager* player = Heroes() != nullptr ? Heroes()->PlayerManager() : nullptr;
  if (IObservable<bool>* mountChanges = player != nullptr ? player->MountChanges() : nullptr) {
    Observe(*mountChanges, Callback<void(const bool&)>::Bind<&ToggleTrigger::OnMountChanged>(this));
  }
}

void ToggleTrigger::OnRun() {
  if (ITogglableInteraction* interaction = GetParentObject()) interaction->ToggleOn();
}

void ToggleTrigger::Exit(Collider*) {
  if (ITogglableInteraction* interaction = GetParentObject()) interaction->ToggleOff();
}

// The visit is not ended here, so leaving later can call ToggleOff again; a place must accept the
// repeat.
void ToggleTrigger::OnInteractionDone() {
  if (ITogglableInteraction* interaction = GetParentObject()) interaction->ToggleOff();
}

// The worm carries the player away from the place: its window must not stay open behind him.
void ToggleTrigger::OnMountChanged(const bool& isMounted) {
  if (isMounted) ForceExit();
}

}  // namespace burrow
