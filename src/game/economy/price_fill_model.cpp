/*
 * Tracks what is still owed of a price, per type, beside the full price that sizes each payment.
 * Both ways of paying choose one type and end in FillFraction, which lowers the remainder, adds to
 * the unreported totals and, once no type is left, reports them and signals completion. A type
 * leaves _currentPrice when it is paid off, so an empty map means the price is complete.
 */
#include "game/economy/price_fill_model.hpp"

#include <algorithm>
#include <cmath>

namespace burrow {

PriceFillModel::PriceFillModel(std::span<const InventoryEntry> price) {
  UpdatePrice(price);
}

PriceFillModel::PriceFillModel(std::string id, std::span<const InventoryEntry> price,
                               const std::optional<PriceSaveData>& record)
    : _id(std::move(id)) {
  if (record) {
    for (const InventoryEntry& entry : record->currentPrice)
      _currentPrice.Set(entry.ObjectType(), entry.Amount());
  }
  // Set before UpdatePrice so that a restored remainder sees no price change: 30 left of 100 gives
  // 30 + 100 - 100 = 30. With the full price still empty it would become 130.
  _fullPrice.assign(price.begin(), price.end());
  UpdatePrice(price);
}

int32_t PriceFillModel::GetAmountRequired(std::string_view type) const {
  for (const auto& [name, amount] : _currentPrice) {
    if (name == type) return amount;
  }
  return 0;
}

int32_t PriceFillModel::FullAmount(std::string_view type) const {
  for (const InventoryEntry& entry : _fullPrice) {
    if (entry.ObjectType() == type) return entry.Amount();
  }
  return 0;
}

PriceSaveData PriceFillModel::GetSaveData() const {
  PriceSaveData record;
  record.id = _id.value_or(std::string());
  for (const auto& [type, amount] : _currentPrice) record.currentPrice.emplace_back(type, amount);
  return record;
}

std::vector<InventoryEntry> PriceFillModel::SpendRateRequirement() const {
  std::vector<InventoryEntry> entries;
  for (const auto& [type, amount] : _currentPrice) entries.emplace_back(type, MIN_SPEND);
  return entries;
}

void PriceFillModel::UpdatePrice(std::span<const InventoryEntry> newPrice) {
  if (_currentPrice.Count() != 0) {
    for (const InventoryEntry& entry : newPrice) {
      // Summed in 64 bits so that large amounts cannot overflow before the cap. With 30 left of
      // 100, a new price of 120 leaves 50; a type already paid off comes back with 0 + 120 - 100 =
      // 20.
      const int64_t amount = static_cast<int64_t>(GetAmountRequired(entry.ObjectType())) + entry.Amount() -
                             FullAmount(entry.ObjectType());
      if (amount > 0)
        _currentPrice.Set(entry.ObjectType(), static_cast<int32_t>(std::min<int64_t>(amount, INT32_MAX)));
    }
  } else {
    for (const InventoryEntry& entry : newPrice) _currentPrice.Set(entry.ObjectType(), entry.Amount());
  }
  _fullPrice.assign(newPrice.begin(), newPrice.end());
  NotifySelf();
}

void PriceFillModel::FillPriceFromInventory(const IBaseInventoryModel& inventory) {
  if (_currentPrice.Count() == 0) return;
  for (const auto& [type, remaining] : _currentPrice) {
    const int32_t held = inventory.GetAmount(type);
    if (held <= 0) continue;
    // Rounding up makes small prices pay at least 1 per tick: a full amount of 10 gives 0.25, so
    // 1. A full amount of 100 gives 2.5, so 3, and the 34th tick pays the last 1 because the step
    // is capped by the remainder.
    const auto perTick = static_cast<int32_t>(std::ceil(static_cast<float>(FullAmount(type)) * SPEND_RATIO));
    const int32_t step = std::min({held, perTick, remaining});
    FillFraction(type, step, true);
    // The loop must end here, since FillFraction may have removed the entry being visited.
    return;
  }
}

void PriceFillModel::FillPrice(std::span<const std::string> availableItems) {
  if (_currentPrice.Count() == 0) return;
  for (const std::string& type : availableItems) {
    if (!_currentPrice.ContainsKey(type)) continue;
    FillFraction(type, MIN_SPEND, false);
    return;
  }
}

// The type is taken by value, so a caller may pass a key of _currentPrice even though Remove can
// drop that entry.
void PriceFillModel::FillFraction(std::string type, int32_t spendRate, bool fireEvent) {
  const int32_t remaining = GetAmountRequired(type);
  auto total = std::find_if(_totalFractionFill.begin(), _totalFractionFill.end(),
                            [&type](const auto& pair) { return pair.first == type; });
  if (total == _totalFractionFill.end()) {
    _totalFractionFill.emplace_back(type, spendRate);
  } else {
    total->second += spendRate;
  }
  if (fireEvent) _fractionFilledSignal.Notify(InventoryEntry(type, spendRate));
  // Only an exact match closes a type, so spendRate must not exceed the remainder.
  if (spendRate == remaining) {
    _currentPrice.Remove(type);
    if (_currentPrice.Count() == 0) {
      FinishSpendFraction();
      _priceFilledSignal.Notify();
    }
  } else {
    _currentPrice.Set(type, remaining - spendRate);
  }
  NotifySelf();
}

void PriceFillModel::FinishSpendFraction() {
  if (_totalFractionFill.empty()) return;
  _fractionReportList.clear();
  for (const auto& [type, amount] : _totalFractionFill) _fractionReportList.emplace_back(type, amount);
  // Cleared before notifying, so a payment made by a listener starts a new total and is not lost.
  _totalFractionFill.clear();
  _fractionFillFinishedSignal.Notify(_fractionReportList);
}

}  // namespace burrow
