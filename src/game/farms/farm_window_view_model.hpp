#pragma once
// "FarmWindow": a farm's stock with its resource icon, a button collecting it into the vault, and
// the farm's upgrades (the cells of its upgrade filter, by sort order).

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/bindings/progress_bar_view_model.hpp"
#include "game/economy_views/upgrade_cell_view_model.hpp"
#include "game/entities/i_command.hpp"
#include "game/farms/farm_view_model.hpp"
#include "game/frame/injector.hpp"
#include "game/mvvm/observable_value.hpp"
#include "game/ui/base_window_view.hpp"

namespace burrow {

class FarmBuildingsSystem;
class IFarmModel;
class ResourcesSystem;
class UpgradesSystem;

class FarmWindowViewModel final : public BaseGameWindowViewModel<FarmWindowViewModel> {
 public:
  static constexpr std::string_view WINDOW_NAME = "FarmWindow";

  // `farm` outlives the window (its system keeps it for the level). No filter selects every upgrade
  // whose filter starts with "" (all of them), as an empty one does.
  FarmWindowViewModel(Context& context, IFarmModel& farm, std::string title,
                      std::optional<std::string> upgradeFilter);
  ~FarmWindowViewModel() override;

  void Inject(Injector& in);

  IObservableValue<std::string>& Title() { return _title; }
  // The resource's icon; empty when the resource has none.
  IObservableValue<std::string>& IconAddress() { return _iconAddress; }
  IObservableValue<std::string>& AmountText() { return _stock->AmountText(); }
  ProgressBarViewModel& Progress() { return _stock->Progress(); }
  // Null without the farm system (nothing to collect with).
  ICommand* CollectCommand() { return _collectCommand.get(); }
  // Owned by this view model until it is destroyed.
  IObservableValue<std::vector<UpgradeCellViewModel*>>& UpgradeViewModels() { return _upgradeViewModels; }

 protected:
  void OnDestroyImplementation() override;

 private:
  void BuildUpgradeCells(std::string_view filter);

  FarmBuildingsSystem* _farmBuildingsSystem = nullptr;
  ResourcesSystem* _resourcesSystem = nullptr;
  UpgradesSystem* _upgradesSystem = nullptr;
  ObservableValue<std::string> _title;
  ObservableValue<std::string> _iconAddress;
  std::unique_ptr<FarmViewModel> _stock;
  std::unique_ptr<ICommand> _collectCommand;
  std::vector<std::unique_ptr<UpgradeCellViewModel>> _cellModels;
  ObservableValue<std::vector<UpgradeCellViewModel*>> _upgradeViewModels;
};

}  // namespace burrow
