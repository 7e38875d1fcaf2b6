/*
 * Turns a price and the vault's contents into the text, icon and flags of a buy button. The
 * constructor subscribes OnVaultChanged to the vault, and that one handler recomputes every shown
 * value. The upgrade model is only read there, not observed, so a level change alone does not
 * refresh the button.
 */
#include "game/economy_views/price_button_view_model.hpp"

#include "game/economy/resources_system.hpp"

namespace burrow {

PriceButtonViewModel::PriceButtonViewModel(ResourcesSystem& resourcesSystem,
                                           std::vector<InventoryEntry> price,
                                           const IUpgradeModel* upgradeModel,
                                           std::unique_ptr<ICommand> payCommand)
    : _resourcesSystem(resourcesSystem),
      _price(std::move(price)),
      _upgradeModel(upgradeModel),
      _payCommand(payCommand != nullptr ? std::move(payCommand) : std::make_unique<ActionCommand>()) {
  Observe(static_cast<IObservable<IBasicInventoryModel>&>(resourcesSystem.VaultResources()),
          Callback<void(const IBasicInventoryModel&)>::Bind<&PriceButtonViewModel::OnVaultChanged>(this),
          true);
}

void PriceButtonViewModel::OnVaultChanged(const IBasicInventoryModel& vault) {
  const InventoryEntry* shown = nullptr;
  bool canAfford = true;
  // Stops at the first entry the vault cannot cover. For a price of 50 A and 20 B and a vault of
  // 60 A and 5 B the button shows 20, the entry's full amount rather than the missing 15.
  for (const InventoryEntry& entry : _price) {
    if (!vault.CanAfford(entry)) {
      shown = &entry;
      canAfford = false;
      break;
    }
  }
  // After this only an empty price leaves shown null. The loop never ran for it, so canAfford is
  // still true and a free upgrade can be clicked below its top.
  if (shown == nullptr && !_price.empty()) shown = &_price.front();
  const bool isMaxLevel = _upgradeModel != nullptr && _upgradeModel->IsMaxLevel();

  _canAffordPrice.Setup(canAfford);
  _isMaxLevel.Setup(isMaxLevel);
  if (shown != nullptr) {
    const std::string icon = _resourcesSystem.GetIconAddress(shown->ObjectType()).value_or(std::string());
    _priceText.Setup(isMaxLevel ? std::string(MAX_TEXT) : std::to_string(shown->Amount()));
    _iconAddress.Setup(icon);
    _showSprite.Setup(!icon.empty() && !isMaxLevel);
  } else {
    _priceText.Setup(std::string(FREE_TEXT));
    _iconAddress.Setup(std::string());
    _showSprite.Setup(false);
  }
  _isClickable.Setup(canAfford && !isMaxLevel);
  NotifySelf();
}

}  // namespace burrow
