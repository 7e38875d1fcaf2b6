/*
 * Parses the stored loadingType text at each call, falling back to Default.
 */
#include "game/economy/resource_entry_config.hpp"

namespace burrow {

ResourceLoadingType ResourceEntryConfig::LoadingType() const {
  return EnumUtils::TryParseEnum<ResourceLoadingType>(_loadingType).value_or(ResourceLoadingType::Default);
}

}  // namespace burrow
