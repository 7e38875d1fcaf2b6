#pragma once
// The vault counters of the header: one per resource type, Scrap then Goo, each following the
// vault's amount with the icon the resources table gives it.

#include <array>
#include <memory>

#include "game/economy/resources_system.hpp"
#include "game/economy_views/resource_view_model.hpp"
#include "game/entities/base_view_model.hpp"

namespace burrow {

class VaultResourcesViewModel final : public BaseViewModel<VaultResourcesViewModel> {
 public:
  static constexpr size_t RESOURCE_COUNT = 2;

  // The vault (owned by `resources`) must outlive the counters' subscriptions, which end with
  // Destroy().
  explicit VaultResourcesViewModel(ResourcesSystem& resources);
  ~VaultResourcesViewModel() override;

  // In resource type order: [0] Scrap, [1] Goo.
  ResourceViewModel& Resource(size_t index) { return *_resources.at(index); }

 protected:
  void OnDestroyImplementation() override;

 private:
  std::array<std::unique_ptr<ResourceViewModel>, RESOURCE_COUNT> _resources;
};

}  // namespace burrow
