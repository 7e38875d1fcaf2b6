#pragma once
// The level's heads-up display as one view: it sets up the level, health, vault and drawer views
// with their view models, makes the cargo bar that floats over the hero, wires the quest-drawer
// and debug-cheats buttons, and plays the "cargo full" warning when loot no longer fits.

#include <string>

#include "engine/scene/ref.hpp"
#include "engine/tween/tween.hpp"
#include "engine/ui/ui_ref.hpp"
#include "game/canvas/billboard_controller.hpp"
#include "game/entities/base_view.hpp"
#include "game/hud/cargo_view.hpp"
#include "game/hud/health_view.hpp"
#include "game/hud/level_hud_view.hpp"
#include "game/hud/level_view_model.hpp"
#include "game/hud/resource_drawer_view.hpp"
#include "game/hud/vault_resources_view.hpp"
#include "game/quest_hud/quest_drawer_view.hpp"
#include "game/quest_hud/quest_toast_view.hpp"

namespace burrow {

class GameObject;

class LevelView final : public BaseView<LevelViewModel> {
 public:
  static constexpr float WARNING_FADE_IN_SECONDS = 0.16f;
  static constexpr float WARNING_HOLD_SECONDS = 0.5f;
  static constexpr float WARNING_FADE_OUT_SECONDS = 0.66f;

  // Scene values: the pieces' views and the HUD's own widgets.
  Ref<LevelHudView> levelHudView;
  Ref<HealthView> healthView;
  Ref<VaultResourcesView> vaultView;
  Ref<ResourceDrawerView> drawerView;
  Ref<QuestDrawerView> questDrawerView;  // opened and closed by the quest-drawer button
  Ref<QuestToastView> questToastView;
  UiRef questDrawerButton;  // a button
  UiRef questDrawerIcon;    // flips upside down while the drawer is open
  UiRef cheatButton;        // a button, shown only when cheats are allowed
  UiRef cargoFullWarning;   // a canvas group, faded in and out by the warning
  std::string cargoViewPrefab = "UI/CargoView";

  // The cargo bar once made (a frame after set-up), or null.
  CargoView* Cargo() const { return _cargoView.Get(); }
  BillboardController* CargoBillboard() const { return _cargoBillboard.Get(); }
  // The warning now running (inactive when none).
  Sequence CargoFullWarningTween() const { return _warning; }

  // Fades the "cargo full" warning in, holds it and fades it out; a running warning starts over.
  void PlayCargoFullWarning();

 protected:
  void OnSetup(LevelViewModel& viewModel) override;
  void OnDisableImpl() override;
  void OnDestroyImpl() override;

 private:
  void OnCargoViewReady(GameObject& object);
  void OnShowCargoChanged(bool show);
  void OnShowQuestDrawerChanged(bool open);

  LevelViewModel* _shown = nullptr;
  Ref<CargoView> _cargoView;
  Ref<BillboardController> _cargoBillboard;
  Sequence _warning;
  bool _cargoRequested = false;
};

}  // namespace burrow
