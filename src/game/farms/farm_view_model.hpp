#pragma once
// The stock bar over a farm building: "n / capacity" and the fraction filled. A farm without
// capacity reads as empty.

#include <memory>
#include <string>

#include "game/bindings/progress_bar_view_model.hpp"
#include "game/entities/base_view_model.hpp"
#include "game/mvvm/observable_value.hpp"

namespace burrow {

class IFarmModel;

class FarmViewModel final : public BaseViewModel<FarmViewModel> {
 public:
  // The model outlives the view model.
  explicit FarmViewModel(IFarmModel& model);
  ~FarmViewModel() override;

  IObservableValue<std::string>& AmountText() { return _amountText; }
  ProgressBarViewModel& Progress() { return *_progressViewModel; }

  // "{0} / {1}": the shown stock in whole units and the capacity.
  static std::string FormatAmount(float shown, int32_t capacity);
  // shown / capacity; 0 without capacity.
  static float Fraction(float shown, int32_t capacity);

 protected:
  void OnDestroyImplementation() override;

 private:
  void OnModelChanged(const IFarmModel& model);

  IFarmModel& _model;
  ObservableValue<std::string> _amountText;
  ObservableValue<float> _progress;
  std::unique_ptr<ProgressBarViewModel> _progressViewModel;
};

}  // namespace burrow
