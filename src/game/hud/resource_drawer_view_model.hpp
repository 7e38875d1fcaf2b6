#pragma once
// The slide-out list of vault resources on the right edge: every resource the table marks to show,
// in its sort order, and whether the drawer is open (the grip toggles it).

#include <memory>
#include <vector>

#include "game/economy/resources_system.hpp"
#include "game/economy_views/resource_view_model.hpp"
#include "game/entities/base_view_model.hpp"
#include "game/mvvm/observable_value.hpp"

namespace burrow {

class ResourceDrawerViewModel final : public BaseViewModel<ResourceDrawerViewModel> {
 public:
  // The vault (owned by `resources`) must outlive the rows' subscriptions, which end with Destroy().
  explicit ResourceDrawerViewModel(ResourcesSystem& resources);
  ~ResourceDrawerViewModel() override;

  IObservableValue<std::vector<ResourceViewModel*>>& Resources() { return _sorted; }
  IObservableValue<bool>& ShowDrawer() { return _showDrawer; }

  void OnDrawerClicked() { _showDrawer.Setup(!_showDrawer.Value()); }

 protected:
  void OnDestroyImplementation() override;

 private:
  std::vector<std::unique_ptr<ResourceViewModel>> _rows;
  ObservableValue<std::vector<ResourceViewModel*>> _sorted;
  ObservableValue<bool> _showDrawer{false};
};

}  // namespace burrow
