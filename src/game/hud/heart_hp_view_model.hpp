#pragma once
// One heart of the health row: how full it is, 0 (empty) to 1 (full). The health view model fills
// it; a heart listens to nothing itself.

#include "game/entities/base_view_model.hpp"
#include "game/mvvm/observable_value.hpp"

namespace burrow {

class HeartHpViewModel final : public BaseViewModel<HeartHpViewModel> {
 public:
  IObservableValue<float>& HealthProgress() { return _healthProgress; }
  void SetHealthProgress(float progress) {
    _healthProgress.Setup(progress);
    NotifySelf();
  }

 private:
  ObservableValue<float> _healthProgress{0.0f};
};

}  // namespace burrow
