#pragma once
// The label over something that needs an item (a gate's key, a farm's permit): while the item is
// missing it names the quest that gives it. With an empty item id nothing is locked: it reads
// unlocked and has no quest label.

#include <memory>
#include <string>
#include <string_view>

#include "game/economy/i_basic_inventory_model.hpp"
#include "game/entities/base_view_model.hpp"
#include "game/frame/injector.hpp"
#include "game/mvvm/observable_value.hpp"
#include "game/requirements/quest_lock_view_model.hpp"

namespace burrow {

class ItemSystem;
class RequirementSystem;

class ItemLockThroughQuestViewModel final : public BaseGameViewModel<ItemLockThroughQuestViewModel> {
 public:
  ItemLockThroughQuestViewModel(Context& context, std::string_view itemId);
  ~ItemLockThroughQuestViewModel() override { Destroy(); }

  void Inject(Injector& in);

  const std::string& ItemId() const { return _itemId; }
  // Whether the player holds at least one of the item.
  IObservableValue<bool>& IsUnlocked() { return _isUnlocked; }
  // The quest that gives the item (or an unknown quest); null with an empty item id.
  QuestLockViewModel* QuestLock() const { return _questLock.get(); }

 protected:
  void OnDestroyImplementation() override;

 private:
  void OnInventoryChanged(const IBasicInventoryModel& inventory);

  ItemSystem* _itemSystem = nullptr;
  RequirementSystem* _requirementSystem = nullptr;
  std::string _itemId;
  ObservableValue<bool> _isUnlocked{true};
  std::unique_ptr<QuestLockViewModel> _questLock;
};

}  // namespace burrow
