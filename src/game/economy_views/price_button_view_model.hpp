#pragma once
// The buy button of an upgrade: the amount (and icon) of the first resource the vault lacks, or of
// the first resource when all are affordable; "Max" once the upgrade is at its top; "Free" for an
// empty price. Follows the vault. The button can be clicked only while the price is affordable
// and the upgrade is not at its top.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/economy/i_basic_inventory_model.hpp"
#include "game/economy/i_upgrade_model.hpp"
#include "game/economy/inventory_entry.hpp"
#include "game/entities/base_view_model.hpp"
#include "game/entities/i_command.hpp"
#include "game/mvvm/observable_value.hpp"

namespace burrow {

class ResourcesSystem;

class PriceButtonViewModel final : public BaseViewModel<PriceButtonViewModel> {
 public:
  static constexpr std::string_view MAX_TEXT = "Max";
  static constexpr std::string_view FREE_TEXT = "Free";

  // `upgradeModel` (null: never at a top) and the resources system must outlive the view model's
  // subscription, which ends with Destroy(). Without `payCommand` a click does nothing.
  PriceButtonViewModel(ResourcesSystem& resourcesSystem, std::vector<InventoryEntry> price,
                       const IUpgradeModel* upgradeModel, std::unique_ptr<ICommand> payCommand);

  const std::vector<InventoryEntry>& Price() const { return _price; }
  IObservableValue<std::string>& PriceText() { return _priceText; }
  // The shown resource's icon; empty when it has none.
  IObservableValue<std::string>& IconAddress() { return _iconAddress; }
  IObservableValue<bool>& ShowSprite() { return _showSprite; }
  IObservableValue<bool>& CanAffordPrice() { return _canAffordPrice; }
  IObservableValue<bool>& IsMaxLevel() { return _isMaxLevel; }
  // Not at the top and affordable: what the button's interactable state follows.
  IObservableValue<bool>& IsClickable() { return _isClickable; }
  ICommand& ClickCommand() { return *_payCommand; }

 private:
  void OnVaultChanged(const IBasicInventoryModel& vault);

  const ResourcesSystem& _resourcesSystem;
  std::vector<InventoryEntry> _price;
  const IUpgradeModel* _upgradeModel;
  std::unique_ptr<ICommand> _payCommand;
  ObservableValue<std::string> _priceText;
  ObservableValue<std::string> _iconAddress;
  ObservableValue<bool> _showSprite{false};
  ObservableValue<bool> _canAffordPrice{false};
  ObservableValue<bool> _isMaxLevel{false};
  ObservableValue<bool> _isClickable{false};
};

}  // namespace burrow
