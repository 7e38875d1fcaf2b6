#pragma once
// What a progress bar shows: one fraction, 0 for empty and 1 for full (quest progress, a farm's
// production, a gate's key count). The fraction belongs to whoever built the view model and must
// outlive it.

#include "game/entities/base_view_model.hpp"
#include "game/mvvm/i_observable_value.hpp"

namespace burrow {

class ProgressBarViewModel final : public BaseViewModel<ProgressBarViewModel> {
 public:
  explicit ProgressBarViewModel(IObservableValue<float>& progress) : _progress(progress) {}

  IObservableValue<float>& Progress() { return _progress; }

 private:
  IObservableValue<float>& _progress;
};

}  // namespace burrow
