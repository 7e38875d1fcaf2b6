#pragma once
// One upgrade in the upgrade window: the level it would buy next (or its last level at the top),
// with icon, title, "Lvl. n/max", description and a buy button for that level's price. Follows
// the upgrade: every level change shows the new next level with a new button.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/economy/i_upgrade_model.hpp"
#include "game/economy_views/price_button_view_model.hpp"
#include "game/entities/base_view_model.hpp"
#include "game/frame/injector.hpp"
#include "game/mvvm/observable_value.hpp"

namespace burrow {

class ResourcesSystem;

class UpgradeCellViewModel final : public BaseGameViewModel<UpgradeCellViewModel> {
 public:
  static constexpr std::string_view LEVEL_FORMAT = "Lvl. {0}/{1}";

  // `model` must outlive the view model's subscription, which ends with Destroy().
  UpgradeCellViewModel(Context& context, IUpgradeModel& model);
  ~UpgradeCellViewModel() override;

  void Inject(Injector& in);

  const IUpgradeModel& Model() const { return _model; }
  IObservableValue<std::string>& IconAddress() { return _iconAddress; }
  IObservableValue<std::string>& UpgradeTitle() { return _upgradeTitle; }
  IObservableValue<std::string>& UpgradeLevel() { return _upgradeLevel; }
  IObservableValue<std::string>& UpgradeDescription() { return _upgradeDescription; }
  // The buy button of the shown level; null only when no resources system could be injected.
  IObservableValue<PriceButtonViewModel*>& UpgradeButtonViewModel() { return _upgradeButtonViewModel; }
  // The current level's sort order: the window's order of cells.
  int32_t SortOrder() const { return _sortOrder; }

 protected:
  void OnDestroyImplementation() override;

 private:
  void OnModelChanged(const IUpgradeModel& model);

  ResourcesSystem* _resourcesSystem = nullptr;
  IUpgradeModel& _model;
  ObservableValue<std::string> _iconAddress;
  ObservableValue<std::string> _upgradeTitle;
  ObservableValue<std::string> _upgradeLevel;
  ObservableValue<std::string> _upgradeDescription;
  ObservableValue<PriceButtonViewModel*> _upgradeButtonViewModel{nullptr};
  int32_t _sortOrder = 0;
  // Replaced buttons are destroyed (they stop following the vault) but kept until the cell goes:
  // the click that bought the level is still running inside the old button's command.
  std::vector<std::unique_ptr<PriceButtonViewModel>> _buttons;
};

}  // namespace burrow
