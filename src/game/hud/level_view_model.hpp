#pragma once
// Everything the level's heads-up display shows, built once from the running context after every
// system has connected: the player's level, the vault counters, the cargo bar, the hearts, the
// resource drawer, whether the quest drawer is open and whether the debug-cheats button shows.
// Pieces whose systems the level lacks (a tool level without a hero) stay null and their views
// show nothing.

#include <memory>

#include "game/entities/base_view_model.hpp"
#include "game/entities/i_command.hpp"
#include "game/hud/cargo_resources_view_model.hpp"
#include "game/hud/health_view_model.hpp"
#include "game/hud/level_hud_view_model.hpp"
#include "game/hud/resource_drawer_view_model.hpp"
#include "game/hud/vault_resources_view_model.hpp"
#include "game/mvvm/i_signal.hpp"
#include "game/mvvm/observable_value.hpp"
#include "game/quest_hud/quest_drawer_view_model.hpp"
#include "game/quest_hud/quest_toasts_view_model.hpp"

namespace burrow {

class Transform;
class UiNode;

class LevelViewModel final : public BaseGameViewModel<LevelViewModel> {
 public:
  explicit LevelViewModel(Context& context);
  ~LevelViewModel() override;

  LevelHudViewModel* PlayerLevelViewModel() const { return _playerLevel.get(); }
  burrow::VaultResourcesViewModel* VaultResourcesViewModel() const { return _vault.get(); }
  burrow::CargoResourcesViewModel* CargoResourcesViewModel() const { return _cargo.get(); }
  burrow::HealthViewModel* HealthViewModel() const { return _health.get(); }
  burrow::ResourceDrawerViewModel* ResourceDrawerViewModel() const { return _drawer.get(); }

  // The quest drawer's rows and the progress toast; null in a level without quests.
  burrow::QuestDrawerViewModel* QuestDrawerViewModel() const { return _questDrawer.get(); }
  burrow::QuestToastsViewModel* QuestToastsViewModel() const { return _questToasts.get(); }
  IObservableValue<bool>& ShowQuestDrawer() { return _showQuestDrawer; }
  void ToggleQuestDrawer() { _showQuestDrawer.Setup(!_showQuestDrawer.Value()); }

  // Whether the debug-cheats button shows, and what it does: presents the cheats window.
  bool ShowShop() const { return _showShop; }
  ICommand& ShowShopCommand() { return *_showShopCommand; }

  // The canvas's rear HUD layer and the hero's transform; null while the level has none.
  UiNode* HUDRearLayer() const;
  Transform* HeroTransform() const;
  // Fires when the hero walks over loot that no longer fits; null until the level has loot.
  ISignal<void>* LootCollectFailedSignal() const { return _lootCollectFailed; }
  void SetLootCollectFailedSignal(ISignal<void>* signal) { _lootCollectFailed = signal; }

 protected:
  void OnDestroyImplementation() override;

 private:
  std::unique_ptr<LevelHudViewModel> _playerLevel;
  std::unique_ptr<burrow::VaultResourcesViewModel> _vault;
  std::unique_ptr<burrow::CargoResourcesViewModel> _cargo;
  std::unique_ptr<burrow::HealthViewModel> _health;
  std::unique_ptr<burrow::ResourceDrawerViewModel> _drawer;
  std::unique_ptr<burrow::QuestDrawerViewModel> _questDrawer;
  std::unique_ptr<burrow::QuestToastsViewModel> _questToasts;
  ObservableValue<bool> _showQuestDrawer{false};
  bool _showShop = false;
  std::unique_ptr<ICommand> _showShopCommand;
  ISignal<void>* _lootCollectFailed = nullptr;
};

}  // namespace burrow
