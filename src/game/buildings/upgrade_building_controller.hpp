#pragma once
// An upgrade building of the home base (the Forge, the Den, the Harpoon Works): a notification over
// it lit while its group can buy something, and, while the hero stands in its zone, a button that
// opens the "UpgradeWindow" of its group. Closing the window ends the interaction, so the zone lets
// the button go too.
//
// A template address that is empty or names no prefab leaves that piece out (with a warning naming
// the building or the address); the rest of the building works on.

#include <cstdint>
#include <string>

#include "engine/scene/game_object.hpp"
#include "engine/scene/ref.hpp"
#include "engine/scene/transform.hpp"
#include "game/canvas/hud_layer.hpp"
#include "game/entities/base_game_entity_controller.hpp"
#include "game/mvvm/observable_value.hpp"
#include "game/mvvm/signal.hpp"
#include "game/triggers/i_togglable_interaction.hpp"

namespace burrow {

class CanvasSystem;
class UpgradesSystem;
class WindowsSystem;
class UpgradeWindowView;

class UpgradeBuildingController final : public BaseGameEntityController, public ITogglableInteraction {
 public:
  // Scene values. Anchors default to the building itself.
  std::string _buildingName;
  std::string _upgradeFilter;
  std::string _ctaViewTemplate;
  Ref<Transform> _ctaAnchor;
  std::string _billboardTemplate;
  Ref<Transform> _billboardAnchor;

  void Inject(Injector& in) override;

  void ToggleOn() override;
  void ToggleOff() override;
  IObservable<>& InteractionDoneSignal() override { return _interactionDoneSignal; }

  // Opens the building's window; null when the windows refused (it is open already, or not listed).
  UpgradeWindowView* PresentWindow();

  // The pieces shown now (null while not made, or not wanted).
  GameObject* Billboard() const { return _billboard.view.Get(); }
  GameObject* Cta() const { return _cta.view.Get(); }

 protected:
  void OnStart() override;
  void OnDestroyImplementation() override;
  void OnApplicationQuit() override;

 private:
  // A HUD view this building asked the canvas for: wanted until handed back; a view that arrives
  // for an older request goes straight back.
  struct HudPiece {
    bool wanted = false;
    uint32_t request = 0;
    Ref<GameObject> view;
  };

  void Show(HudPiece& piece, const std::string& address, HudLayer layer);
  void OnViewReady(HudPiece& piece, uint32_t request, HudLayer layer, GameObject& view);
  void Release(HudPiece& piece, const std::string& address, HudLayer layer);
  Transform& AnchorOf(const HudPiece& piece);
  void OnWindowClosed();

  UpgradesSystem* _upgradesSystem = nullptr;
  CanvasSystem* _canvasSystem = nullptr;
  WindowsSystem* _windowsSystem = nullptr;
  HudPiece _billboard;
  HudPiece _cta;
  uint32_t _requests = 0;
  Signal<> _interactionDoneSignal;
  // What the button's badge follows when the building's group has no badge.
  ObservableValue<bool> _noBadge{false};
};

}  // namespace burrow
