#pragma once
// A price being paid: the full price, what remains of it, and the events of paying.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/economy/inventory_entry.hpp"
#include "game/economy/price_save_data.hpp"
#include "game/mvvm/i_observable.hpp"
#include "game/mvvm/observable_dictionary.hpp"

namespace burrow {

class IPriceFillModel : public virtual IObservable<IPriceFillModel> {
 public:
  using RemainingPrice = ObservableDictionary<std::string, int32_t>;

  virtual const std::vector<InventoryEntry>& FullPrice() const = 0;
  // The types that remain to be paid, in the remaining price's order.
  virtual std::vector<std::string> ItemsRequired() const = 0;
  // Remaining amount by type.
  virtual RemainingPrice& CurrentPrice() = 0;
  // The persistent id, or nothing for an unsaved model.
  virtual const std::optional<std::string>& Id() const = 0;
  // The remaining amount of a type, 0 when absent.
  virtual int32_t GetAmountRequired(std::string_view type) const = 0;
  virtual PriceSaveData GetSaveData() const = 0;

  // Once, when nothing remains any more.
  virtual IObservable<>& PriceFilledSignal() = 0;
  // Every progressive step, with (type, amount paid).
  virtual IObservable<InventoryEntry>& FractionFilledSignal() = 0;
  // The totals paid since the last report, in the order first paid. The list is reused for the
  // next report: an observer that keeps it copies it.
  virtual IObservable<std::vector<InventoryEntry>>& FractionFillFinishedSignal() = 0;
  // (type, MIN_SPEND) for every remaining type.
  virtual std::vector<InventoryEntry> SpendRateRequirement() const = 0;
};

}  // namespace burrow
