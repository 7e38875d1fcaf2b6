#pragma once
// A view on a user-interface object: shows one view model through bindings. The view owns its
// bindings, and the view model it was given as a unique_ptr; one it borrows (a child view shown by a
// parent's binding: the parent view model owns it) is never destroyed nor freed by the view, since
// the same view model may be shown again later. Bindings and view model follow the view's enable
// state.

#include <memory>
#include <type_traits>
#include <vector>

#include "engine/scene/behaviour.hpp"
#include "game/entities/i_lifecycle_binding.hpp"
#include "game/entities/i_view_model.hpp"

namespace burrow {

template <typename TViewModel>
class BaseView : public Behaviour {
  static_assert(std::is_base_of_v<IViewModel, TViewModel>, "a view shows a view model");

 public:
  // Shows a new view model: the current one (and every binding) is destroyed first, then OnSetup
  // creates the bindings for the new one.
  void Setup(std::unique_ptr<TViewModel> viewModel) {
    TViewModel* shown = viewModel.get();
    Show(shown, std::move(viewModel));
  }
  // Shows a view model someone else owns (and destroys); it must outlive the view's bindings, which
  // end with the next Setup or the view's destruction. Null shows nothing.
  void Setup(TViewModel* borrowed) { Show(borrowed, nullptr); }
  TViewModel* ViewModel() const { return _viewModel; }

  // Destroys every binding (in order) and then an owned view model; an owned view model object
  // stays until the next Setup, a borrowed one is let go.
  // Destroying again does nothing more.
  void DestroyViewModel() {
    auto bindings = std::move(_bindings);
    _bindings.clear();
    for (auto& binding : bindings) binding->Destroy();
    if (_ownedViewModel != nullptr && !_ownedDestroyed) {
      _ownedDestroyed = true;
      _ownedViewModel->Destroy();
    }
    // A borrowed one may be freed by its owner any time after this: enabling or disabling the view
    // later must not reach it.
    if (_ownedViewModel == nullptr) _viewModel = nullptr;
  }

 protected:
  virtual void OnSetup(TViewModel& viewModel) = 0;
  virtual void OnEnableImpl() {}
  virtual void OnDisableImpl() {}
  virtual void OnDestroyImpl() {}

  // Keeps the binding and enables it at once, whether the view is enabled or not.
  template <typename Binding>
  Binding& Bind(std::unique_ptr<Binding> binding) {
    static_assert(std::is_base_of_v<ILifecycleBinding, Binding>);
    Binding& kept = *binding;
    _bindings.push_back(std::move(binding));
    kept.Enable();
    return kept;
  }

  void OnEnable() final {
    for (auto& binding : _bindings) binding->Enable();
    if (_viewModel != nullptr) _viewModel->Enable();
    OnEnableImpl();
  }
  void OnDisable() final {
    OnDisableImpl();
    for (auto& binding : _bindings) binding->Disable();
    if (_viewModel != nullptr) _viewModel->Disable();
  }
  void OnDestroy() final {
    OnDestroyImpl();
    DestroyViewModel();
  }
  // The level's models are cleaned when the application quits, before the scene is torn down (the
  // scene tells the newest objects first, the level's entry point last): the view lets go of them
  // first, as controllers do.
  void OnApplicationQuit() override { DestroyViewModel(); }

 private:
  void Show(TViewModel* shown, std::unique_ptr<TViewModel> owned) {
    if (_viewModel != nullptr) DestroyViewModel();
    _ownedViewModel = std::move(owned);
    _ownedDestroyed = false;
    _viewModel = shown;
    if (_viewModel != nullptr) OnSetup(*_viewModel);
  }

  std::vector<std::unique_ptr<ILifecycleBinding>> _bindings;
  TViewModel* _viewModel = nullptr;
  std::unique_ptr<TViewModel> _ownedViewModel;  // null while borrowing
  bool _ownedDestroyed = false;
};

}  // namespace burrow
