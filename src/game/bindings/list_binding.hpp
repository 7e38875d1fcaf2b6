#pragma once
// Keeps one child view per view model of a sequence: the cells of a list, the resource counters of
// a header. Child views are walked in order against the view models: a view model gets the view at
// its place (shown, and set up unless it already shows that very view model), views left over are
// hidden and kept for later, and missing views are built from the template inside the container.
// Views are never destroyed by the binding; they borrow their view models, which the sequence's
// owner destroys (the binding's end makes every view let go of its view model first).
//
// Without a template or a container a missing view cannot be built: the error is logged and that
// view model is skipped. A managed view destroyed by someone else is rebuilt at its place.

#include <functional>
#include <utility>
#include <vector>

#include "engine/log/debug.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/ref.hpp"
#include "engine/ui_runtime/ui_element.hpp"
#include "game/bindings/base_value_binding.hpp"

namespace burrow {

template <typename TViewModel, typename TView>
class ListBinding final : public BaseValueBinding<std::vector<TViewModel*>> {
 public:
  using ViewModels = std::vector<TViewModel*>;
  // Builds one child view inside `container` (its object a child of the container's object, its
  // node under the container's node) and returns it; null when it could not.
  using ViewTemplate = std::function<TView*(UiElement& container)>;

  ListBinding(ViewTemplate viewTemplate, UiElement* container, IObservableValue<ViewModels>& viewModels,
              const std::vector<TView*>& views = {})
      : BaseValueBinding<ViewModels>(viewModels), _template(std::move(viewTemplate)), _container(container) {
    Manage(views);
  }
  ListBinding(ViewTemplate viewTemplate, UiElement* container, ViewModels viewModels,
              const std::vector<TView*>& views = {})
      : BaseValueBinding<ViewModels>(std::move(viewModels)),
        _template(std::move(viewTemplate)),
        _container(container) {
    Manage(views);
  }
  // Only the given views: view models beyond them are skipped with the template error.
  ListBinding(ViewModels viewModels, const std::vector<TView*>& views)
      : BaseValueBinding<ViewModels>(std::move(viewModels)) {
    Manage(views);
  }

  // The child views managed, in their order (null where one was destroyed elsewhere).
  std::vector<TView*> Views() const {
    std::vector<TView*> views;
    for (const Ref<TView>& view : _instantiatedViews) views.push_back(view.Get());
    return views;
  }

 protected:
  void OnUpdate(const ViewModels& viewModels) override {
    const size_t count = std::max(_instantiatedViews.size(), viewModels.size());
    for (size_t i = 0; i < count; ++i) {
      TView* view = ViewAt(i);
      if (view == nullptr) continue;
      if (i >= viewModels.size()) {
        view->gameObject().SetActive(false);
        continue;
      }
      view->gameObject().SetActive(true);
      if (view->ViewModel() != viewModels[i]) view->Setup(viewModels[i]);
    }
  }

  // The views let go of their view models: the owner destroys them after the binding, and a hidden or
  // pooled view must not reach a freed one when it is shown or switched off later.
  void OnDestroyImpl() override {
    for (const Ref<TView>& view : _instantiatedViews) {
      if (TView* live = view.Get()) live->Setup(static_cast<TViewModel*>(nullptr));
    }
  }

 private:
  void Manage(const std::vector<TView*>& views) {
    for (TView* view : views) _instantiatedViews.emplace_back(view);
  }

  // The view at `index`, built when missing; null when it cannot be built.
  TView* ViewAt(size_t index) {
    if (index < _instantiatedViews.size()) {
      if (TView* view = _instantiatedViews[index].Get()) return view;
    }
    TView* built = Build();
    if (built == nullptr) return nullptr;
    if (index < _instantiatedViews.size()) {
      _instantiatedViews[index] = Ref<TView>(built);
    } else {
      _instantiatedViews.emplace_back(built);
    }
    return built;
  }

  TView* Build() {
    if (!_template) {
      Debug::LogError("Template for new element is not specified");
      return nullptr;
    }
    UiElement* container = _container.Get();
    if (container == nullptr) {
      Debug::LogError("Containter for new element is null");
      return nullptr;
    }
    return _template(*container);
  }

  ViewTemplate _template;
  Ref<UiElement> _container;
  std::vector<Ref<TView>> _instantiatedViews;
};

}  // namespace burrow
