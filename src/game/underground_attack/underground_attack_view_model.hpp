#pragma once
// The dive timer over the worm: the share of the hole's timer still left, 1 at the dive and 0 when
// the worm strikes. Kept within 0..1 (the timer may end below 0), and 0 for a hole without a timer.

#include <memory>

#include "game/bindings/progress_bar_view_model.hpp"
#include "game/entities/base_view_model.hpp"
#include "game/mvvm/observable_value.hpp"
#include "game/worm/i_underground_attack_hole_model.hpp"

namespace burrow {

class UndergroundAttackViewModel final : public BaseViewModel<UndergroundAttackViewModel> {
 public:
  // `hole` must outlive the view model's subscription (until Destroy).
  explicit UndergroundAttackViewModel(IUndergroundAttackHoleModel& hole);
  ~UndergroundAttackViewModel() override { Destroy(); }

  IObservableValue<float>& Progress() { return _progress; }
  // The radial bar's view model over Progress (owned here, lives as long as this one).
  ProgressBarViewModel& ProgressBar() { return *_progressBar; }

 private:
  void OnHoleChanged(const IUndergroundAttackHoleModel& hole);
  void Recompute();

  IUndergroundAttackHoleModel& _hole;
  ObservableValue<float> _progress{0.0f};
  std::unique_ptr<ProgressBarViewModel> _progressBar;
};

}  // namespace burrow
