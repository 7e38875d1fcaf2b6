/*
 * Combines two sources for one label: the inventory drives the unlocked flag for as long as it is
 * observed, while the quest is looked up once, at construction.
 */
#include "game/requirements/item_lock_through_quest_view_model.hpp"

#include "game/economy/item_system.hpp"
#include "game/requirements/requirement_system.hpp"

namespace burrow {

ItemLockThroughQuestViewModel::ItemLockThroughQuestViewModel(Context& context, std::string_view itemId)
    : BaseGameViewModel(context), _itemId(itemId) {
  InjectFields(*this);
  RegisterChildObservable(_isUnlocked);
  if (_itemId.empty()) return;
  // The field starts true for the empty id, so a real item must start locked; it stays locked
  // without an item system.
  _isUnlocked.Setup(false);
  if (_itemSystem != nullptr) {
    Observe(
        static_cast<IObservable<IBasicInventoryModel>&>(_itemSystem->PlayerInventory()),
        Callback<void(const IBasicInventoryModel&)>::Bind<&ItemLockThroughQuestViewModel::OnInventoryChanged>(
            this),
        true);
  }
  IQuestLookup* quests = _requirementSystem != nullptr ? _requirementSystem->QuestLookup() : nullptr;
  // Without a lookup the quest is null, but the view model is still made.
  _questLock = std::make_unique<QuestLockViewModel>(quests != nullptr ? quests->FirstQuestRewarding(_itemId)
                                                                      : nullptr);
}

void ItemLockThroughQuestViewModel::Inject(Injector& in) {
  in(_itemSystem);
  in(_requirementSystem);
}

void ItemLockThroughQuestViewModel::OnInventoryChanged(const IBasicInventoryModel& inventory) {
  // Follows the amount both ways: dropping from 1 to 0 locks it again.
  _isUnlocked.Setup(inventory.GetAmount(_itemId) >= 1);
}

void ItemLockThroughQuestViewModel::OnDestroyImplementation() {
  if (_questLock != nullptr) _questLock->Destroy();
}

}  // namespace burrow
