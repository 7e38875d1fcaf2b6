#pragma once
// A subscription to several observable values at once: whenever any of them notifies, the callback
// gets all their current values (health and max health, say). Destroying the record ends every one
// of its subscriptions. The record is not movable (the observables call back into it).

#include <cstddef>
#include <tuple>
#include <utility>

#include "game/mvvm/i_destroyable_binding.hpp"
#include "game/mvvm/i_observable_value.hpp"
#include "game/mvvm/observable_binding.hpp"

namespace burrow {

template <typename... Ts>
class ObservableAnyBinding final : public IDestroyableBinding {
 public:
  using OnUpdate = Callback<void(const Ts&...)>;

  ObservableAnyBinding(IObservableValue<Ts>&... observables, const OnUpdate& onUpdate)
      : ObservableAnyBinding(std::index_sequence_for<Ts...>{}, onUpdate, observables...) {}
  ObservableAnyBinding(const ObservableAnyBinding&) = delete;
  ObservableAnyBinding& operator=(const ObservableAnyBinding&) = delete;

  // Calls the callback once with the current values (when there is a callback).
  void Update() const {
    if (_onUpdate) CallWithValues(std::index_sequence_for<Ts...>{});
  }

  void Destroy() override {
    std::apply([](auto&... bindings) { (bindings.Destroy(), ...); }, _bindings);
  }

 private:
  template <size_t... Is>
  ObservableAnyBinding(std::index_sequence<Is...>, const OnUpdate& onUpdate,
                       IObservableValue<Ts>&... observables)
      : _observables(&observables...),
        _onUpdate(onUpdate),
        _bindings(ObservableBinding<Ts>(
            observables,
            IObservable<Ts>::OnUpdate::template Bind<&ObservableAnyBinding::OnAnyNotified<Is>>(this))...) {}

  template <size_t I>
  void OnAnyNotified(const std::tuple_element_t<I, std::tuple<Ts...>>&) {
    Update();
  }

  template <size_t... Is>
  void CallWithValues(std::index_sequence<Is...>) const {
    _onUpdate(std::get<Is>(_observables)->Value()...);
  }

  std::tuple<IObservableValue<Ts>*...> _observables;
  OnUpdate _onUpdate;
  std::tuple<ObservableBinding<Ts>...> _bindings;
};

}  // namespace burrow
