/*
 * Assembles the content of an upgrade window: cells for the upgrades that match a filter, then
 * counters for the resources they cost. Everything is built once in the constructor, and
 * afterwards the cells and counters update themselves through their own subscriptions. The window
 * owns them and publishes raw pointers in display order.
 */
#include "game/economy_views/upgrade_window_view_model.hpp"

#include <algorithm>

#include "game/economy/resources_system.hpp"
#include "game/economy/upgrades_system.hpp"

namespace burrow {

UpgradeWindowViewModel::UpgradeWindowViewModel(Context& context, std::string title,
                                               std::optional<std::string> filter)
    : BaseGameViewModel(context), _title(std::move(title)) {
  InjectFields(*this);
  // The cells come first because BuildResources() collects the cost types from their models; in
  // the reverse order it would find none.
  BuildCells(filter.value_or(std::string()));
  BuildResources();
}

UpgradeWindowViewModel::~UpgradeWindowViewModel() = default;

void UpgradeWindowViewModel::Inject(Injector& in) {
  in(_upgradesSystem);
  in(_resourcesSystem);
}

void UpgradeWindowViewModel::BuildCells(std::string_view filter) {
  if (_upgradesSystem == nullptr) return;
  for (UpgradeModel* model : _upgradesSystem->FilterUpgrades(filter)) {
    _cellModels.push_back(std::make_unique<UpgradeCellViewModel>(GetContext(), *model));
  }
  // Stable: upgrades of equal sort order keep the table's order.
  std::stable_sort(_cellModels.begin(), _cellModels.end(),
                   [](const auto& a, const auto& b) { return a->SortOrder() < b->SortOrder(); });
  // Pointers are collected after the sort so that they follow its order. The order is not
  // revisited when a cell's sort order changes later.
  std::vector<UpgradeCellViewModel*> cells;
  for (const auto& cell : _cellModels) cells.push_back(cell.get());
  _cells.Setup(std::move(cells));
}

void UpgradeWindowViewModel::BuildResources() {
  if (_resourcesSystem == nullptr) return;
  // Looks at every level of each upgrade, not just the next, so a resource needed only later
  // already has its counter. Duplicates are skipped and first-seen order is kept: costs A, A, B
  // and then B, C give A, B, C.
  std::vector<std::string> costTypes;
  for (const auto& cell : _cellModels) {
    for (const UpgradeConfigEntry* row : cell->Model().Configs()) {
      if (std::find(costTypes.begin(), costTypes.end(), row->CostResourceType()) == costTypes.end())
        costTypes.push_back(row->CostResourceType());
    }
  }
  std::vector<ResourceViewModel*> resources;
  for (const std::string& type : costTypes) {
    _resourceModels.push_back(std::make_unique<ResourceViewModel>(
        type, _resourcesSystem->GetIconAddress(type).value_or(std::string()),
        _resourcesSystem->VaultResources(), 0));
    resources.push_back(_resourceModels.back().get());
  }
  _resources.Setup(std::move(resources));
}

// Stops the subscriptions of cells and counters but leaves the objects allocated, so the published
// pointers do not dangle until the window's view model itself is freed.
void UpgradeWindowViewModel::OnDestroyImplementation() {
  for (auto& cell : _cellModels) cell->Destroy();
  for (auto& resource : _resourceModels) resource->Destroy();
}

}  // namespace burrow
