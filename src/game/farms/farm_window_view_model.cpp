/*
 * Assembles what the farm window shows: an inner FarmViewModel for the stock, the resource's icon,
 * the collect command and the sorted upgrade cells. The constructor does all of this once, after
 * injection, and a missing system only leaves its own part empty. Later stock changes arrive
 * through the inner view model.
 */
#include "game/farms/farm_window_view_model.hpp"

#include <algorithm>

#include "game/economy/resources_system.hpp"
#include "game/economy/upgrades_system.hpp"
#include "game/farms/farm_buildings_system.hpp"
#include "game/farms/farm_collect_command.hpp"
#include "game/farms/i_farm_model.hpp"

namespace burrow {

FarmWindowViewModel::FarmWindowViewModel(Context& context, IFarmModel& farm, std::string title,
                                         std::optional<std::string> upgradeFilter)
    : BaseGameWindowViewModel(context),
      _title(std::move(title)),
      _stock(std::make_unique<FarmViewModel>(farm)) {
  // The system pointers are null until this call, so it has to come before the checks below.
  InjectFields(*this);
  if (_resourcesSystem != nullptr)
    _iconAddress.Setup(
        _resourcesSystem->GetIconAddress(farm.Config().ResourceType()).value_or(std::string()));
  if (_farmBuildingsSystem != nullptr)
    _collectCommand = std::make_unique<FarmCollectCommand>(*_farmBuildingsSystem, farm);
  BuildUpgradeCells(upgradeFilter.value_or(std::string()));
}

FarmWindowViewModel::~FarmWindowViewModel() = default;

void FarmWindowViewModel::Inject(Injector& in) {
  in(_farmBuildingsSystem);
  in(_resourcesSystem);
  in(_upgradesSystem);
}

void FarmWindowViewModel::BuildUpgradeCells(std::string_view filter) {
  if (_upgradesSystem == nullptr) return;
  for (UpgradeModel* model : _upgradesSystem->FilterUpgrades(filter)) {
    _cellModels.push_back(std::make_unique<UpgradeCellViewModel>(GetContext(), *model));
  }
  // Stable: upgrades of equal sort order keep the table's order.
  std::stable_sort(_cellModels.begin(), _cellModels.end(),
                   [](const auto& a, const auto& b) { return a->SortOrder() < b->SortOrder(); });
  // The raw pointers are taken after the sort, so the published list has the sorted order: sort
  // orders 2, 1, 2 give 1, 2, 2. _cellModels keeps ownership, so it must not drop a cell while the
  // list is in use.
  std::vector<UpgradeCellViewModel*> cells;
  for (const auto& cell : _cellModels) cells.push_back(cell.get());
  _upgradeViewModels.Setup(std::move(cells));
}

void FarmWindowViewModel::OnDestroyImplementation() {
  // The cells and the stock are view models of their own, so destroying the window has to pass on
  // to them.
  for (auto& cell : _cellModels) cell->Destroy();
  _stock->Destroy();
}

}  // namespace burrow
