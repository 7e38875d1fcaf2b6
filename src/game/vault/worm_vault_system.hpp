#pragma once
// Makes the worm vault's lock models from the player's attributes.

#include "game/frame/base_game_system.hpp"
#include "game/frame/injector.hpp"
#include "game/vault/i_worm_vault_model.hpp"

namespace burrow {

class AttributeSystem;

class WormVaultSystem final : public BaseGameSystem {
 public:
  void Inject(Injector& in) override;

  // A new model on every call, owned by this system until the level ends. Without an attribute
  // system (a level that has none) the model never unlocks.
  IWormVaultModel& GetModel();

 private:
  AttributeSystem* _attributeSystem = nullptr;
};

}  // namespace burrow
