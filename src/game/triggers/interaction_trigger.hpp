#pragma once
// A zone that uses its place once the player has stood in it for the wait (the vault's collect
// point, a hero drop): a ring over the zone fills down the wait, then the place is used and the
// ring goes. A place that cannot be used when the player walks in is left alone for that visit.

#include "game/triggers/base_trigger.hpp"
#include "game/triggers/i_interactable.hpp"
#include "game/triggers/trigger_hud_presenter.hpp"

namespace burrow {

class CanvasSystem;

class InteractionTrigger final : public BaseTrigger<IInteractable> {
 public:
  static constexpr const char* VIEW_ADDRESS = "UI/TriggerView";

  // Scene data: whether the wait stands still while the player fights.
  bool _checkIfCanTick = true;

  InteractionTrigger();

  void Inject(Injector& in) override;
  // The ring on screen; null while none is.
  GameObject* TriggerView() const { return _view.View(); }

 protected:
  std::string_view KindName() const override { return "InteractionTrigger"; }
  std::string_view InterfaceName() const override { return "IInteractable"; }

  void OnTriggerStart() override;
  bool CanInteract() override;
  bool CanTick() override;
  void Enter(Collider* collider) override;
  void Exit(Collider* collider) override;
  void OnDestroyImplementation() override;

 private:
  void OnRun();
  void ShowView();

  CanvasSystem* _canvasSystem = nullptr;
  TriggerHudPresenter _view;
};

}  // namespace burrow
