#pragma once
// Sums the attributes of every provider (the upgrades) into one map and publishes it through the
// attribute cache model, which every stat consumer observes. A provider that changes makes the
// whole map be rebuilt and published again: one notification per change.

#include <vector>

#include "game/config/config_table.hpp"
#include "game/economy/attribute_cache_model.hpp"
#include "game/economy/attribute_map.hpp"
#include "game/economy/i_attribute_cache_model.hpp"
#include "game/economy/i_attribute_provider_model.hpp"
#include "game/economy/stat_config_entry.hpp"
#include "game/frame/base_game_system.hpp"

namespace burrow {

class AttributeSystem final : public BaseGameSystem {
 public:
  explicit AttributeSystem(ConfigTable<StatConfigEntry> config);

  // The cache model; exists from OnInit on.
  IAttributeCacheModel& Model();

  // Appends the provider, adds its attributes to the sums, publishes, and rebuilds whenever the
  // provider raises OnAttributesChanged. The provider must stay alive until it is removed or the
  // system is cleaned.
  void AddAttributeProvider(IAttributeProviderModel& provider);
  // Removes the provider (its first occurrence) and its rebuild subscription, then rebuilds.
  void RemoveAttributeProvider(IAttributeProviderModel& provider);

  const ConfigTable<StatConfigEntry>& Config() const { return _config; }

 protected:
  void OnInit() override;
  void OnClean() override;

 private:
  // The rebuild: empty the sums, merge every provider in order, publish.
  void OnAttributesUpdated();
  void Merge(const IAttributeProviderModel& provider);
  void Publish();

  AttributeCacheModel* _model = nullptr;
  AttributeMap _collectedAttributes;
  std::vector<IAttributeProviderModel*> _attributeModels;
  ConfigTable<StatConfigEntry> _config;
};

}  // namespace burrow
