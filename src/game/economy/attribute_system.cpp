/*
 * Keeps one summed attribute map for all providers and hands it to the cache model. Adding a
 * provider merges just its own map into the sums, while a change or a removal rebuilds them from
 * the provider list. Both paths end in Publish, which passes the map by pointer, so it stays a
 * member of this system.
 */
#include "game/economy/attribute_system.hpp"

#include <algorithm>
#include <cassert>
#include <memory>

namespace burrow {

AttributeSystem::AttributeSystem(ConfigTable<StatConfigEntry> config) : _config(std::move(config)) {}

IAttributeCacheModel& AttributeSystem::Model() {
  assert(_model != nullptr && "the attribute cache exists from OnInit on");
  return *_model;
}

void AttributeSystem::OnInit() {
  _model = &Register(std::make_unique<AttributeCacheModel>(_config));
}

void AttributeSystem::AddAttributeProvider(IAttributeProviderModel& provider) {
  _attributeModels.push_back(&provider);
  Merge(provider);
  Publish();
  provider.OnAttributesChanged().Observe(Callback<void()>::Bind<&AttributeSystem::OnAttributesUpdated>(this));
}

void AttributeSystem::RemoveAttributeProvider(IAttributeProviderModel& provider) {
  // An unknown provider leaves the list as it is, but the sums are still rebuilt and published.
  const auto found = std::find(_attributeModels.begin(), _attributeModels.end(), &provider);
  if (found != _attributeModels.end()) _attributeModels.erase(found);
  provider.OnAttributesChanged().RemoveObservation(
      Callback<void()>::Bind<&AttributeSystem::OnAttributesUpdated>(this));
  OnAttributesUpdated();
}

void AttributeSystem::OnAttributesUpdated() {
  // Merge adds to what is there, so the old sums must go first: providers giving 2 and 3 make 5,
  // and a second pass without clearing would make 10.
  _collectedAttributes.clear();
  for (const IAttributeProviderModel* provider : _attributeModels) Merge(*provider);
  Publish();
}

void AttributeSystem::Merge(const IAttributeProviderModel& provider) {
  const AttributeMap* attributes = provider.Attributes();
  if (attributes == nullptr) return;
  for (const auto& [name, value] : *attributes) _collectedAttributes[name] += value;
}

void AttributeSystem::Publish() {
  // Before OnInit there is no model, and the sums are only collected.
  if (_model != nullptr) _model->UpdateCache(&_collectedAttributes);
}

void AttributeSystem::OnClean() {
  // Subscriptions are removed while the list still names the providers; one that outlives this
  // system would otherwise call into it.
  for (IAttributeProviderModel* provider : _attributeModels) {
    provider->OnAttributesChanged().RemoveObservation(
        Callback<void()>::Bind<&AttributeSystem::OnAttributesUpdated>(this));
  }
  _attributeModels.clear();
  _collectedAttributes.clear();
  BaseGameSystem::OnClean();
}

}  // namespace burrow
