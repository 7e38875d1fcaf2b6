#include "game/economy_views/test_spendable_entity.hpp"

#include "engine/log/debug.hpp"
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
  _model = &_pricesSystem->GetUnsavedModel(price);
  _priceViewModel = std::make_unique<PriceViewModel>(*_resourcesSystem, _model);
  Observe(_model->FractionFilledSignal(),
          Callback<void(const InventoryEntry&)>::Bind<&TestSpendableEntity::OnFractionFilled>(this));
  Observe(_model->PriceFilledSignal(), Callback<void()>::Bind<&TestSpendableEntity::OnPriceFilled>(this));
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

void TestSpendableEntity::Release() {
  if (_priceViewModel != nullptr) _priceViewModel->Destroy();
  _priceViewModel.reset();
  _model = nullptr;
}

}  // namespace burrow
