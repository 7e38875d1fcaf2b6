#pragma once
// The quest drawer: one row per started quest among the available ones, in table order (an
// available quest not yet started does not take a row), and how many there are.

#include <cstdint>
#include <memory>
#include <vector>

#include "game/entities/base_view_model.hpp"
#include "game/frame/context.hpp"
#include "game/mvvm/binding_list.hpp"
#include "game/mvvm/observable_value.hpp"
#include "game/quest_hud/quest_drawer_item_view_model.hpp"

namespace burrow {

class QuestsSystem;

class QuestDrawerViewModel final : public BaseGameViewModel<QuestDrawerViewModel> {
 public:
  explicit QuestDrawerViewModel(Context& context);
  ~QuestDrawerViewModel() override;

  void Inject(Injector& in);

  IObservableValue<std::vector<QuestDrawerItemViewModel*>>& Quests() { return _quests; }
  IObservableValue<int32_t>& QuestsCount() { return _questsCount; }

 protected:
  void OnDestroyImplementation() override;

 private:
  void OnActiveQuests(const std::vector<IQuestModel*>& quests);
  // A started quest of the list gets its row when it starts, not only when the list changes.
  void OnStarted(const bool&);
  void Rebuild();

  QuestsSystem* _questsSystem = nullptr;
  std::vector<IQuestModel*> _active;
  std::vector<std::unique_ptr<QuestDrawerItemViewModel>> _items;
  ObservableValue<std::vector<QuestDrawerItemViewModel*>> _quests;
  ObservableValue<int32_t> _questsCount{0};
  BindingList _startedBindings;
};

}  // namespace burrow
