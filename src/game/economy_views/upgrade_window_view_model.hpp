#pragma once
// The upgrade window of one building: its title, one cell per upgrade of the building's group
// (ordered by the upgrades' sort order), and the vault amounts of every resource those upgrades
// can cost.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/economy_views/resource_view_model.hpp"
#include "game/economy_views/upgrade_cell_view_model.hpp"
#include "game/entities/base_view_model.hpp"
#include "game/frame/injector.hpp"
#include "game/mvvm/observable_value.hpp"

namespace burrow {

class ResourcesSystem;
class UpgradesSystem;

class UpgradeWindowViewModel final : public BaseGameViewModel<UpgradeWindowViewModel> {
 public:
  static constexpr std::string_view WINDOW_NAME = "UpgradeWindow";

  // The group is every upgrade whose current filter starts with `filter` (nothing: every upgrade).
  UpgradeWindowViewModel(Context& context, std::string title, std::optional<std::string> filter);
  ~UpgradeWindowViewModel() override;

  void Inject(Injector& in);

  IObservableValue<std::string>& Title() { return _title; }
  // Owned by the window's view model until it is destroyed.
  IObservableValue<std::vector<UpgradeCellViewModel*>>& Cells() { return _cells; }
  IObservableValue<std::vector<ResourceViewModel*>>& Resources() { return _resources; }

 protected:
  void OnDestroyImplementation() override;

 private:
  void BuildCells(std::string_view filter);
  void BuildResources();

  UpgradesSystem* _upgradesSystem = nullptr;
  ResourcesSystem* _resourcesSystem = nullptr;
  ObservableValue<std::string> _title;
  std::vector<std::unique_ptr<UpgradeCellViewModel>> _cellModels;
  std::vector<std::unique_ptr<ResourceViewModel>> _resourceModels;
  ObservableValue<std::vector<UpgradeCellViewModel*>> _cells;
  ObservableValue<std::vector<ResourceViewModel*>> _resources;
};

}  // namespace burrow
