/*
 * Hands out price models, looking up those with an id in _prices and restoring them from the save
 * at first request. Each change of such a model comes back through OnPriceChanged, which writes
 * its whole remainder under its id.
 */
#include "game/economy/prices_system.hpp"

#include "game/saves/save_system.hpp"

namespace burrow {

PricesSystem::~PricesSystem() = default;

void PricesSystem::Inject(Injector& in) {
  in(_saveSystem);
}

PriceFillModel& PricesSystem::GetModel(std::string_view id, std::span<const InventoryEntry> price) {
  if (const auto found = _prices.find(id); found != _prices.end()) return *found->second;
  std::optional<PriceSaveData> record;
  if (_saveSystem != nullptr) record = _saveSystem->Deserialize<PriceSaveData>(SAVE_KEY, id);
  PriceFillModel& model = Register(std::make_unique<PriceFillModel>(std::string(id), price, record));
  // Subscribed after construction, so the notification sent while restoring does not write the
  // record back.
  _savers.Observe(static_cast<IObservable<IPriceFillModel>&>(model),
                  Callback<void(const IPriceFillModel&)>::Bind<&PricesSystem::OnPriceChanged>(this));
  _prices.emplace(std::string(id), &model);
  return model;
}

PriceFillModel& PricesSystem::GetUnsavedModel(std::span<const InventoryEntry> price) {
  return Register(std::make_unique<PriceFillModel>(price));
}

void PricesSystem::OnPriceChanged(const IPriceFillModel& model) {
  if (_saveSystem == nullptr || !model.Id()) return;
  _saveSystem->Serialize(SAVE_KEY, *model.Id(), model.GetSaveData());
}

void PricesSystem::OnClean() {
  // The subscriptions and the non-owning pointers are dropped before the base class cleans up.
  _savers.DestroyAll();
  _prices.clear();
  BaseGameSystem::OnClean();
}

}  // namespace burrow
