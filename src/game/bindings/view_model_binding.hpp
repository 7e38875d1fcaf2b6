#pragma once
// Shows a view model in a child view: the cell of a window, the price of a button. The child view
// borrows the view model (its owner, the parent view model, destroys it) and is set up again only
// when the view model changes, so re-enabling the parent leaves the child's bindings alone. Null
// shows nothing (the child's bindings end). A child view that is gone is left alone.

#include "engine/scene/ref.hpp"
#include "game/bindings/base_value_binding.hpp"

namespace burrow {

template <typename TViewModel, typename TView>
class ViewModelBinding final : public BaseValueBinding<TViewModel*> {
 public:
  ViewModelBinding(IObservableValue<TViewModel*>& viewModel, TView& view)
      : BaseValueBinding<TViewModel*>(viewModel), _view(&view) {}
  ViewModelBinding(TViewModel* viewModel, TView& view)
      : BaseValueBinding<TViewModel*>(viewModel), _view(&view) {}

 protected:
  void OnUpdate(TViewModel* const& viewModel) override {
    TView* view = _view.Get();
    if (view == nullptr || view->ViewModel() == viewModel) return;
    view->Setup(viewModel);
  }

  // The child lets go of the view model, which its owner destroys after the binding.
  void OnDestroyImpl() override {
    if (TView* view = _view.Get()) view->Setup(static_cast<TViewModel*>(nullptr));
  }

 private:
  Ref<TView> _view;
};

}  // namespace burrow
