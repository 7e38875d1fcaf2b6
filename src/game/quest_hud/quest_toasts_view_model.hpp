#pragma once
// The toast over the HUD: whether one is up, and the row of its quest (none while no toast is up).

#include <memory>
#include <optional>

#include "game/entities/base_view_model.hpp"
#include "game/frame/context.hpp"
#include "game/mvvm/observable_value.hpp"
#include "game/quest_hud/quest_drawer_item_view_model.hpp"
#include "game/quest_hud/quest_toast_model.hpp"

namespace burrow {

class QuestsToastSystem;

class QuestToastsViewModel final : public BaseGameViewModel<QuestToastsViewModel> {
 public:
  explicit QuestToastsViewModel(Context& context);
  ~QuestToastsViewModel() override;

  void Inject(Injector& in);

  IObservableValue<bool>& HasToast() { return _hasToast; }
  // The current toast's row, or null.
  IObservableValue<QuestDrawerItemViewModel*>& ToastViewModel() { return _toastViewModel; }

 protected:
  void OnDestroyImplementation() override;

 private:
  void OnCurrentToast(const std::optional<QuestToastModel>& toast);

  QuestsToastSystem* _questsToastSystem = nullptr;
  std::unique_ptr<QuestDrawerItemViewModel> _item;
  ObservableValue<bool> _hasToast{false};
  ObservableValue<QuestDrawerItemViewModel*> _toastViewModel{nullptr};
};

}  // namespace burrow
