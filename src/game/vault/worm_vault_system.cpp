/*
 * Supplies lock models: each GetModel call builds one on the injected attribute system's model, or
 * on null without it, and Register keeps it and returns the reference.
 */
#include "game/vault/worm_vault_system.hpp"

#include <memory>

#include "game/economy/attribute_system.hpp"
#include "game/vault/worm_vault_model.hpp"

namespace burrow {

void WormVaultSystem::Inject(Injector& in) {
  in(_attributeSystem);
}

IWormVaultModel& WormVaultSystem::GetModel() {
  IAttributeCacheModel* attributes = _attributeSystem != nullptr ? &_attributeSystem->Model() : nullptr;
  return Register(std::make_unique<WormVaultModel>(attributes));
}

}  // namespace burrow
