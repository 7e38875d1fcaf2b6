/*
 * Builds one entry view model per type the price model requires and publishes them as raw
 * pointers, while _entries keeps the ownership. The list is set once, in the constructor.
 */
#include "game/economy_views/price_view_model.hpp"

namespace burrow {

PriceViewModel::PriceViewModel(const ResourcesSystem& resourcesSystem, IPriceFillModel* model,
                               IObservableValue<std::string>* label)
    : _priceText(label != nullptr ? label : &_ownPriceText) {
  if (model == nullptr) return;
  std::vector<PriceEntryViewModel*> shown;
  for (const std::string& type : model->ItemsRequired()) {
    _entries.push_back(std::make_unique<PriceEntryViewModel>(resourcesSystem, type, model->CurrentPrice()));
    shown.push_back(_entries.back().get());
  }
  _prices.Setup(std::move(shown));
}

// Ends the entries' subscriptions without freeing them, so pointers handed out through Prices()
// stay valid until this object goes.
void PriceViewModel::OnDestroyImplementation() {
  for (auto& entry : _entries) entry->Destroy();
}

}  // namespace burrow
