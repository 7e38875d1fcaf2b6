/*
 * Builds one counter view model per ResourceType member, using the member's name as the resource
 * id for both icon and vault amount.
 */
#include "game/hud/vault_resources_view_model.hpp"

#include <string>

#include "game/config/enum_utils.hpp"
#include "game/economy/resource_type.hpp"

namespace burrow {

VaultResourcesViewModel::VaultResourcesViewModel(ResourcesSystem& resources) {
  constexpr auto names = EnumNames(ResourceType{});
  // A new resource type stops the build here until RESOURCE_COUNT matches.
  static_assert(names.size() == RESOURCE_COUNT, "one counter per resource type");
  for (size_t i = 0; i < RESOURCE_COUNT; ++i) {
    const std::string id(names[i].name);
    // A resource without an icon address gets an empty one.
    _resources[i] = std::make_unique<ResourceViewModel>(
        id, resources.GetIconAddress(id).value_or(std::string()), resources.VaultResources(), 0);
  }
}

VaultResourcesViewModel::~VaultResourcesViewModel() {
  Destroy();
}

void VaultResourcesViewModel::OnDestroyImplementation() {
  for (auto& resource : _resources) resource->Destroy();
}

}  // namespace burrow
