#pragma once
// Something that contributes attributes to the attribute system (each upgrade, with the value of
// its current level). Providers stack additively per attribute name.

#include "game/economy/attribute_map.hpp"
#include "game/mvvm/i_observable.hpp"

namespace burrow {

class IAttributeProviderModel {
 public:
  virtual ~IAttributeProviderModel() = default;

  // The attributes it contributes now, or null when it has none. Valid until the provider next
  // raises OnAttributesChanged (or is destroyed).
  virtual const AttributeMap* Attributes() const = 0;

  // Raised (without argument) after the provider's attributes changed; holds any number of
  // callbacks, each added and removed on its own.
  virtual IObservable<>& OnAttributesChanged() = 0;

 protected:
  IAttributeProviderModel() = default;
  IAttributeProviderModel(const IAttributeProviderModel&) = default;
  IAttributeProviderModel& operator=(const IAttributeProviderModel&) = default;
};

}  // namespace burrow
