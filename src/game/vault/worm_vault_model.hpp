#pragma once
// The worm vault's lock as the player's attributes decide it: open while the "WormVaultUnlock" stat
// (0 when nothing raises it) is positive, evaluated when made and after every change of the
// attributes. Made and owned by the worm vault system.

#include <string_view>

#include "game/economy/i_attribute_cache_model.hpp"
#include "game/mvvm/observable_model.hpp"
#include "game/mvvm/observable_value.hpp"
#include "game/vault/i_worm_vault_model.hpp"

namespace burrow {

class WormVaultModel final : public ObservableModel<IWormVaultModel>, public IWormVaultModel {
 public:
  static constexpr std::string_view UNLOCK_ATTRIBUTE = "WormVaultUnlock";

  // `attributes` must outlive the model's subscription (until Destroy); null keeps the vault shut.
  explicit WormVaultModel(IAttributeCacheModel* attributes);
  // Listens to its own value, which dies before the base's subscription list.
  ~WormVaultModel() override { Destroy(); }

  IObservableValue<bool>& IsUnlocked() override { return _isUnlocked; }

 private:
  void OnAttributesChanged(const IAttributeCacheModel& attributes);
  void Evaluate();

  ObservableValue<bool> _isUnlocked{false};
  IAttributeCacheModel* _attributes;
};

}  // namespace burrow
