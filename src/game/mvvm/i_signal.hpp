#pragma once
// Marks an observable as a signal: an event without stored value (a late subscriber gets nothing
// until the next notification).

#include "game/mvvm/i_observable.hpp"

namespace burrow {

template <typename T = void>
class ISignal : public virtual IObservable<T> {};

}  // namespace burrow
