/*
 * Runs a spend zone that pays a fixed price out of the vault. OnStart fetches a fill model and
 * subscribes to it; Spend() then hands it the vault, the model reports each paid fraction back to
 * OnFractionFilled, which does the deduction, and its filled signal is passed on to this entity's
 * own observers. Release() lets go of the model, after which Spend() and OnSpendStop() do nothing.
 */
#include "game/economy_views/test_spendable_entity.hpp"

#include <algorithm>
#include <string>

#include "engine/log/debug.hpp"
#include "engine/scene/game_object.hpp"
#include "game/economy/prices_system.hpp"
#include "game/economy/resources_system.hpp"

namespace burrow {

void TestSpendableEntity::Inject(Injector& in) {
  in(_resourcesSystem);
  in(_pricesSystem);
}

void TestSpendableEntity::OnStart() {
  if (_resourcesSystem == nullptr || _pricesSystem == nullptr) return;
  const InventoryEntry price[] = {{PRICE_TYPE, PRICE}};
  if (_priceId.empty()) {
    _model = &_pricesSystem->GetUnsavedModel(price);
  } else {
    _model = &_pricesSystem->GetModel(_priceId, price);
    // Must run before the view model is built: PriceViewModel lists the required types once, in
    // its constructor, so a type dropped later would stay on display.
    DropUnlistedTypes(price);
  }
  _priceViewModel = std::make_unique<PriceViewModel>(*_resourcesSystem, _model);
  Observe(_model->FractionFilledSignal(),
          Callback<void(const InventoryEntry&)>::Bind<&TestSpendableEntity::OnFractionFilled>(this));
  Observe(_model->PriceFilledSignal(), Callback<void()>::Bind<&TestSpendableEntity::OnPriceFilled>(this));
}

// Compares types only, not amounts. With 300 Scrap and 20 of another type left in the record, the
// other type is removed and the 300 Scrap remain to be paid.
void TestSpendableEntity::DropUnlistedTypes(std::span<const InventoryEntry> price) {
  bool dropped = false;
  for (const std::string& type : _model->ItemsRequired()) {
    const bool listed = std::any_of(price.begin(), price.end(), [&type](const InventoryEntry& entry) {
      return entry.ObjectType() == type;
    });
    if (listed) continue;
    Debug::LogWarningF(
        "TestSpendableEntity '{0}': saved price '{1}' holds {2}, which the price no longer lists; dropped",
        gameObject().name(), _priceId, type);
    _model->CurrentPrice().Remove(type);
    dropped = true;
  }
  // Saves the cleaned remainder; a remainder left empty starts the whole price again, as a fully
  // paid record does.
  if (dropped) _model->UpdatePrice(price);
}

void TestSpendableEntity::Spend() {
  if (_model != nullptr) _model->FillPriceFromInventory(_resourcesSystem->VaultResources());
}

void TestSpendableEntity::OnSpendStop() {
  if (_model != nullptr) _model->FinishSpendFraction();
}

void TestSpendableEntity::OnFractionFilled(const InventoryEntry& fraction) {
  // A step never exceeds what the vault holds, so this always succeeds.
  _resourcesSystem->DeductVaultResources(fraction);
}

void TestSpendableEntity::OnPriceFilled() {
  _requirementFilledSignal.Notify();
  Debug::Log("Purchased!");
}

void TestSpendableEntity::OnApplicationQuit() {
  BaseGameEntityController::OnApplicationQuit();
  Release();
}

void TestSpendableEntity::OnDestroyImplementation() {
  Release();
}

// Can run twice, on quit and again on destroy; the null check and the cleared pointers make the
// second call harmless. Destroy() comes first so that the price entries unsubscribe while the
// model still exists.
void TestSpendableEntity::Release() {
  if (_priceViewModel != nullptr) _priceViewModel->Destroy();
  _priceViewModel.reset();
  _model = nullptr;
}

}  // namespace burrow
