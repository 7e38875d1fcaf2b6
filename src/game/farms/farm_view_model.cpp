/*
 * Turns a farm model's shown stock and capacity into a text and a fill fraction, both recomputed
 * together on each model change.
 */
#include "game/farms/farm_view_model.hpp"

#include <fmt/format.h>

#include "game/farms/i_farm_model.hpp"

namespace burrow {

FarmViewModel::FarmViewModel(IFarmModel& model)
    : _model(model), _progressViewModel(std::make_unique<ProgressBarViewModel>(_progress)) {
  Observe(static_cast<IObservable<IFarmModel>&>(_model),
          Callback<void(const IFarmModel&)>::Bind<&FarmViewModel::OnModelChanged>(this));
  // Fills both values from the current state, without waiting for the model's next change.
  OnModelChanged(_model);
}

FarmViewModel::~FarmViewModel() {
  Destroy();
}

std::string FarmViewModel::FormatAmount(float shown, int32_t capacity) {
  // The cast drops the fraction: 12.9 of 50 reads "12 / 50", while the bar gets the unrounded
  // 0.258.
  return fmt::format("{0} / {1}", static_cast<int64_t>(shown), capacity);
}

float FarmViewModel::Fraction(float shown, int32_t capacity) {
  if (capacity <= 0) return 0.0f;
  return shown / static_cast<float>(capacity);
}

void FarmViewModel::OnModelChanged(const IFarmModel&) {
  const float shown = _model.CurrentResources().Value();
  _amountText.Setup(FormatAmount(shown, _model.MaxCapacity()));
  _progress.Setup(Fraction(shown, _model.MaxCapacity()));
}

void FarmViewModel::OnDestroyImplementation() {
  _progressViewModel->Destroy();
}

}  // namespace burrow
