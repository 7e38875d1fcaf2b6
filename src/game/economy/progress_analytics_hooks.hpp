#pragma once
// Reports player level-ups to analytics: remembers the level, and whenever the progress model
// notifies with a higher one, reports that level once (a gain of several levels at once is one
// report of the final level). The analytics layer registers itself as the process-wide sink; until
// it does, nothing is reported.

#include <cstdint>

#include "game/economy/i_progress_model.hpp"
#include "game/mvvm/binding_list.hpp"

namespace burrow {

// What the analytics layer offers the progress hook.
class ILevelUpAnalytics {
 public:
  virtual ~ILevelUpAnalytics() = default;
  // A level-up to `newLevel`, without extra parameters.
  virtual void LogLevelUp(int32_t newLevel) = 0;
};

class ProgressAnalyticsHooks {
 public:
  // Remembers the model's current level and observes it until destroyed. `progress` must outlive
  // the hook.
  explicit ProgressAnalyticsHooks(IProgressModel& progress);

  // The sink every hook reports to (null: none). Not owned; it must outlive its registration.
  static void SetSink(ILevelUpAnalytics* sink);
  static ILevelUpAnalytics* Sink();

 private:
  void OnProgressChanged(const IProgressModel& progress);

  int32_t _previousLevel;
  IProgressModel& _progress;
  BindingList _bindings;
};

}  // namespace burrow
