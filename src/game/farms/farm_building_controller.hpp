#pragma once
// The scene object of one farm building: its stock bar and the item-lock marker over it, its
// interaction zone (switched on only while the farm works), and the call-to-action button that
// opens the farm window while the player stands in the zone. When the farm starts working the camera
// flies to it and it switches on while in view.

#include <string>

#include "engine/scene/ref.hpp"
#include "game/entities/base_game_entity_controller.hpp"
#include "game/gates/world_hud_view.hpp"
#include "game/mvvm/observable_value.hpp"
#include "game/mvvm/signal.hpp"
#include "game/triggers/i_togglable_interaction.hpp"

namespace burrow {

class Animator;
class CanvasSystem;
class FarmBuildingsSystem;
class FarmModel;
class HeroesSystem;
class IdComponent;
class NavigationSystem;
class UpgradesSystem;
class WindowsSystem;

class FarmBuildingController final : public BaseGameEntityController, public ITogglableInteraction {
 public:
  // Scene data. The id component names the farm's row; without one, the one on this object, else
  // the object's name.
  Ref<IdComponent> _idComponent;
  std::string _farmViewPrefab;
  // Optional: told "IsActive".
  Ref<Animator> _animator;
  std::string _itemLockViewPrefab;
  // The object holding the interaction zone.
  Ref<GameObject> _triggerObject;
  std::string _ctaViewPrefab;
  // The farm window's title.
  std::string _buildingName;
  // Selects the farm's upgrades (by prefix).
  std::string _upgradeFilter;

  void Inject(Injector& in) override;

  std::string Id() const;
  // Null until started, and for a farm without a row.
  FarmModel* Model() const { return _model; }
  bool IsApplied() const { return _applied; }
  const WorldHudView& FarmHudView() const { return _farmView; }
  const WorldHudView& CtaView() const { return _ctaView; }

  void ToggleOn() override;
  void ToggleOff() override;
  IObservable<>& InteractionDoneSignal() override { return _interactionDoneSignal; }

  // Presents the farm window (what the call-to-action button does).
  void PresentWindow();

 protected:
  void OnStart() override;
  void OnDestroyImplementation() override;

 private:
  void OnActiveChanged(const bool& active);
  void ApplyActivity(bool active);

  FarmBuildingsSystem* _farmBuildingsSystem = nullptr;
  WindowsSystem* _windowsSystem = nullptr;
  CanvasSystem* _canvasSystem = nullptr;
  HeroesSystem* _heroesSystem = nullptr;
  UpgradesSystem* _upgradesSystem = nullptr;
  NavigationSystem* _navigationSystem = nullptr;
  FarmModel* _model = nullptr;
  bool _applied = false;
  Signal<void> _interactionDoneSignal;
  // The badge of a filter the upgrades system has none for: never lit.
  ObservableValue<bool> _noBadge{false};
  WorldHudView _farmView;
  WorldHudView _itemLockView;
  WorldHudView _ctaView;
};

}  // namespace burrow
