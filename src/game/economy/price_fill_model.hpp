#pragma once
// A price paid progressively (a spend zone): every tick while the hero stands in the zone pays a
// fortieth of the full price of one type from the vault, type after type, until nothing remains.
// Fractions are announced as they are paid, their totals when the hero leaves the zone or the
// price is complete, and completion once. Completion order: the last fraction, the report, the
// filled signal, then the model's own notification.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "game/economy/i_base_inventory_model.hpp"
#include "game/economy/i_price_fill_model.hpp"
#include "game/mvvm/observable_model.hpp"
#include "game/mvvm/signal.hpp"

namespace burrow {

class PriceFillModel final : public ObservableModel<IPriceFillModel>, public IPriceFillModel {
 public:
  // The unit FillPrice pays, and the amount of each SpendRateRequirement entry.
  static constexpr int32_t MIN_SPEND = 1;
  // The share of the full price one progressive tick pays.
  static constexpr float SPEND_RATIO = 0.025f;

  // An unsaved price: everything remains.
  explicit PriceFillModel(std::span<const InventoryEntry> price);
  // A saved price: a record with something remaining resumes there; without a record, or with a
  // fully paid one, the whole price remains.
  PriceFillModel(std::string id, std::span<const InventoryEntry> price,
                 const std::optional<PriceSaveData>& record);

  const std::vector<InventoryEntry>& FullPrice() const override { return _fullPrice; }
  std::vector<std::string> ItemsRequired() const override { return _currentPrice.Keys(); }
  RemainingPrice& CurrentPrice() override { return _currentPrice; }
  const std::optional<std::string>& Id() const override { return _id; }
  int32_t GetAmountRequired(std::string_view type) const override;
  PriceSaveData GetSaveData() const override;
  IObservable<>& PriceFilledSignal() override { return _priceFilledSignal; }
  IObservable<InventoryEntry>& FractionFilledSignal() override { return _fractionFilledSignal; }
  IObservable<std::vector<InventoryEntry>>& FractionFillFinishedSignal() override {
    return _fractionFillFinishedSignal;
  }
  std::vector<InventoryEntry> SpendRateRequirement() const override;

  // Replaces the full price. With something remaining, each type's remainder grows by what the new
  // price adds over the old one (a remainder that would not stay above 0 is left as it was);
  // with nothing remaining, the whole new price remains. Notifies.
  void UpdatePrice(std::span<const InventoryEntry> newPrice);
  // One progressive tick: pays min(held, ceil(full x SPEND_RATIO), remaining) of the first
  // remaining type `inventory` holds any of; nothing when it holds none of them.
  void FillPriceFromInventory(const IBaseInventoryModel& inventory);
  // Pays MIN_SPEND of the first type of `availableItems` that still remains, without a fraction
  // event.
  void FillPrice(std::span<const std::string> availableItems);
  // Pays `spendRate` of a remaining type (`type` must remain). With `fireEvent`, announces the
  // fraction before the remainder changes.
  void FillFraction(std::string type, int32_t spendRate, bool fireEvent);
  // Reports the totals paid since the last report (nothing when there are none).
  void FinishSpendFraction();

 private:
  // The first entry of `type` in the full price; 0 when it has none.
  int32_t FullAmount(std::string_view type) const;

  std::optional<std::string> _id;
  Signal<> _priceFilledSignal;
  Signal<InventoryEntry> _fractionFilledSignal;
  Signal<std::vector<InventoryEntry>> _fractionFillFinishedSignal;
  RemainingPrice _currentPrice;
  std::vector<InventoryEntry> _fullPrice;
  std::vector<std::pair<std::string, int32_t>> _totalFractionFill;  // in the order first paid
  std::vector<InventoryEntry> _fractionReportList;
};

}  // namespace burrow
