#pragma once
// A zone that opens something while the player stands in it (a building's window, a farm's, a
// quest giver's offer): it toggles its place on after the wait and off when the player leaves,
// mounts the worm, or the place finishes by itself.

#include "game/triggers/base_trigger.hpp"
#include "game/triggers/i_togglable_interaction.hpp"

namespace burrow {

class ToggleTrigger final : public BaseTrigger<ITogglableInteraction> {
 protected:
  std::string_view KindName() const override { return "ToggleTrigger"; }
  std::string_view InterfaceName() const override { return "ITogglableInteraction"; }

  void OnTriggerStart() override;
  void Exit(Collider* collider) override;

 private:
  void OnRun();
  void OnInteractionDone();
  void OnMountChanged(const bool& isMounted);
};

}  // namespace burrow
