#pragma once
// The player's level and experience as the header shows them: the level number, "1.5k/3k XP" and
// how far the bar has filled towards the next level. Follows the progress model from the moment it
// is built.

#include <cstdint>
#include <memory>
#include <string>

#include "game/bindings/progress_bar_view_model.hpp"
#include "game/economy/i_progress_model.hpp"
#include "game/entities/base_view_model.hpp"
#include "game/mvvm/observable_value.hpp"

namespace burrow {

class LevelHudViewModel final : public BaseViewModel<LevelHudViewModel> {
 public:
  // The progress model must outlive the subscription, which ends with Destroy().
  explicit LevelHudViewModel(IProgressModel& progress);
  ~LevelHudViewModel() override;

  IObservableValue<std::string>& LevelText() { return _levelText; }
  IObservableValue<std::string>& XpText() { return _xpText; }
  // Holds the bar's view model for the model's whole life.
  IObservableValue<burrow::ProgressBarViewModel*>& ProgressBarViewModel() { return _progressBarViewModel; }

  // The share of the way from the current level's experience to the next level's, 0..1. Full at the
  // highest level, where both are the same (a bar that has nowhere left to go reads as done).
  static float Fraction(int32_t xp, int32_t currentLevelXp, int32_t nextLevelXp);

 protected:
  void OnDestroyImplementation() override;

 private:
  void OnProgressChanged(const IProgressModel& progress);

  ObservableValue<std::string> _levelText;
  ObservableValue<std::string> _xpText;
  ObservableValue<float> _progress{0.0f};
  std::unique_ptr<burrow::ProgressBarViewModel> _progressBar;
  ObservableValue<burrow::ProgressBarViewModel*> _progressBarViewModel;
};

}  // namespace burrow
