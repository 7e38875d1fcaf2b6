/*
 * Republishes the toast system's current toast as a flag and a row view model for the HUD to bind.
 * OnCurrentToast receives each change and builds the row from the toast's quest. The row is owned
 * by _item while _toastViewModel carries just a raw pointer, so the pointer is moved on before a
 * row is destroyed.
 */
#include "game/quest_hud/quest_toasts_view_model.hpp"

#include "game/quest_hud/quests_toast_system.hpp"

namespace burrow {

QuestToastsViewModel::QuestToastsViewModel(Context& context) : BaseGameViewModel(context) {
  InjectFields(*this);
  if (_questsToastSystem == nullptr) return;
  Observe(_questsToastSystem->CurrentToast(),
          Callback<void(const std::optional<QuestToastModel>&)>::Bind<&QuestToastsViewModel::OnCurrentToast>(
              this),
          true);
}

QuestToastsViewModel::~QuestToastsViewModel() {
  Destroy();
}

void QuestToastsViewModel::Inject(Injector& in) {
  in(_questsToastSystem);
}

void QuestToastsViewModel::OnDestroyImplementation() {
  _hasToast.Setup(false);
  _toastViewModel.Setup(nullptr);
  if (_item != nullptr) _item->Destroy();
  _item.reset();
}

void QuestToastsViewModel::OnCurrentToast(const std::optional<QuestToastModel>& toast) {
  std::unique_ptr<QuestDrawerItemViewModel> previous = std::move(_item);
  if (toast.has_value()) _item = std::make_unique<QuestDrawerItemViewModel>(GetContext(), toast->Quest());
  // The row stays while the toast scales out: only a new toast replaces it.
  if (_item == nullptr) _item = std::move(previous);
  _hasToast.Setup(toast.has_value());
  _toastViewModel.Setup(toast.has_value() ? _item.get() : nullptr);
  // Null when the old row was kept, because it was moved back into _item above.
  if (previous != nullptr) previous->Destroy();
}

}  // namespace burrow
