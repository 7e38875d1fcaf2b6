/*
 * Builds the list window from its view model: the title, a binding that closes the window on the
 * dismiss signal, and one cell per option whose button runs that option's command.
 */
#include "game/ui/options_list_window_view.hpp"

#include <memory>

#include "engine/ui/ui_node.hpp"
#include "game/entities/i_lifecycle_binding.hpp"
#include "game/ui/window_button_binding.hpp"
#include "game/ui/window_texts.hpp"

namespace burrow {
namespace {

// Follows a signal while enabled.
class SignalBinding final : public ILifecycleBinding {
 public:
  SignalBinding(IObservable<>& signal, std::function<void()> onNotify)
      : _signal(signal), _onNotify(std::move(onNotify)) {}
  void Enable() override {
    if (_destroyed || _observing) return;
    // Enable and Disable build the callback from the same method and object, so the removal
    // matches the observation. The flag keeps repeated calls from observing twice.
    _signal.Observe(Callback<void()>::Bind<&SignalBinding::Notified>(this));
    _observing = true;
  }
  void Disable() override {
    if (!_observing) return;
    _signal.RemoveObservation(Callback<void()>::Bind<&SignalBinding::Notified>(this));
    _observing = false;
  }
  void Destroy() override {
    Disable();
    _destroyed = true;
  }

 private:
  void Notified() {
    if (_onNotify) _onNotify();
  }

  IObservable<>& _signal;
  std::function<void()> _onNotify;
  bool _observing = false;
  bool _destroyed = false;
};

}  // namespace

void OptionsListWindowView::OnSetup(OptionsListWindowViewModel& viewModel) {
  BaseWindowView::OnSetup(viewModel);
  ShowWindowText(titleLabel, viewModel.Title());
  Bind(std::make_unique<SignalBinding>(viewModel.DismissSignal(), [this] { PlayOnClose(); }));
  ClearCells();
  UiNode* container = cellContainer.Get();
  // Without a container or template the list stays empty, but the title and the dismiss binding
  // are already in place.
  if (container == nullptr || !cellTemplate) return;
  for (const auto& cell : viewModel.Options()) {
    OptionsListCellWidgets widgets = cellTemplate(*container);
    ShowWindowText(widgets.label, cell->Title());
    // The reference stays valid as the list is read because each cell view model sits in its own
    // heap allocation, owned by the window's view model.
    ICommand& command = cell->ClickCommand();
    Bind(std::make_unique<WindowButtonBinding>(widgets.button, [&command] { command.Execute(); }));
    _cells.push_back(widgets);
  }
}

void OptionsListWindowView::ClearCells() {
  for (const OptionsListCellWidgets& cell : _cells) {
    if (UiNode* node = cell.button.Get()) node->Destroy();
  }
  _cells.clear();
}

}  // namespace burrow
