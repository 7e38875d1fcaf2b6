#pragma once
// What the countdown over a hero drop shows: the seconds the drop has left (the model's own value,
// so the text follows every tick).

#include "game/entities/base_view_model.hpp"
#include "game/hero_drops/i_hero_drop_model.hpp"

namespace burrow {

class HeroDropViewModel final : public BaseViewModel<HeroDropViewModel> {
 public:
  // `model` must outlive the view model (the drop system keeps it until the drop is pooled, and the
  // view is handed back when its drop object is disabled).
  explicit HeroDropViewModel(IHeroDropModel& model) : _timeLeft(model.TimeLeft()) {}

  IObservableValue<float>& TimeLeft() { return _timeLeft; }

 private:
  IObservableValue<float>& _timeLeft;
};

}  // namespace burrow
