#pragma once
// The level's spend zone: a fixed price of 1000 Scrap, paid from the vault a fraction per tick
// while the hero stands in the zone. Each fraction is deducted from the vault at once; when the
// price is paid it raises RequirementFilledSignal and logs "Purchased!".
//
// With a `_priceId` the price is a saved one, so what was paid survives a restart (the vault keeps
// the payment either way). A saved resource the price no longer lists is dropped with a warning:
// kept, it would take the zone's every tick and pay nothing.

#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "game/economy/i_spendable.hpp"
#include "game/economy/inventory_entry.hpp"
#include "game/economy/price_fill_model.hpp"
#include "game/economy_views/price_view_model.hpp"
#include "game/entities/base_game_entity_controller.hpp"
#include "game/mvvm/signal.hpp"

namespace burrow {

class PricesSystem;
class ResourcesSystem;

class TestSpendableEntity final : public BaseGameEntityController, public ISpendable {
 public:
  static constexpr int32_t PRICE = 1000;
  static constexpr const char* PRICE_TYPE = "Scrap";

  // Scene value: the saved price's id; empty keeps the price unsaved (forgotten at restart).
  std::string _priceId;

  void Inject(Injector& in) override;

  IObservable<>& RequirementFilledSignal() override { return _requirementFilledSignal; }
  // One tick of paying from the vault; nothing before the zone has started.
  void Spend() override;
  void OnSpendStop() override;

  // Exist once the zone has started.
  IPriceFillModel* PriceModel() const { return _model; }
  // What the zone's price view shows.
  PriceViewModel* GetPriceViewModel() const { return _priceViewModel.get(); }

 protected:
  void OnStart() override;
  void OnDestroyImplementation() override;
  // The level's systems are cleaned on quit before the scene is torn down: let go of their models
  // while they still exist.
  void OnApplicationQuit() override;

 private:
  void OnFractionFilled(const InventoryEntry& fraction);
  void OnPriceFilled();
  void Release();
  void DropUnlistedTypes(std::span<const InventoryEntry> price);

  ResourcesSystem* _resourcesSystem = nullptr;
  PricesSystem* _pricesSystem = nullptr;
  PriceFillModel* _model = nullptr;
  std::unique_ptr<PriceViewModel> _priceViewModel;
  Signal<> _requirementFilledSignal;
};

}  // namespace burrow
