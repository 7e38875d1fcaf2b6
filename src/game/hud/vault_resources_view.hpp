#pragma once
// The vault counters in the header's right corner, one counter view per resource type.

#include <array>

#include "engine/scene/ref.hpp"
#include "game/entities/base_view.hpp"
#include "game/hud/resource_counter_view.hpp"
#include "game/hud/vault_resources_view_model.hpp"

namespace burrow {

class VaultResourcesView final : public BaseView<VaultResourcesViewModel> {
 public:
  // Scene values: the counters, in resource type order (Scrap, Goo).
  std::array<Ref<ResourceCounterView>, VaultResourcesViewModel::RESOURCE_COUNT> counters;

 protected:
  void OnSetup(VaultResourcesViewModel& viewModel) override;
};

}  // namespace burrow
