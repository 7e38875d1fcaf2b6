#pragma once
// What a zone's wait ring shows: the share of the wait still to go, from 1 on entering to about 0
// when the zone runs. The zone's model must outlive it.

#include "game/bindings/progress_bar_view_model.hpp"
#include "game/entities/base_view_model.hpp"
#include "game/triggers/i_trigger_model.hpp"

namespace burrow {

class BaseTriggerViewModel final : public BaseViewModel<BaseTriggerViewModel> {
 public:
  explicit BaseTriggerViewModel(ITriggerModel& model) : _progressBar(model.DelayTimerNormalized()) {}

  ProgressBarViewModel& ProgressBar() { return _progressBar; }

 private:
  ProgressBarViewModel _progressBar;
};

}  // namespace burrow
