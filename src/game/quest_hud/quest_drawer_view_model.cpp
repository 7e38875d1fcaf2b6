/*
 * Turns the list of available quests into owned row view models. A new list replaces the
 * subscriptions to each quest's started flag, and both a new list and a changed flag lead to
 * Rebuild, which reuses rows where it can and publishes the list and its count.
 */
#include "game/quest_hud/quest_drawer_view_model.hpp"

#include <algorithm>

#include "game/quests/quests_system.hpp"

namespace burrow {

QuestDrawerViewModel::QuestDrawerViewModel(Context& context) : BaseGameViewModel(context) {
  InjectFields(*this);
  if (_questsSystem == nullptr) return;
  Observe(_questsSystem->ActiveQuests(),
          Callback<void(const std::vector<IQuestModel*>&)>::Bind<&QuestDrawerViewModel::OnActiveQuests>(this),
          true);
}

QuestDrawerViewModel::~QuestDrawerViewModel() {
  Destroy();
}

void QuestDrawerViewModel::Inject(Injector& in) {
  in(_questsSystem);
}

void QuestDrawerViewModel::OnDestroyImplementation() {
  // Subscriptions end first so that no started flag triggers a rebuild during teardown, and the
  // empty list is published before the rows it pointed to are destroyed.
  _startedBindings.DestroyAll();
  _active.clear();
  _quests.Setup({});
  _questsCount.Setup(0);
  for (auto& item : _items) item->Destroy();
  _items.clear();
}

void QuestDrawerViewModel::OnActiveQuests(const std::vector<IQuestModel*>& quests) {
  _startedBindings.DestroyAll();
  _active = quests;
  for (IQuestModel* quest : _active)
    _startedBindings.Observe(quest->IsStarted(),
                             Callback<void(const bool&)>::Bind<&QuestDrawerViewModel::OnStarted>(this));
  Rebuild();
}

void QuestDrawerViewModel::OnStarted(const bool&) {
  Rebuild();
}

// With A, B and C available and only A and C started, the rows are A and C. When B starts, it gets
// a new row between them while theirs are reused.
void QuestDrawerViewModel::Rebuild() {
  std::vector<std::unique_ptr<QuestDrawerItemViewModel>> kept;
  std::vector<QuestDrawerItemViewModel*> shown;
  for (IQuestModel* quest : _active) {
    if (!quest->IsStarted().Value()) continue;
    // A quest that keeps its row keeps its view model, so its row does not flicker.
    auto found = std::find_if(_items.begin(), _items.end(), [quest](const auto& item) {
      return item != nullptr && &item->Quest() == quest;
    });
    if (found != _items.end()) {
      // This leaves a null slot in _items, which is why the search above and the clean-up below
      // check for null.
      kept.push_back(std::move(*found));
    } else {
      kept.push_back(std::make_unique<QuestDrawerItemViewModel>(GetContext(), *quest));
    }
    shown.push_back(kept.back().get());
  }
  std::vector<std::unique_ptr<QuestDrawerItemViewModel>> gone = std::move(_items);
  _items = std::move(kept);
  _quests.Setup(std::move(shown));
  _questsCount.Setup(static_cast<int32_t>(_items.size()));
  // Only now that the views hold the new rows may the old ones go.
  for (auto& item : gone) {
    if (item != nullptr) item->Destroy();
  }
}

}  // namespace burrow
