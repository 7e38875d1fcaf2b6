/*
 * Turns one stat into an observable flag: the constructor subscribes to the attributes and
 * evaluates once, and each later change evaluates again.
 */
#include "game/vault/worm_vault_model.hpp"

namespace burrow {

WormVaultModel::WormVaultModel(IAttributeCacheModel* attributes) : _attributes(attributes) {
  RegisterChildObservable(_isUnlocked);
  // Without attributes there is no subscription, so Evaluate, which dereferences them, is never
  // reached.
  if (attributes == nullptr) return;
  Observe(static_cast<IObservable<IAttributeCacheModel>&>(*attributes),
          Callback<void(const IAttributeCacheModel&)>::Bind<&WormVaultModel::OnAttributesChanged>(this));
  Evaluate();
}

void WormVaultModel::OnAttributesChanged(const IAttributeCacheModel&) {
  Evaluate();
}

void WormVaultModel::Evaluate() {
  _isUnlocked.Setup(_attributes->CalculateStat(UNLOCK_ATTRIBUTE, 0.0f) > 0.0f);
}

}  // namespace burrow
