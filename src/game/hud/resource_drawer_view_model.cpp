/*
 * Picks the table rows marked for the inventory, gives each a view model on the vault and
 * publishes them in sort order.
 */
#include "game/hud/resource_drawer_view_model.hpp"

#include <algorithm>

namespace burrow {

ResourceDrawerViewModel::ResourceDrawerViewModel(ResourcesSystem& resources) {
  for (const ResourceEntryConfig* row : resources.Config().Entries()) {
    if (row->ShowInInventory())
      _rows.push_back(std::make_unique<ResourceViewModel>(*row, resources.VaultResources()));
  }
  // Stable: rows of one sort order keep the table's order.
  std::stable_sort(_rows.begin(), _rows.end(),
                   [](const auto& a, const auto& b) { return a->SortOrder() < b->SortOrder(); });
  // The published list only borrows; _rows owns the view models and must keep them while the list
  // is in use.
  std::vector<ResourceViewModel*> sorted;
  for (const auto& row : _rows) sorted.push_back(row.get());
  _sorted.Setup(std::move(sorted));
}

ResourceDrawerViewModel::~ResourceDrawerViewModel() {
  Destroy();
}

void ResourceDrawerViewModel::OnDestroyImplementation() {
  // Destroyed rows stay allocated, so the borrowed pointers still point at objects.
  for (auto& row : _rows) row->Destroy();
}

}  // namespace burrow
