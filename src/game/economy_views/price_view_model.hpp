#pragma once
// What a price view shows: an optional label and one entry per type of the price being paid, in
// the remaining price's order when the view model is built. Each entry then follows its own type;
// a type paid in full stays listed (as filled).

#include <memory>
#include <string>
#include <vector>

#include "game/economy/i_price_fill_model.hpp"
#include "game/economy_views/price_entry_view_model.hpp"
#include "game/entities/base_view_model.hpp"
#include "game/mvvm/observable_value.hpp"

namespace burrow {

class ResourcesSystem;

class PriceViewModel final : public BaseViewModel<PriceViewModel> {
 public:
  // Without a model the price shows no entries. `label` (the owner's text, which must outlive the
  // view model) is shown as the price text; without one the text is an empty one of its own.
  explicit PriceViewModel(const ResourcesSystem& resourcesSystem, IPriceFillModel* model = nullptr,
                          IObservableValue<std::string>* label = nullptr);

  IObservableValue<std::string>& PriceText() { return *_priceText; }
  // The entries, owned by this view model until it is destroyed.
  IObservableValue<std::vector<PriceEntryViewModel*>>& Prices() { return _prices; }

 protected:
  void OnDestroyImplementation() override;

 private:
  ObservableValue<std::string> _ownPriceText;
  IObservableValue<std::string>* _priceText;
  std::vector<std::unique_ptr<PriceEntryViewModel>> _entries;
  ObservableValue<std::vector<PriceEntryViewModel*>> _prices;
};

}  // namespace burrow
