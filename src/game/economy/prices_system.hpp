#pragma once
// Makes the price models of spend zones and keeps the saved ones: a model with an id is made once
// per level, restored from its record, and saved again after every change.

#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "game/economy/i_price_fill_model.hpp"
#include "game/economy/inventory_entry.hpp"
#include "game/economy/price_fill_model.hpp"
#include "game/economy/string_map.hpp"
#include "game/frame/base_game_system.hpp"
#include "game/frame/injector.hpp"
#include "game/mvvm/binding_list.hpp"

namespace burrow {

class SaveSystem;

class PricesSystem final : public BaseGameSystem {
 public:
  static constexpr std::string_view SAVE_KEY = "Prices";

  PricesSystem() = default;
  ~PricesSystem() override;

  void Inject(Injector& in) override;

  // The saved model of `id`: made (and restored) at the first call, the same model afterwards
  // (`price` is then ignored). Owned by the system until the level ends.
  PriceFillModel& GetModel(std::string_view id, std::span<const InventoryEntry> price);
  // A model that is neither remembered nor saved. Owned by the system until the level ends.
  PriceFillModel& GetUnsavedModel(std::span<const InventoryEntry> price);

 protected:
  void OnClean() override;

 private:
  void OnPriceChanged(const IPriceFillModel& model);

  SaveSystem* _saveSystem = nullptr;
  StringMap<PriceFillModel*> _prices;
  BindingList _savers;
};

}  // namespace burrow
