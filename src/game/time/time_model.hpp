#pragma once
// The time system's model: reads the controller's clock and notifies its observers with itself on
// every second tick.

#include "game/mvvm/observable_model.hpp"
#include "game/time/i_time_controller.hpp"
#include "game/time/i_time_model.hpp"

namespace burrow {

class TimeModel final : public ObservableModel<ITimeModel>, public ITimeModel {
 public:
  float CurrentTime() const override { return _controller != nullptr ? _controller->GetTime() : 0.0f; }

  // Follows the controller's second tick (replacing whatever it called before).
  void SetController(ITimeController& controller) {
    _controller = &controller;
    controller.SetSecondTickCallback([this] { NotifySelf(); });
  }

 private:
  ITimeController* _controller = nullptr;
};

}  // namespace burrow
