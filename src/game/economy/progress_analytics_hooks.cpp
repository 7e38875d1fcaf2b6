/*
 * Compares each progress notification with the highest level seen so far and passes a rise to the
 * shared sink.
 */
#include "game/economy/progress_analytics_hooks.hpp"

namespace burrow {
namespace {

ILevelUpAnalytics* gSink = nullptr;

}  // namespace

ProgressAnalyticsHooks::ProgressAnalyticsHooks(IProgressModel& progress)
    : _previousLevel(progress.CurrentLevel().Value()), _progress(progress) {
  _bindings.Observe(
      static_cast<IObservable<IProgressModel>&>(progress),
      Callback<void(const IProgressModel&)>::Bind<&ProgressAnalyticsHooks::OnProgressChanged>(this));
}

void ProgressAnalyticsHooks::SetSink(ILevelUpAnalytics* sink) {
  gSink = sink;
}

ILevelUpAnalytics* ProgressAnalyticsHooks::Sink() {
  return gSink;
}

void ProgressAnalyticsHooks::OnProgressChanged(const IProgressModel&) {
  const int32_t level = _progress.CurrentLevel().Value();
  // A reset does not lower the mark: after level 5 and a reset, levels 2 to 5 are silent and 6 is
  // reported.
  if (level <= _previousLevel) return;
  _previousLevel = level;
  if (gSink != nullptr) gSink->LogLevelUp(level);
}

}  // namespace burrow
