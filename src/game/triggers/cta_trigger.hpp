#pragma once
// A zone that offers its place through a button (the healing spot): once the player has stood in
// it for the wait a call-to-action button pops in over the zone; a tap uses the place and takes the
// button away, and so does leaving.

#include "game/triggers/base_trigger.hpp"
#include "game/triggers/i_interactable.hpp"
#include "game/triggers/trigger_hud_presenter.hpp"

namespace burrow {

class CanvasSystem;

class CtaTrigger final : public BaseTrigger<IInteractable> {
 public:
  static constexpr const char* VIEW_ADDRESS = "UI/CtaButton";

  CtaTrigger();

  void Inject(Injector& in) override;
  // The button on screen; null while none is.
  GameObject* Button() const { return _button.View(); }

 protected:
  std::string_view KindName() const override { return "CtaTrigger"; }
  std::string_view InterfaceName() const override { return "IInteractable"; }

  void OnTriggerStart() override;
  bool CanInteract() override;
  void Exit(Collider* collider) override;
  void OnDestroyImplementation() override;

 private:
  void OnRun();
  void OnTapped();
  static void SetUpButton(GameObject& view, void* trigger);

  CanvasSystem* _canvasSystem = nullptr;
  TriggerHudPresenter _button;
};

}  // namespace burrow
