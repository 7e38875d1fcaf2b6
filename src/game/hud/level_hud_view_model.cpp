/*
 * Turns the progress model into the level text, the experience text and the bar's fraction. A
 * single subscription recomputes all three on each update, and the bar's own view model is built
 * on the fraction, so writing that value is enough to move the bar.
 */
#include "game/hud/level_hud_view_model.hpp"

#include <algorithm>

#include "game/bindings/number_formatter.hpp"

namespace burrow {
namespace {

std::string FormatXp(int32_t xp) {
  return NumberFormatter::FormatNumber(xp, NameOfNumber::k_KILO, false, true);
}

}  // namespace

// Members are initialised in the order they are declared, so the fraction exists before the bar
// model that takes it, and the bar model before its pointer is published.
LevelHudViewModel::LevelHudViewModel(IProgressModel& progress)
    : _progressBar(std::make_unique<burrow::ProgressBarViewModel>(_progress)),
      _progressBarViewModel(_progressBar.get()) {
  Observe(progress, IObservable<IProgressModel>::OnUpdate::Bind<&LevelHudViewModel::OnProgressChanged>(this),
          true);
}

// The subscription names this object: it ends before the members it writes to go.
LevelHudViewModel::~LevelHudViewModel() {
  Destroy();
}

float LevelHudViewModel::Fraction(int32_t xp, int32_t currentLevelXp, int32_t nextLevelXp) {
  // Widening to double before subtracting keeps large experience values from overflowing.
  const double span = static_cast<double>(nextLevelXp) - currentLevelXp;
  if (span <= 0.0) return 1.0f;
  // With 1500 experience between levels at 1000 and 3000, this is 500 / 2000 = 0.25.
  const double done = (static_cast<double>(xp) - currentLevelXp) / span;
  return static_cast<float>(std::clamp(done, 0.0, 1.0));
}

void LevelHudViewModel::OnDestroyImplementation() {
  if (_progressBar != nullptr) _progressBar->Destroy();
}

void LevelHudViewModel::OnProgressChanged(const IProgressModel& progress) {
  // The interface hands out its values non-const; reading them changes nothing.
  auto& model = const_cast<IProgressModel&>(progress);
  _levelText.Setup(std::to_string(model.CurrentLevel().Value()));
  _xpText.Setup(FormatXp(model.XpAmount()) + "/" + FormatXp(model.NextLevelXp()) + " XP");
  _progress.Setup(Fraction(model.XpAmount(), model.CurrentLevelXp(), model.NextLevelXp()));
  NotifySelf();
}

}  // namespace burrow
