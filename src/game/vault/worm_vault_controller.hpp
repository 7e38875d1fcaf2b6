#pragma once
// The worm's own vault on the shore: a vault point that stays shut until an upgrade raises the
// "WormVaultUnlock" stat. When it opens, the upgrade window makes way and the camera shows it; the
// pad opens once it is in view (at once when there is no camera to wait for).

#include "game/vault/i_worm_vault_model.hpp"
#include "game/vault/vault_collect_controller.hpp"

namespace burrow {

class NavigationSystem;
class WindowsSystem;
class WormVaultSystem;

class WormVaultController final : public VaultCollectController {
 public:
  static constexpr std::string_view UPGRADE_WINDOW = "UpgradeWindow";

  void Inject(Injector& in) override;

  // Open by its stat and by its lock.
  bool IsUnlocked() const override;
  void Interact() override;

  // Null before the controller started (or without a worm vault system).
  IWormVaultModel* Model() const { return _model; }

 protected:
  void OnStart() override;

 private:
  void OnUnlockChanged(const bool& isUnlocked);
  void ShowUnlocked();

  WormVaultSystem* _wormVaultSystem = nullptr;
  NavigationSystem* _navigationSystem = nullptr;
  WindowsSystem* _windowsSystem = nullptr;
  IWormVaultModel* _model = nullptr;
};

}  // namespace burrow
