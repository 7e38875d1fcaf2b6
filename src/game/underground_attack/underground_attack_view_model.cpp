/*
 * Converts a hole's remaining time into a 0..1 share at construction and again on each
 * notification from the hole, writing it to the value the ring's view model was built over.
 */
#include "game/underground_attack/underground_attack_view_model.hpp"

#include <algorithm>
#include <cmath>

namespace burrow {

UndergroundAttackViewModel::UndergroundAttackViewModel(IUndergroundAttackHoleModel& hole)
    : _hole(hole), _progressBar(std::make_unique<ProgressBarViewModel>(_progress)) {
  Observe(
      static_cast<IObservable<IUndergroundAttackHoleModel>&>(_hole),
      Callback<void(const IUndergroundAttackHoleModel&)>::Bind<&UndergroundAttackViewModel::OnHoleChanged>(
          this));
  Recompute();
}

void UndergroundAttackViewModel::OnHoleChanged(const IUndergroundAttackHoleModel&) {
  Recompute();
}

void UndergroundAttackViewModel::Recompute() {
  const float total = _hole.TimeTotal();
  // A hole without a timer (or a broken one) shows an empty ring rather than NaN.
  if (!(total > 0.0f) || !std::isfinite(total)) {
    _progress.Setup(0.0f);
    return;
  }
  const float share = _hole.TimeLeft().Value() / total;
  // With 3 of 4 seconds left the share is 0.75; at -0.2 seconds it would be -0.05 and is clamped
  // to 0.
  _progress.Setup(std::isfinite(share) ? std::clamp(share, 0.0f, 1.0f) : 0.0f);
}

}  // namespace burrow
